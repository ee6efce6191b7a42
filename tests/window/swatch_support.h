// Swatches are drawn by their panel: a click on one is a click on the panel at its place.
#pragma once

#include "platform/swatches.h"

#include <QtTest>

inline void clickSwatch(tavrel::platform::Swatch* swatch, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(swatch->panel(), button, {}, swatch->geometry().center() - swatch->panel()->pos());
}
