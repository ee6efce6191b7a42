/*
 * Gives the windows their basic controls on top of Qt widgets. Label and ImageBox paint
 * themselves: a setter stores the value and requests an update, and paintEvent later draws from
 * the stored state. The scroll bar, buttons and frame keep Qt's behaviour except for certain keys,
 * focus rules and the frame's drawing. The factory functions at the end take twips and hand the
 * new widget to its parent.
 */
#include "controls.h"

#include "twips.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tavrel::platform {

// Label and Frame draw with QPainter, which prints & as it stands, so the doubled form used in
// captions is reduced here: "&&H" becomes "&H", and a lone & stays.
QString shownCaption(const QString& labelText)
{
    QString shown = labelText;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return shown;
}

Label::Label(QWidget* parent) : QWidget(parent)
{
    // A label that fills its back colour covers every pixel it owns: a new colour repaints
    // the label alone, not the frame or window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setBackColor(ColorValue value)
{
    if (value == back_)
        return;
    back_ = value;
    // A transparent label never paints its back colour. The value is still stored, and
    // setTransparent repaints, so it shows once the label is made opaque.
    if (!transparent_)
        update();
}

void Label::setForeColor(ColorValue value)
{
    if (value == fore_)
        return;
    fore_ = value;
    if (!shown_.isEmpty())
        update();
}

void Label::setCaption(const QString& labelText)
{
    if (labelText == caption_)
        return;
    caption_ = labelText;
    shown_ = shownCaption(labelText);
    update();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    // The attribute promises Qt that paintEvent covers the whole label. A transparent one breaks
    // that promise and would keep stale pixels behind its text, so the flag must follow
    // transparent_.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void Label::setBorder(bool on)
{
    border_ = on;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setWordWrap(bool on)
{
    wordWrap_ = on;
    update();
}

QRect Label::captionRect() const
{
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

int Label::captionFlags() const
{
    return int(alignment_) | (wordWrap_ ? int(Qt::TextWordWrap) : 0);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), toQColor(back_, palette(), ColourRole::Back));
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height;
        // the adjustment keeps the right and bottom edges inside the label.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!shown_.trimmed().isEmpty()) {
        p.setPen(toQColor(fore_, palette(), ColourRole::Fore));
        p.setFont(font());
        p.drawText(captionRect(), captionFlags(), shown_);
    }
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press here and a left release still inside; Qt sends the release to the
    // pressed widget even when the pointer has left it. Releasing another button meanwhile clears
    // pressed_ and cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Stretched to the whole box without keeping the picture's proportions.
    p.drawImage(rect(), picture_);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setSingleStep(1);
    // Steps are clamped to the range: a page up from 240 stops at 255.
    setPageStep(16);
    setValue(0);
    // Without tracking, valueChanged comes once, when a thumb drag ends.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars invert their controls (for the wheel), which turns Left and Right
    // around; here Right moves towards the maximum, as on a Windows scroll bar.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, &OptionButton::updateTabStop);
    // toggled reports changes only, so the initial unchecked state needs this direct call. Until
    // one button of a group is selected, none of them is a Tab stop.
    updateTabStop();
}

void OptionButton::updateTabStop()
{
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Either Enter key presses at once: a delayed (animated) click would merge two quick
    // presses into one and run the handler after the key has gone.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

constexpr int kFrameCaptionLeft = 8;
constexpr int kFrameCaptionGap = 2;

} // namespace

// Gives the left end of the caption's baseline. Take an ascent of 12 and ink from -9 to 2 around
// the baseline: a child at top 13 under the caption lowers the value to 13 - 3 = 10, so the last
// ink row is 12, just above it. A child at top 5 would give 2, but the ink's own height holds it
// at 9.
QPoint Frame::captionOrigin() const
{
    const QString caption = shownCaption(title());
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(caption);
    const int left = kFrameCaptionLeft;
    const int right = left + metrics.horizontalAdvance(caption);
    // The caption hangs from the top edge, unless its descenders would reach under a control
    // placed just below that edge: then it rises, never above the top.
    int baseline = metrics.ascent();
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        // isVisibleTo also counts children while the frame itself is not shown yet; those beside
        // the caption do not matter.
        if (child->isVisibleTo(this) && g.left() < right && g.right() >= left)
            baseline = std::min(baseline, g.top() - (ink.bottom() + 1));
    }
    return QPoint(left, std::max(baseline, -ink.top()));
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // Leaves room for the light copy one pixel right and down. In a frame 100 pixels wide the
    // darker edges fall on columns 0 and 98, the light ones on 1 and 99.
    const QRect box = rect().adjusted(0, lineY, -2, -2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(box);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.translated(1, 1));
    const QString caption = shownCaption(title());
    if (caption.isEmpty())
        return;
    const QPoint origin = captionOrigin();
    // Blanks both border lines behind the caption, rows lineY and lineY + 1, with a gap of two
    // pixels on either side. It has to come after the rectangles and before the text.
    p.fillRect(QRect(origin.x() - kFrameCaptionGap, 0, metrics.horizontalAdvance(caption) + 2 * kFrameCaptionGap,
                     lineY + 2),
               palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(origin, caption);
}

Line::Line(QPoint from, QPoint to, Tone tone, QWidget* parent) : QWidget(parent), from_(from), to_(to), tone_(tone)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A horizontal line gives a box one pixel high, too thin for the two-pixel pen, so the box
    // grows by one pixel on each side.
    const QRect box = QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor colour = tone_ == Tone::Light ? QColor(255, 255, 255) : palette().color(QPalette::WindowText);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    // from_ and to_ are in the parent's coordinates; subtracting pos() turns them into the
    // widget's own.
    p.drawLine(from_ - pos(), to_ - pos());
}

Label* newLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption)
{
    auto* l = new Label(parent);
    place(l, left, top, width, height);
    l->setCaption(caption);
    return l;
}

Label* newTransparentLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption)
{
    auto* l = newLabel(parent, left, top, width, height, caption);
    l->setTransparent(true);
    return l;
}

Line* newLine(QWidget* parent, int x1, int y1, int x2, int y2, Line::Tone tone)
{
    return new Line(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)), tone, parent);
}

void setFocusOrder(const QList<QWidget*>& order)
{
    // Each call places the second widget right after the first, so the pairs must run from front
    // to back. A list of one or none changes nothing.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace tavrel::platform
