// Every caption of both windows shows whole: what each control's caption needs, measured with
// the fonts and the style the programs use, against the room the control gives it. The
// controls are found by walking each window, so a control added later is measured too, and
// read-outs are driven to the longest texts they can show.
#include "compact/main_form.h"
#include "full/main_form.h"
#include "../window_support.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <set>

using namespace window_support;
using tavrel::picker::PickerControls;
using tavrel::platform::Frame;
using tavrel::platform::Label;
using tavrel::platform::shownCaption;

namespace {

// The room a line of a caption needs and the room it has, in the control's own pixels.
struct Fit {
    QString window;
    QString control;
    QString caption;
    QString line;
    QRectF needed;
    QRectF room;
    QRectF shown;          // the part of the control its frame and the window leave on screen
    QStringList coveredBy; // controls stacked above that hide part of it
};

// A line of a caption: the room it needs where it is drawn, and the room it has.
struct Measured {
    QString line;
    QRectF needed;
    QRectF room;
};

// The ink of a text as the painter puts it on a screen of the given density, from the start
// of its baseline: the pixels it covers, hinting and all.
QRectF inkOf(const QFont& font, const QString& text, qreal density)
{
    const QFontMetricsF metrics(font);
    const int margin = int(std::ceil(metrics.height()));
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin);
    QImage image((size * density).toSize(), QImage::Format_Grayscale8);
    image.setDevicePixelRatio(density);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, 2 * margin), text);
    painter.end();
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != 255) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    if (bottom < 0)
        return QRectF();
    return QRectF(left / density - margin, top / density - 2 * margin, (right + 1 - left) / density,
                  (bottom + 1 - top) / density);
}

// A baseline where the painter puts it: on a whole pixel of the screen.
qreal onPixel(qreal y, qreal density) { return std::floor(y * density + 0.5) / density; }

// Where drawText puts the lines of a text in a rectangle, as the painter lays them out:
// each line from the left of its advance to its end across, and over its ink down.
QList<QPair<QString, QRectF>> drawnLines(const QFont& font, const QRectF& rect, int flags, const QString& text,
                                        qreal density)
{
    const QFontMetricsF metrics(font);
    const bool wrap = flags & Qt::TextWordWrap;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = -metrics.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? rect.width() : 0x01000000);
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top += rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    QList<QPair<QString, QRectF>> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString part = text.mid(line.textStart(), line.textLength());
        qreal left = rect.left();
        if (flags & Qt::AlignRight)
            left += rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            left += (rect.width() - line.horizontalAdvance()) / 2;
        const QRectF ink = inkOf(font, part, density);
        if (ink.isEmpty())
            continue;
        const qreal baseline = onPixel(top + line.y() + line.ascent(), density);
        lines.append({part, QRectF(left, baseline + ink.top(), line.naturalTextWidth(), ink.height())});
    }
    return lines;
}

// The texts a control shows now, as the user reads them.
QStringList shownTexts(const QWidget* w)
{
    QStringList texts;
    if (auto* l = qobject_cast<const Label*>(w))
        texts << shownCaption(l->caption());
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        texts << shownCaption(b->text());
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        texts << shownCaption(g->title());
    else if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    texts.removeIf([](const QString& t) { return t.trimmed().isEmpty(); });
    return texts;
}

