#include "fonts.h"

#include "control_style.h"

#include <QApplication>
#include <QStringList>

namespace tavrel::platform {

void useDesignFonts()
{
    // IPA P Gothic, then Noto Sans CJK JP: a proportional Gothic, and Japanese text renders.
    const QStringList substitutes = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック"),
                                     QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(kPGothic, substitutes);
    QFont::insertSubstitutions(kUiGothic, substitutes);
    QApplication::setFont(designFont(kUiGothic, 9));
    useClassicControls();
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace tavrel::platform
