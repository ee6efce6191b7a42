#include "fonts.h"

#include "control_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace tavrel::platform {

namespace {

// The design's Gothics have narrow Latin letters and lines one em high, and the layouts
// leave their captions little more room than that. Mona was drawn to the same character
// widths, so text laid out for them fits it. IPA P Gothic (a tenth wider) and Noto Sans
// CJK JP (lines nearly half as high again) stand in where Mona is missing. All three have
// the kana of the Japanese tool tip.
const QStringList kSubstitutes = {QStringLiteral("Mona"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("Noto Sans CJK JP")};

// None of the substitutes has a bold face, and a regular face that the renderer emboldens
// is drawn thinner the denser the screen. This face has a bold of its own, whose letters
// and digits are wider than Mona's by 1 / 0.866 at the same size: made smaller by that,
// bold text takes the room the design gives it.
const QString kBoldFace = QStringLiteral("Noto Sans CJK JP");
constexpr double kBoldFaceScale = 0.866;

} // namespace

void useDesignFonts()
{
    QFont::insertSubstitutions(kPGothic, kSubstitutes);
    QFont::insertSubstitutions(kUiGothic, kSubstitutes);
    QApplication::setFont(designFont(kUiGothic, 9));
    useClassicControls();
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    if (bold && QFontDatabase::hasFamily(kBoldFace)) {
        font.setFamilies({kBoldFace});
        font.setPointSizeF(points * kBoldFaceScale);
    }
    font.setBold(bold);
    return font;
}

} // namespace tavrel::platform
