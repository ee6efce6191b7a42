/*
 * Registers fallback families for the two design fonts and builds fonts from a family, size and
 * weight.
 */
#include "fonts.h"

#include <QApplication>
#include <QStringList>

namespace tavrel::platform {

void registerFontSubstitutes()
{
    // The IPA font is listed under both its Latin and Japanese names, since a system may report
    // either; earlier entries are preferred.
    const QStringList substitutes = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック"),
                                     QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(kPGothic, substitutes);
    QFont::insertSubstitutions(kUiGothic, substitutes);
}

void useDesignFonts()
{
    registerFontSubstitutes();
    QApplication::setFont(designFont(kUiGothic, 9));
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace tavrel::platform