// What a text needs in a control and the room the control has for it, one entry a line.
QList<Measured> measure(QWidget* w, const QString& text)
{
    QList<Measured> fits;
    auto lines = [&](const QRectF& room, int flags) {
        for (const auto& [part, box] : drawnLines(w->font(), room, flags, text, w->devicePixelRatioF()))
            fits.append({part.trimmed(), box, room});
    };
    if (auto* l = qobject_cast<Label*>(w)) {
        lines(l->captionRect(), l->captionFlags());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // The style's own size for indicator, gap and caption.
        fits.append({text, QRectF(QPointF(0, 0), w->sizeHint()), QRectF(w->rect())});
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        lines(w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b), Qt::AlignCenter);
    } else if (auto* f = qobject_cast<Frame*>(w)) {
        // Drawn on the frame's top line, clear of every control placed below that line.
        const QFontMetricsF metrics(f->font());
        const QRectF ink = inkOf(f->font(), text, f->devicePixelRatioF());
        const QPointF origin = f->captionOrigin();
        const QRectF needed(origin.x(), origin.y() + ink.top(), metrics.horizontalAdvance(text), ink.height());
        qreal clear = f->height();
        for (const QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(f) && child->geometry().left() < needed.right() &&
                child->geometry().right() >= needed.left())
                clear = std::min<qreal>(clear, child->geometry().top());
        fits.append({text, needed, QRectF(0, 0, f->width() - 2, clear)});
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        lines(c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c),
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    return fits;
}

// The design names of the controls, for the rows; a control without one is named by its
// class and place, and measured all the same.
QHash<const QWidget*, QString> sharedNames(const PickerControls& c)
{
    QHash<const QWidget*, QString> names = {
        {c.tavrel, "tavrel"},         {c.HScroll1, "HScroll1"}, {c.Label1, "Label1"},     {c.Label2, "Label2"},
        {c.SelColor, "SelColor"},     {c.RGBlabel, "RGBlabel"}, {c.Nega, "Nega"},         {c.p1, "p1"},
        {c.Check1, "Check1"},         {c.Check2, "Check2"},     {c.startcolor, "startcolor"},
        {c.endcolor, "endcolor"},     {c.Label5, "Label5"},     {c.Command1, "Command1"},
    };
    for (int i = 0; i < 3; ++i)
        names[c.Option1[i]] = QStringLiteral("Option1(%1)").arg(i);
    return names;
}

template <class Form>
QHash<const QWidget*, QString> editionNames(const Form& f)
{
    QHash<const QWidget*, QString> names = sharedNames(f.controls());
    names.insert({{f.Label3, "Label3"},       {f.Label4, "Label4"},       {f.FrameOption, "FrameOption"},
                  {f.Frame1, "Frame1"},       {f.Frame2[0], "Frame2(0)"}, {f.Frame2[4], "Frame2(4)"},
                  {f.Frame3, "Frame3(0)"}});
    return names;
}

QHash<const QWidget*, QString> namesOf(const tavrel::full::MainForm& f)
{
    QHash<const QWidget*, QString> names = editionNames(f);
    const auto& h = f.htmlControls;
    names.insert({{h.Label6, "Label6"}, {h.Basetxt, "Basetxt"}, {h.View, "View"}, {h.Bcolor, "Bcolor"},
                  {h.Command2, "Command2"}, {h.Code_txt, "Code_txt"}, {f.Frame4, "Frame4"}});
    for (int k = 0; k < 6; ++k)
        names[h.Option2[k]] = QStringLiteral("Option2(%1)").arg(k);
    return names;
}

QHash<const QWidget*, QString> namesOf(const tavrel::compact::MainForm& f) { return editionNames(f); }

QString nameOf(const QHash<const QWidget*, QString>& names, const QWidget* w)
{
    return names.value(w, QStringLiteral("%1 at %2,%3").arg(w->metaObject()->className()).arg(w->x()).arg(w->y()));
}

// Every caption the window shows, at each step of a drive through the states that change
// captions, measured in the state that shows it.
class Survey {
public:
    template <class Form>
    Survey(const QString& window, Form& form, QList<Fit>& fits)
        : window_(window), form_(&form), names_(namesOf(form)), fits_(fits)
    {
    }

