// The picking plane on a scaled screen, device pixel by device pixel, in both editions: the
// pointer picks the plane pixel that the window shows at its device pixel, when it enters the
// plane from another control and when it moves on, a press and a click take that pixel too,
// and a device pixel beside the plane never picks. One run per scale (QT_SCALE_FACTOR). Qt
// keeps a window's logical position rounded from its native one, so the window stands at
// native origins of every residue the scale has.
#include "compact/main_form.h"
#include "full/main_form.h"
#include "device_pixels.h"

#include <QtTest>

#include <cmath>

using namespace device_pixels;
using tavrel::ColorValue;

namespace {

// One edition's window, with the places the pointer comes from when it enters the plane.
struct Window {
    std::unique_ptr<QWidget> form;
    const tavrel::picker::PickerControls* c = nullptr;
    tavrel::picker::PickerWindow* picker = nullptr;
    QList<QPair<QString, QPointF>> neighbours; // logical client points on other controls
    bool pressPicks = false;                   // the full edition's press sets the start colour
};

QPointF centreOf(QWidget* w) { return QRectF(w->rect()).center() + QPointF(w->mapTo(w->window(), QPoint())); }

QPointF centreOf(tavrel::platform::Swatch* s)
{
    return QPointF(s->panel()->mapTo(s->panel()->window(), s->geometry().center() - s->panel()->pos()));
}

template <class Form>
Window openEdition()
{
    Window w;
    auto form = openWindow<Form>(true);
    w.c = &form->controls();
    w.picker = &form->picker();
    w.form = std::move(form);
    return w;
}

Window open(const QString& edition)
{
    if (edition == QLatin1String("full")) {
        Window w = openEdition<tavrel::full::MainForm>();
        const auto& c = *w.c;
        w.neighbours = {{"the form's margin", {3, 100}},
                        {"the form below", {128, 258}},
                        {"the form right", {270, 128}},
                        {"HScroll1", centreOf(c.HScroll1)},
                        {"Label2", centreOf(c.Label2)},
                        {"dumyimage(0)", centreOf(c.dumyimage[0])},
                        {"SelColor", centreOf(c.SelColor)},
                        {"group(0)", centreOf(c.group[0])}};
        w.pressPicks = true;
        return w;
    }
    Window w = openEdition<tavrel::compact::MainForm>();
    const auto& c = *w.c;
    w.neighbours = {{"the form right", {132, 60}},
                    {"the form below", {60, 132}},
                    {"SelColor", centreOf(c.SelColor)},
                    {"dumyimage(0)", centreOf(c.dumyimage[0])},
                    {"Label2", centreOf(c.Label2)},
                    {"group(0)", centreOf(c.group[0])}};
    return w;
}

// A window of one edition at a native origin, the pointer on it, and what the window shows.
class Probe {
public:
    Probe(const QString& edition, QPoint residue) : w_(open(edition))
    {
        const qreal ratio = screenRatio();
        pointer_.emplace(w_.form.get(), placeAtResidue(w_.form.get(), residue));
        shown_ = w_.form->grab().toImage();
        const QRect logical = w_.c->tavrel->geometry();
        plane_ = QRect(QPointF(logical.topLeft() * ratio).toPoint(), QSizeF(logical.size() * ratio).toSize());
        // The plane's logical origin and size are whole device pixels at every scale checked.
        if (QRectF(plane_) != QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio))
            qFatal("the plane does not start on a whole device pixel");
        client_ = QRect(QPoint(), shown_.size());
    }

    const Window& window() const { return w_; }
    QRect plane() const { return plane_; }
    QRect client() const { return client_; }
    WindowSystemPointer& pointer() { return *pointer_; }

    QPoint deviceOf(QPointF logical) const { return devicePixelAt(logical, screenRatio()); }
    ColorValue shownAt(QPoint device) const { return tavrel::platform::fromRgb(shown_.pixel(device)); }
    ColorValue picked() const { return w_.c->SelColor->backColor(); }

