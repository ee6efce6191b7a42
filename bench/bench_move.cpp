// What one pointer move over the picking plane costs, next to the one part of it no
// design can avoid: the clipboard write. Moves go in through the platform's input path
// to the shown window, and each is timed until its repaint has been painted and flushed.
// A third row, for reference, times Qt alone repainting 112 bare widgets of a swatch's
// size in new colours: what any palette of separate controls costs at the least.
//
//   bench_move [--moves N] [--rounds R]
//
// Run it once per platform (QT_QPA_PLATFORM=offscreen, and xcb on a real X server);
// bench/run-benchmarks.sh does both.

#include "full/main_form.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Stats {
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Stats statsOf(std::vector<double> us)
{
    Stats s;
    if (us.empty())
        return s;
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us)
        sum += v;
    s.mean = sum / double(us.size());
    const std::size_t n = us.size();
    s.median = n % 2 ? us[n / 2] : (us[n / 2 - 1] + us[n / 2]) / 2;
    s.p99 = us[std::size_t(std::ceil(0.99 * double(n))) - 1];
    s.max = us.back();
    return s;
}

double microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// CPU time of the calling thread: what the wall time leaves over is waiting, mostly for
// the X server's replies.
double threadCpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Counts the paints of one widget, to show that every move was painted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The reference: a bare widget of a swatch's size that fills one colour, as a swatch
// does, with nothing of the program around it.
class PlainSwatch : public QWidget {
public:
    explicit PlainSwatch(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QColor colour;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

// Plane pixel of move i: x steps by 7, so two moves in a row never read the same pixel
// (and never the same colour, since x is one of the colour's parts on every plane).
QPoint planePixel(int i)
{
    return QPoint((7 * i) % 256, (13 * i + i / 256) % 256);
}

void printRow(const char* name, const Stats& s)
{
    std::printf("  %-26s %9.1f %9.1f %9.1f %9.1f\n", name, s.mean, s.median, s.p99, s.max);
}

} // namespace

int main(int argc, char** argv)
{
    int movesPerRound = 250;
    int rounds = 16;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--moves"))
            movesPerRound = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::max(1, std::atoi(argv[++i]));
    }

    QApplication app(argc, argv);
    tavrel::platform::useDesignFonts();
    const QString platform = QGuiApplication::platformName();
    QClipboard* clipboard = QGuiApplication::clipboard();

