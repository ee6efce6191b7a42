// The check and option buttons of the classic desktop the layouts were made for.
#pragma once

#include <QProxyStyle>

namespace tavrel::platform {

// Over the style in use: a 13-pixel check box and a 12-pixel option circle, each with its
// caption 16 pixels from the control's left edge, and a button that needs no more than its
// indicator and caption. The design's buttons are sized for that; Fusion's larger
// indicator, wider gap and focus margins take eight pixels more across and seven down.
class ClassicControlStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ClassicControlStyle(QStyle* base = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the classic controls over the application's style, once.
void useClassicControls();

} // namespace tavrel::platform