    // The pointer to a device pixel, from where it is or first from a neighbour: what went
    // wrong, or nothing. On the plane the clipboard must hold the code of the colour shown
    // there; elsewhere nothing may be copied.
    QString moveAndCheck(QPoint device, int via = -1)
    {
        QGuiApplication::clipboard()->setText(kUntouched);
        QString from;
        if (via >= 0) {
            const auto& n = w_.neighbours[via % w_.neighbours.size()];
            from = QStringLiteral(" from ") + n.first;
            pointer().moveTo(deviceOf(n.second));
            if (clipboardText() != kUntouched)
                return QStringLiteral("%1 picked %2").arg(n.first, clipboardText());
        }
        pointer().moveTo(device);
        const QString where = QStringLiteral("device (%1, %2)%3").arg(device.x()).arg(device.y()).arg(from);
        if (!plane_.contains(device))
            return clipboardText() == kUntouched ? QString() : where + QStringLiteral(" beside the plane picked ") + clipboardText();
        const QString want = code(shownAt(device));
        return clipboardText() == want ? QString() : QStringLiteral("%1 shows %2, picked %3").arg(where, want, clipboardText());
    }

private:
    Window w_;
    std::optional<WindowSystemPointer> pointer_;
    QImage shown_;
    QRect plane_;
    QRect client_;
};

// A line of device pixels across the plane, one beyond each edge where the client has it.
QList<QPoint> across(const Probe& probe, bool horizontal, int at)
{
    QList<QPoint> line;
    const QRect p = probe.plane();
    const int first = (horizontal ? p.left() : p.top()) - 1;
    const int last = (horizontal ? p.right() : p.bottom()) + 1;
    for (int d = first; d <= last; ++d) {
        const QPoint q = horizontal ? QPoint(d, at) : QPoint(at, d);
        if (probe.client().contains(q))
            line << q;
    }
    return line;
}

// The window of the current data row.
Probe probeOfRow()
{
    QFETCH(QString, edition);
    QFETCH(QPoint, residue);
    return Probe(edition, residue);
}

} // namespace

class TestPlaneDevicePixels : public QObject {
    Q_OBJECT

private slots:
    void entering_data() { addEditionResidueRows(); }
    void entering();
    void movingOn_data() { addEditionResidueRows(); }
    void movingOn();
    void pressAndClick_data() { addEditionResidueRows(); }
    void pressAndClick();
    void dragsKeepTheirPlace_data() { addEditionResidueRows(); }
    void dragsKeepTheirPlace();
};

