// Fonts the design names, with substitutes that exist on a Linux desktop.
#pragma once

#include <QFont>

namespace tavrel::platform {

inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kUiGothic = QStringLiteral("MS UI Gothic");

// Maps the design's Japanese Gothic families onto IPA P Gothic, then Noto Sans CJK JP,
// so labels get a proportional Gothic and Japanese text renders. Call once at start.
void registerFontSubstitutes();

// The substitutes, and the Windows desktop's user-interface font as the default for
// controls without a font of their own: the design's widths were made for it.
void useDesignFonts();

QFont designFont(const QString& family, double points, bool bold = false);

} // namespace tavrel::platform
