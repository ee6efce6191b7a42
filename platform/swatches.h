// Swatch arrays: many small colour labels drawn by one panel widget.
//
// A swatch is a windowless label, as a desktop's lightweight labels are: it keeps its
// colours, caption and pointer, and its panel paints it. A colour change repaints the panel
// once for all its swatches, so a palette of 112 colours costs one paint, not 112.
//
// On a scaled screen a swatch covers the device pixels the painter fills for it, and the
// pointer is on a swatch exactly when its device pixel shows that swatch: the panel tests the
// pointer's exact device pixel against those pixels, not the logical pixel Qt rounds it to.
#pragma once

#include "colours.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

namespace tavrel::platform {

class SwatchPanel;
class ExactPointer;

class Swatch : public QObject {
    Q_OBJECT
public:
    ColorValue backColor() const { return back_; }
    void setBackColor(ColorValue value);
    ColorValue foreColor() const { return fore_; }
    void setForeColor(ColorValue value);
    // Label form; swatches carry at most a blank, which shows nothing.
    QString caption() const { return caption_; }
    void setCaption(const QString& labelText) { caption_ = labelText; }

    // The pointer shown over the swatch; none gives the panel's default arrow.
    bool hasMouseIcon() const { return icon_.has_value(); }
    QCursor mouseIcon() const { return icon_.value_or(QCursor(Qt::ArrowCursor)); }
    void setMouseIcon(const QCursor& icon);
    QCursor cursor() const { return mouseIcon(); }

    // Position and size in the container's (the frame's) pixels.
    QRect geometry() const { return geometry_; }
    SwatchPanel* panel() const { return panel_; }
    // The frame that holds the swatch.
    QWidget* parentWidget() const;
    QPoint mapTo(const QWidget* target, QPoint position) const;

signals:
    void clicked();

private:
    friend class SwatchPanel;
    Swatch(SwatchPanel* panel, const QRect& geometry);

    SwatchPanel* panel_;
    QRect geometry_;
    ColorValue back_ = kWhite;
    ColorValue fore_ = kWindowText;
    QString caption_;
    std::optional<QCursor> icon_;
};

// Spans its swatches inside their container and paints them, and the gaps between them
// in the container's background, itself: a colour change repaints this panel alone.
class SwatchPanel : public QWidget {
    Q_OBJECT
public:
    explicit SwatchPanel(QWidget* container);
    // The container's panel, made on first use.
    static SwatchPanel* of(QWidget* container);

    // A new swatch at its design place; a later swatch covers an earlier one where they overlap.
    Swatch* addSwatch(const QRect& geometry);
    const std::vector<Swatch*>& swatches() const { return swatches_; }
    // The swatch at a point of the container; the later one where two overlap.
    Swatch* swatchAt(QPoint position) const;

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    friend class Swatch;
    void swatchChanged();
    // The device pixels of the window's client area that show a swatch, where no later one
    // covers it: those the painter fills for its rectangle, whose edges it rounds.
    QRect deviceRect(const Swatch* swatch) const;
    // The swatch that a device pixel of the window's client area shows; none in a gap.
    Swatch* swatchShownAt(QPoint device) const;
    // The swatch shown at the device pixel under the pointer of a mouse event.
    Swatch* swatchUnder(const QMouseEvent* event) const;

    std::vector<Swatch*> swatches_;
    Swatch* pressed_ = nullptr;
    Swatch* hovered_ = nullptr;
    QPointer<ExactPointer> exact_; // the window's, shared by its panels
};

} // namespace tavrel::platform
