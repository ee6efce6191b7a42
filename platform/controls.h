// The small set of controls the windows are built from, on Qt Widgets.
// Each keeps its value the way the window logic reads it (ColorValue, Value, Tag, Caption)
// and turns it into Qt only when painting.
#pragma once

#include "colours.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>

namespace tavrel::platform {

// A caption's label form shows "&&" as "&".
QString shownCaption(const QString& labelText);

// A label: swatch, read-out or caption. Paints its exact back colour with fillRect
// (unless transparent), an optional single border, and its caption.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    ColorValue backColor() const { return back_; }
    void setBackColor(ColorValue value);
    ColorValue foreColor() const { return fore_; }
    void setForeColor(ColorValue value);

    // The caption in label form (ampersands doubled).
    QString caption() const { return caption_; }
    void setCaption(const QString& labelText);

    void setTransparent(bool on);
    bool transparent() const { return transparent_; }
    void setBorder(bool on);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool on);

    // Where the caption is drawn (inside the border) and the flags it is drawn with.
    QRect captionRect() const;
    int captionFlags() const;

    // Left edge in the window's pixels.
    void setLeft(int pixels) { move(pixels, y()); }

    QCursor mouseIcon() const { return cursor(); }
    void setMouseIcon(const QCursor& icon) { setCursor(icon); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    ColorValue back_ = kButtonFace;
    ColorValue fore_ = kWindowText;
    QString caption_;
    QString shown_;
    bool transparent_ = false;
    bool border_ = false;
    bool wordWrap_ = false;
    bool pressed_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

// An image control that shows its picture stretched to its size.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage picture_;
    bool pressed_ = false;
};

// A horizontal scroll bar whose change is reported when the value is set, not while
// the thumb is dragged.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    int value16() const { return value(); }

signals:
    void change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button: Value is -1 when selected, 0 otherwise. Only the selected button of
// a group is a Tab stop, so a group is one stop in the focus order. Option buttons and
// check boxes take a click anywhere in their place, as on the desktop, not only on the
// indicator and caption.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
    std::int16_t value() const { return isChecked() ? -1 : 0; }
    // Selects without raising the click; callers run the handler where it is due.
    void setValue(bool selected) { setChecked(selected); }
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void updateTabStop();
    QString tag_;
};

// A check box: Value 0 unticked, 1 ticked.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);
    std::int16_t value() const { return isChecked() ? 1 : 0; }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A command button: never default, pressed with Space or Enter while focused.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString tag_;
};

// A frame with a caption that holds other controls.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    // The start of the caption's baseline.
    QPoint captionOrigin() const;

protected:
    // The caption sits on the etched line, as a desktop frame draws it, so the controls
    // placed just below the top edge leave it readable.
    void paintEvent(QPaintEvent*) override;
};

// A 2-pixel separator line; light lines paint white (the inverse-and pen over a black
// line colour), dark lines the window-text colour.
class Line : public QWidget {
    Q_OBJECT
public:
    enum class Tone { Dark, Light };
    Line(QPoint from, QPoint to, Tone tone, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_;
    QPoint to_;
    Tone tone_;
};

// Construction at design places (twips, relative to the container).
Label* newLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption);
Label* newTransparentLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption);
Line* newLine(QWidget* parent, int x1, int y1, int x2, int y2, Line::Tone tone);

// Tab and Shift+Tab follow this order, from the last back to the first.
void setFocusOrder(const QList<QWidget*>& order);

} // namespace tavrel::platform