    void take()
    {
        for (QWidget* w : form_->findChildren<QWidget*>()) {
            const QRect shown = shownPart(w);
            if (!w->isVisibleTo(form_) || shown.isEmpty())
                continue;
            for (const QString& text : shownTexts(w)) {
                if (!seen_.insert({w, text}).second)
                    continue;
                for (const Measured& m : measure(w, text))
                    fits_.append({window_, nameOf(w), text, m.line, m.needed, m.room, QRectF(shown),
                                  coveringLine(w, m.needed)});
            }
        }
    }

private:
    // The part of a control that its frame and the window leave on screen, in its pixels;
    // nothing for a control the design puts wholly outside the window.
    QRect shownPart(const QWidget* w) const
    {
        QRect part = w->rect();
        for (const QWidget* c = w->parentWidget(); c; c = c == form_ ? nullptr : c->parentWidget())
            part &= QRect(w->mapFrom(c, QPoint(0, 0)), c->size());
        return part;
    }

    // The siblings drawn over a control that paint where its caption's line is.
    QStringList coveringLine(const QWidget* w, const QRectF& line) const
    {
        QStringList covering;
        const QObjectList& siblings = w->parentWidget()->children();
        const QRectF inParent = line.translated(w->pos());
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            const auto* label = qobject_cast<const Label*>(above);
            if (above && above->isVisibleTo(form_) && !(label && label->transparent()) &&
                QRectF(above->geometry()).intersects(inParent))
                covering << nameOf(above);
        }
        return covering;
    }

    QString nameOf(const QWidget* w) const { return ::nameOf(names_, w); }

    QString window_;
    QWidget* form_;
    QHash<const QWidget*, QString> names_;
    QList<Fit>& fits_;
    std::set<std::pair<const QWidget*, QString>> seen_;
};

// The widest of the candidates in a font.
QString widest(const QFont& font, const QStringList& candidates)
{
    const QFontMetricsF metrics(font);
    return *std::max_element(candidates.begin(), candidates.end(), [&](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// A pointer move over a plane of one colour picks that colour.
void pick(const PickerControls& c, ColorValue colour)
{
    QImage plane(c.tavrel->size(), QImage::Format_RGB32);
    const tavrel::RgbTriple p = tavrel::splitColor(colour);
    plane.fill(QColor(p.red, p.green, p.blue));
    c.tavrel->setPicture(plane);
    movePointer(c.tavrel, QPointF(4.5, 4.5));
}

void setTicked(QAbstractButton* box, bool ticked)
{
    if (box->isChecked() != ticked)
        box->click();
}

// Drives the shared controls through the captions they can take: each level caption, each
// prompt, the widest triple in the read-out, and the widest code in every notation.
void driveShared(const PickerControls& c, Survey& survey)
{
    survey.take();
    for (auto* thumbnail : c.dumyimage) {
        QTest::mouseClick(thumbnail, Qt::LeftButton);
        survey.take();
    }
    for (auto* target : {c.startcolor, c.endcolor}) {
        QTest::mouseClick(target, Qt::LeftButton);
        survey.take();
    }

    QStringList numbers;
    for (int n = 0; n < 256; ++n)
        numbers << QString::number(n);
    const int level = widest(c.RGBlabel->font(), numbers).toInt();
    pick(c, rgb(level, level, level));
    survey.take();

    const QStringList digits = QString("0123456789ABCDEF").split(QString(), Qt::SkipEmptyParts);
    const int pair = 17 * widest(c.p1->font(), digits).toInt(nullptr, 16);
    for (auto* prefix : c.Option1)
        for (bool separated : {false, true})
            for (bool quoted : {false, true}) {
                prefix->click();
                setTicked(c.Check1, separated);
                setTicked(c.Check2, quoted);
                // The compact window copies a changed quotes option at the next pick only.
                pick(c, rgb(pair, pair, pair));
                survey.take();
            }
}

QList<Fit> surveyBothWindows()
{
    QList<Fit> fits;
    {
        auto full = openWindow<tavrel::full::MainForm>(true);
        Survey survey("tavrel", *full, fits);
        driveShared(full->controls(), survey);
        full->htmlControls.Command2->click(); // p1 then reads "Html CODE"
        survey.take();
    }
    {
        auto compact = openWindow<tavrel::compact::MainForm>(true);
        Survey survey("tavrelet", *compact, fits);
        driveShared(compact->controls(), survey);
    }
    return fits;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1 x %2 at %3,%4")
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1);
}

// Every widget of both windows as the programs open them.
template <class Visit>
void forEveryControl(Visit visit)
{
    auto full = openWindow<tavrel::full::MainForm>(true);
    auto names = namesOf(*full);
    for (QWidget* w : full->findChildren<QWidget*>())
        visit("tavrel", nameOf(names, w), w);
    auto compact = openWindow<tavrel::compact::MainForm>(true);
    names = namesOf(*compact);
    for (QWidget* w : compact->findChildren<QWidget*>())
        visit("tavrelet", nameOf(names, w), w);
}

} // namespace

class Captions : public QObject {
    Q_OBJECT
private slots:
    void showWhole_data();
    void showWhole();
    void boldIsABoldFace_data();
    void boldIsABoldFace();
    void toolTipsRender_data();
    void toolTipsRender();
};

void Captions::showWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("needed");
    QTest::addColumn<QRectF>("room");
    QTest::addColumn<QStringList>("coveredBy");

    for (const Fit& fit : surveyBothWindows()) {
        // The compact prompt's label reaches past the window's right edge in the design
        // itself: its caption is held to the label alone.
        const bool asDesigned = fit.window == "tavrelet" && fit.control == "Label5";
        QString row = QStringLiteral("%1 %2 \"%3\"").arg(fit.window, fit.control, fit.line);
        if (fit.line != fit.caption)
            row += QStringLiteral(" of \"%1\"").arg(fit.caption);
        QTest::newRow(qPrintable(row)) << fit.line << fit.needed << (asDesigned ? fit.room : fit.room & fit.shown)
                                       << fit.coveredBy;
    }
}

