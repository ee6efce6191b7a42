// Swatches on a scaled screen, device pixel by device pixel, in both editions: a click copies
// the swatch that the window shows at its device pixel, and a palette swatch becomes the start
// colour; a click on a gap or on the frame copies nothing; the pointer shows the hand over a
// palette swatch (and over a compact gradation swatch) and the arrow elsewhere, whether it
// came from the next device pixel or from beside the panel. One run per scale
// (QT_SCALE_FACTOR), the window at native origins of every residue the scale has.
#include "compact/main_form.h"
#include "full/main_form.h"
#include "device_pixels.h"

#include <QHash>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace device_pixels;
using tavrel::ColorValue;
using tavrel::platform::Swatch;

namespace {

// Colours no other pixel of a frame shows: each swatch's own, told apart by red.
ColorValue paletteColour(int i) { return rgb(i, 0x33, 0xCC); }
ColorValue gradationColour(int i) { return rgb(i, 0xCC, 0x33); }
const ColorValue kNoStart = rgb(1, 2, 3);

// What a device pixel shows: one of the swept swatches, or none.
struct Shown {
    Swatch* swatch = nullptr;
    bool hand = false; // the hand pointer goes with it
};

class Probe {
public:
    Probe(const QString& edition, QPoint residue)
    {
        if (edition == QLatin1String("full")) {
            auto f = openWindow<tavrel::full::MainForm>(true);
            c_ = &f->controls();
            form_ = std::move(f);
        } else {
            auto f = openWindow<tavrel::compact::MainForm>(true);
            c_ = &f->controls();
            form_ = std::move(f);
            handOverGradation_ = true;
        }
        pointer_.emplace(form_.get(), placeAtResidue(form_.get(), residue));
    }

    const tavrel::picker::PickerControls& controls() const { return *c_; }
    WindowSystemPointer& pointer() { return *pointer_; }

    // Every swatch of both arrays in a colour of its own; what the window then shows.
    void colourSwatches()
    {
        for (int i = 0; i < tavrel::kPaletteSize; ++i)
            c_->group[i]->setBackColor(paletteColour(i));
        for (int i = 0; i < tavrel::kGradationSize; ++i)
            c_->grad[i]->setBackColor(gradationColour(i));
        byColour_.clear();
        for (Swatch* s : c_->group)
            byColour_.insert(s->backColor(), {s, true});
        for (Swatch* s : c_->grad)
            byColour_.insert(s->backColor(), {s, handOverGradation_});
        shown_ = form_->grab().toImage();
    }

    Shown shownAt(QPoint device) const
    {
        return byColour_.value(tavrel::platform::fromRgb(shown_.pixel(device)));
    }

    // The device pixel of a logical point of a swatch's frame.
    QPoint deviceOf(const Swatch* s, QPointF inFrame) const
    {
        return devicePixelOf(s->parentWidget(), inFrame);
    }

    // The pointer the window shows where the pointer now is: what went wrong, or nothing.
    QString checkPointer(QPoint device, const Shown& want, const char* how) const
    {
        const QCursor got = form_->windowHandle()->cursor();
        const bool hand = got.shape() == Qt::BitmapCursor && got.hotSpot() == QPoint(12, 1);
        const bool arrow = got.shape() == Qt::ArrowCursor;
        if (want.hand ? hand : arrow)
            return {};
        return QStringLiteral("device (%1, %2) %3: the pointer is not the %4")
            .arg(device.x()).arg(device.y()).arg(QLatin1String(how), want.hand ? "hand" : "arrow");
    }