    tavrel::full::MainForm form;
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "bench_move: the window was not exposed\n");
        return 1;
    }
    form.activateWindow();
    QTest::qWait(50);

    const auto& c = form.controls();
    // The plane takes the pointer in a window of its own, where the window system sends it.
    QWindow* window = c.tavrel->windowHandle();
    PaintCounter counter;
    c.SelColor->installEventFilter(&counter);

    // The bare writes' texts never equal a move's code, so no write can be skipped.
    const int total = movesPerRound * rounds;
    QStringList bareTexts;
    for (int i = 0; i < total + movesPerRound; ++i)
        bareTexts << QStringLiteral("bare %1").arg(i);

    int move = 0;
    int bare = 0;
    auto moveOnce = [&] {
        // The system's input path: QGuiApplication, the plane's QWidgetWindow, the plane's
        // handler, then processEvents paints what the move changed and flushes it.
        QTest::mouseMove(window, planePixel(move++));
    };
    auto writeOnce = [&] { clipboard->setText(bareTexts[bare++ % bareTexts.size()]); };

    // What Qt itself needs to repaint as many swatch-sized widgets, each in a new colour:
    // the floor under any chain that paints the palettes as separate controls.
    QWidget plain;
    plain.setWindowTitle(QStringLiteral("bench_move reference"));
    std::vector<PlainSwatch*> plainSwatches;
    for (int i = 0; i < tavrel::kPaletteSize; ++i) {
        auto* w = new PlainSwatch(&plain);
        w->setGeometry(8 + 13 * (i % 16), 11 + 23 * (i / 16), 13, 17);
        plainSwatches.push_back(w);
    }
    plain.resize(240, 180);
    plain.move(form.frameGeometry().right() + 20, 0);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) {
        std::fprintf(stderr, "bench_move: the reference window was not exposed\n");
        return 1;
    }
    int repaint = 0;
    auto repaintOnce = [&] {
        for (int i = 0; i < int(plainSwatches.size()); ++i) {
            const unsigned rgb = (unsigned(repaint) * 7919u + unsigned(i) * 104729u) & 0xFFFFFFu;
            plainSwatches[i]->colour = QColor::fromRgb(QRgb(0xFF000000u | rgb));
            plainSwatches[i]->update();
        }
        ++repaint;
        QCoreApplication::processEvents();
    };

    // Warm up all paths (fonts, glyph caches, the first selection ownership).
    for (int i = 0; i < movesPerRound; ++i) {
        moveOnce();
        writeOnce();
        repaintOnce();
    }
    QCoreApplication::processEvents();

    struct Series {
        std::vector<double> wallUs;
        double cpuUs = 0;
        void timeOnce(const std::function<void()>& step)
        {
            const double c0 = threadCpuMicroseconds();
            const auto t0 = Clock::now();
            step();
            const auto t1 = Clock::now();
            cpuUs += threadCpuMicroseconds() - c0;
            wallUs.push_back(microseconds(t0, t1));
        }
        double cpuPerCall() const { return wallUs.empty() ? 0 : cpuUs / double(wallUs.size()); }
    };
    Series chainSeries;
    Series bareSeries;
    Series plainSeries;
    counter.paints = 0;
    const int firstMeasured = move;

    // Alternating blocks, so drift in the machine or the X server hits all alike.
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < movesPerRound; ++i)
            bareSeries.timeOnce(writeOnce);
        QCoreApplication::processEvents();
        for (int i = 0; i < movesPerRound; ++i)
            chainSeries.timeOnce(moveOnce);
        for (int i = 0; i < movesPerRound; ++i)
            plainSeries.timeOnce(repaintOnce);
    }

    // The last move's colour must have reached the swatch and the clipboard.
    const QPoint last = planePixel(move - 1);
    const auto expected = c.tavrel->point(last.x(), last.y());
    const bool colourOk = expected && c.SelColor->backColor() == *expected;
    const QString code = clipboard->text();
    const bool clipboardOk =
        expected && code == QString::fromStdString(tavrel::hexColorText(tavrel::splitColor(*expected), {}));
    const int measuredMoves = move - firstMeasured;

    const Stats chain = statsOf(chainSeries.wallUs);
    const Stats bareStats = statsOf(bareSeries.wallUs);
    const Stats plainStats = statsOf(plainSeries.wallUs);
    const double ratioMean = chain.mean / bareStats.mean;
    const double ratioMedian = chain.median / bareStats.median;

    std::printf("pointer move over the picking plane, platform %s: %d moves, %d clipboard writes\n",
                qPrintable(platform), measuredMoves, int(bareSeries.wallUs.size()));
    std::printf("  %-26s %9s %9s %9s %9s   (microseconds)\n", "", "mean", "median", "p99", "max");
    printRow("chain (one move + paint)", chain);
    printRow("bare clipboard write", bareStats);
    printRow("reference: 112 widgets", plainStats);
    std::printf("  GUI thread CPU per call: chain %.1f, bare %.1f, reference %.1f (the rest of the wall time is\n"
                "  waiting, mostly for the X server)\n",
                chainSeries.cpuPerCall(), bareSeries.cpuPerCall(), plainSeries.cpuPerCall());
    std::printf("  ratio chain/bare: mean %.2f, median %.2f\n", ratioMean, ratioMedian);
    const char* where = platform == QLatin1String("xcb") ? "" : " (the goals are set for xcb)";
    std::printf("  goal chain <= 2 x bare clipboard write (mean): %s%s\n", ratioMean <= 2.0 ? "met" : "NOT met",
                where);
    std::printf("  goal chain p99 < 1 ms: %s%s\n", chain.p99 < 1000.0 ? "met" : "NOT met", where);
    std::printf("  check: SelColor painted %d times in %d moves; last colour %s; clipboard \"%s\" %s\n",
                counter.paints, measuredMoves, colourOk ? "shown" : "NOT shown", qPrintable(code),
                clipboardOk ? "ok" : "NOT the last code");
    std::fflush(stdout);
    return 0;
}