void Captions::showWhole()
{
    QFETCH(QString, text);
    QFETCH(QRectF, needed);
    QFETCH(QRectF, room);
    QFETCH(QStringList, coveredBy);
    qInfo("needs %s, has %s", qPrintable(describe(needed)), qPrintable(describe(room)));
    QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("\"%1\" needs %2 and has %3")
                                                   .arg(text, describe(needed), describe(room))));
    QVERIFY2(coveredBy.isEmpty(), qPrintable(QStringLiteral("\"%1\" lies under %2").arg(text, coveredBy.join(", "))));
}

void Captions::boldIsABoldFace_data()
{
    QTest::addColumn<QFont>("font");
    forEveryControl([](const QString& window, const QString& name, QWidget* w) {
        if (w->font().bold())
            QTest::newRow(qPrintable(window + " " + name)) << w->font();
    });
}

// A regular face the renderer emboldens grows thin on a dense screen; a bold face does not.
void Captions::boldIsABoldFace()
{
    QFETCH(QFont, font);
    const QFontInfo info(font);
    const int weight = QFontDatabase::weight(info.family(), info.styleName());
    QVERIFY2(weight >= QFont::Bold,
             qPrintable(QStringLiteral("%1 %2 has weight %3").arg(info.family(), info.styleName()).arg(weight)));
}

void Captions::toolTipsRender_data()
{
    QTest::addColumn<QString>("tip");
    forEveryControl([](const QString& window, const QString& name, QWidget* w) {
        if (!w->toolTip().isEmpty())
            QTest::newRow(qPrintable(window + " " + name)) << w->toolTip();
    });
}

// Every character of a tool tip is in the face its font resolves to: no empty boxes, the
// Japanese one included.
void Captions::toolTipsRender()
{
    QFETCH(QString, tip);
    const QRawFont face = QRawFont::fromFont(QToolTip::font());
    for (const QChar ch : tip)
        QVERIFY2(face.supportsCharacter(ch), qPrintable(QStringLiteral("%1 has no \"%2\" in \"%3\"")
                                                            .arg(face.familyName(), QString(ch), tip)));
}

QTEST_MAIN(Captions)
#include "tst_captions.moc"