// Every device pixel of a row and of a column, each entered from another control in turn.
void TestPlaneDevicePixels::entering()
{
    Probe probe = probeOfRow();
    const qreal ratio = screenRatio();
    const QRect p = probe.plane();
    Faults faults;
    int via = 0;
    for (const QPoint d : across(probe, true, p.top() + int(100 * ratio) + 1))
        faults.add(probe.moveAndCheck(d, via++));
    for (const QPoint d : across(probe, false, p.left() + int(77 * ratio) + 1))
        faults.add(probe.moveAndCheck(d, via++));
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

// Moves that stay on the plane, device pixel after device pixel, out across each edge.
void TestPlaneDevicePixels::movingOn()
{
    Probe probe = probeOfRow();
    const QRect p = probe.plane();
    Faults faults;
    for (int at : {p.top(), p.top() + p.height() / 2 + 1, p.bottom()})
        for (const QPoint d : across(probe, true, at))
            faults.add(probe.moveAndCheck(d));
    for (int at : {p.left(), p.left() + p.width() / 3 + 1, p.right()})
        for (const QPoint d : across(probe, false, at))
            faults.add(probe.moveAndCheck(d));
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

// At the plane's corners, just beside its edges and over every device pixel of one plane
// pixel and its neighbours: a press makes the pixel shown the start colour (full edition),
// a click locks and copies it; beside the plane neither happens.
void TestPlaneDevicePixels::pressAndClick()
{
    Probe probe = probeOfRow();
    const Window& w = probe.window();
    const QRect p = probe.plane();
    QList<QPoint> spots;
    for (int x : {p.left() - 1, p.left(), p.right(), p.right() + 1})
        for (int y : {p.top() - 1, p.top(), p.bottom(), p.bottom() + 1})
            if (probe.client().contains(QPoint(x, y)))
                spots << QPoint(x, y);
    const QPoint block = probe.deviceOf(QPointF(w.c->tavrel->mapTo(w.form.get(), QPoint(37, 21))));
    const int reach = int(std::ceil(screenRatio())) + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            spots << block + QPoint(dx, dy);

    Faults faults;
    int via = 0;
    for (const QPoint d : spots) {
        const QString where = QStringLiteral("device (%1, %2)").arg(d.x()).arg(d.y());
        faults.add(probe.moveAndCheck(d, via++));
        const bool on = p.contains(d);
        const ColorValue start = w.c->startcolor->backColor();
        QGuiApplication::clipboard()->setText(kUntouched);
        probe.pointer().press(Qt::LeftButton);
        const ColorValue wantStart = on && w.pressPicks ? probe.shownAt(d) : start;
        if (w.c->startcolor->backColor() != wantStart)
            faults.add(QStringLiteral("%1: the press made %2 the start colour instead of %3")
                           .arg(where, code(w.c->startcolor->backColor()), code(wantStart)));
        probe.pointer().release(Qt::LeftButton);
        const QString wantCopy = on ? code(probe.shownAt(d)) : kUntouched;
        if (clipboardText() != wantCopy || (w.picker->planeLocked != 0) != on)
            faults.add(QStringLiteral("%1: the click copied %2 and left the plane %3")
                           .arg(where, clipboardText(), w.picker->planeLocked ? "locked" : "unlocked"));
        if (w.picker->planeLocked != 0)
            probe.pointer().click(Qt::LeftButton); // unlocked again, following for the next spot
    }
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

// A button pressed on the plane keeps the plane's moves beyond every edge, which read no
// pixel and copy the last colour again; released there, it is no click. A button pressed
// beside the plane gives the plane nothing, not even when released on it.
void TestPlaneDevicePixels::dragsKeepTheirPlace()
{
    Probe probe = probeOfRow();
    const Window& w = probe.window();
    const QRect p = probe.plane();
    auto& pointer = probe.pointer();
    QSignalSpy moves(w.c->tavrel, &tavrel::platform::PictureBox::mouseMove);
    Faults faults;

    const QPoint last = p.bottomRight();
    faults.add(probe.moveAndCheck(last, 0));
    const QString kept = code(probe.shownAt(last));
    pointer.press(Qt::LeftButton);
    const QList<QPoint> beyond = {last + QPoint(1, 0), last + QPoint(0, 1), last + QPoint(40, 3),
                                  QPoint(p.left() - 1, p.top() + 5), QPoint(-30, -30), last + QPoint(1, 1)};
    for (const QPoint d : beyond) {
        QGuiApplication::clipboard()->setText(kUntouched);
        const qsizetype before = moves.size();
        pointer.moveTo(d);
        if (moves.size() != before + 1 || clipboardText() != kept || probe.picked() != probe.shownAt(last))
            faults.add(QStringLiteral("held, device (%1, %2): %3 moves, copied %4")
                           .arg(d.x()).arg(d.y()).arg(moves.size() - before).arg(clipboardText()));
    }
    pointer.release(Qt::LeftButton);
    if (w.picker->planeLocked != 0)
        faults.add(QStringLiteral("released beyond the plane, it locked"));

    // Beside each edge the window has, onto the plane and back.
    const QList<QPoint> beside = {QPoint(p.right() + 1, p.top() + 7), QPoint(p.left() + 7, p.bottom() + 1),
                                  QPoint(p.left() - 1, p.top() + 7)};
    for (const QPoint d : beside) {
        if (!probe.client().contains(d))
            continue;
        faults.add(probe.moveAndCheck(d));
        pointer.press(Qt::LeftButton);
        const qsizetype before = moves.size();
        for (const QPoint on : {QPoint(p.left() + 9, p.top() + 9), p.center()})
            pointer.moveTo(on);
        pointer.release(Qt::LeftButton);
        if (moves.size() != before || clipboardText() != kUntouched || w.picker->planeLocked != 0)
            faults.add(QStringLiteral("pressed at device (%1, %2) beside the plane: %3 moves on it, copied %4, %5")
                           .arg(d.x()).arg(d.y()).arg(moves.size() - before).arg(clipboardText(),
                                w.picker->planeLocked ? "locked" : "unlocked"));
        faults.add(probe.moveAndCheck(d)); // back beside it, then a move on it picks again
        faults.add(probe.moveAndCheck(p.center()));
    }
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

QTEST_MAIN(TestPlaneDevicePixels)
#include "tst_plane_device_pixels.moc"
