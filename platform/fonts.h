// Fonts the design names, with substitutes that exist on a Linux desktop.
#pragma once

#include <QFont>

namespace tavrel::platform {

inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kUiGothic = QStringLiteral("MS UI Gothic");

// The design's fonts, the Windows desktop's user-interface font as the default for controls
// without a font of their own, and the check and option buttons the layouts were made for.
// Call once at start, after the application object exists.
void useDesignFonts();

// A design font: the family the design names, for which the substitutes stand in. Bold text
// takes a face with a bold of its own, at the size that gives it the design's widths.
QFont designFont(const QString& family, double points, bool bold = false);

} // namespace tavrel::platform
