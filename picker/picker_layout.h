// Controls both windows build alike, at each edition's design places.
#pragma once

#include "picker/picker_window.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>

namespace tavrel::picker {

// The picking plane tavrel (cross-hair, "Click to Lock") and the hidden holders dumyPic(0..2),
// which keep the edition's base planes pristine. plane in pixels, holders' corners in twips.
void buildPickingPlane(PickerControls& c, QWidget* form, const QRect& plane, const std::array<QPoint, 3>& holders,
                       QImage (*basePlane)(int));

} // namespace tavrel::picker