    // A click at a device pixel: the swatch shown is copied (a palette swatch also becomes the
    // start colour), nothing is copied where none is shown.
    QString clickAndCheck(QPoint device, const Shown& want)
    {
        QGuiApplication::clipboard()->setText(kUntouched);
        c_->startcolor->setBackColor(kNoStart);
        pointer().click(Qt::LeftButton);
        const QString wantCopy = want.swatch ? code(want.swatch->backColor()) : kUntouched;
        const bool palette = want.swatch && want.swatch->panel() != c_->grad[0]->panel();
        const ColorValue wantStart = palette ? want.swatch->backColor() : kNoStart;
        if (clipboardText() == wantCopy && c_->startcolor->backColor() == wantStart)
            return {};
        return QStringLiteral("device (%1, %2) shows %3: the click copied %4, start colour %5")
            .arg(device.x()).arg(device.y()).arg(want.swatch ? wantCopy : QStringLiteral("no swatch"),
                                                 clipboardText(), describe(c_->startcolor->backColor()));
    }

private:
    std::unique_ptr<QWidget> form_;
    const tavrel::picker::PickerControls* c_ = nullptr;
    bool handOverGradation_ = false;
    std::optional<WindowSystemPointer> pointer_;
    QImage shown_;
    QHash<ColorValue, Shown> byColour_;
};

// The device pixels of a line across a row (or down a column) of swatches, from two device
// pixels before the first swatch's edge to three beyond the last one's, the panel's margin
// included.
QList<QPoint> line(const Probe& probe, const Swatch* first, const Swatch* last, bool across, qreal at)
{
    const QRect f = first->geometry();
    const QRect l = last->geometry();
    const QPoint from = probe.deviceOf(first, across ? QPointF(f.left(), at) : QPointF(at, f.top()));
    const QPoint to = probe.deviceOf(last, across ? QPointF(l.right() + 1, at) : QPointF(at, l.bottom() + 1));
    QList<QPoint> points;
    if (across)
        for (int x = from.x() - 2; x <= to.x() + 3; ++x)
            points << QPoint(x, from.y());
    else
        for (int y = from.y() - 2; y <= to.y() + 3; ++y)
            points << QPoint(from.x(), y);
    return points;
}

// Along a line: each device pixel reached from the one before, then from beside the panel in
// the same frame (where the move enters the panel), and clicked there.
void sweep(Probe& probe, const QList<QPoint>& points, QPoint beside, Faults& faults)
{
    for (const QPoint d : points) {
        const Shown want = probe.shownAt(d);
        probe.pointer().moveTo(d);
        faults.add(probe.checkPointer(d, want, "moving on"));
        probe.pointer().moveTo(beside);
        probe.pointer().moveTo(d);
        faults.add(probe.checkPointer(d, want, "entering"));
        faults.add(probe.clickAndCheck(d, want));
    }
}

// A point of the frame left of its panel, at the height of a device pixel.
QPoint besidePanel(const Probe& probe, const Swatch* s, QPoint device)
{
    return QPoint(probe.deviceOf(s, QPointF(3, 0)).x(), device.y());
}

Probe probeOfRow()
{
    QFETCH(QString, edition);
    QFETCH(QPoint, residue);
    Probe probe(edition, residue);
    probe.colourSwatches();
    return probe;
}

} // namespace

class TestSwatchDevicePixels : public QObject {
    Q_OBJECT

private slots:
    void paletteRows_data() { addEditionResidueRows(); }
    void paletteRows();
    void gradationRows_data() { addEditionResidueRows(); }
    void gradationRows();
};

// Across the top palette row, the first cell the full edition's wider one, and the one row of
// the negative frame; down a column across every row boundary of the approximation frame.
void TestSwatchDevicePixels::paletteRows()
{
    Probe probe = probeOfRow();
    const auto& g = probe.controls().group;
    Faults faults;
    for (auto [first, last] : {std::pair{g[0], g[15]}, std::pair{g[16], g[31]}}) {
        const QList<QPoint> points = line(probe, first, last, true, QRectF(first->geometry()).center().y());
        sweep(probe, points, besidePanel(probe, first, points.first()), faults);
    }
    const QList<QPoint> down = line(probe, g[1], g[65], false, QRectF(g[1]->geometry()).center().x() + 0.3);
    sweep(probe, down, besidePanel(probe, g[1], down.first()), faults);
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

// Across the first gradation row; down a column across every row boundary to below the last row.
void TestSwatchDevicePixels::gradationRows()
{
    Probe probe = probeOfRow();
    const auto& g = probe.controls().grad;
    Faults faults;
    const QList<QPoint> across = line(probe, g[0], g[31], true, QRectF(g[0]->geometry()).center().y());
    sweep(probe, across, besidePanel(probe, g[0], across.first()), faults);
    const QList<QPoint> down = line(probe, g[2], g[32 * 5 + 2], false, QRectF(g[2]->geometry()).center().x());
    sweep(probe, down, besidePanel(probe, g[2], down.first()), faults);
    QVERIFY2(faults.all.isEmpty(), faults.report());
}

QTEST_MAIN(TestSwatchDevicePixels)
#include "tst_swatch_device_pixels.moc"
