// What one gradient HTML generation costs, next to the one part of it no design can
// avoid: its n yields to the event loop, one per character. Both run on the same shown
// window, one after the other, for base texts of 100 to a million characters: the design
// text repeated, and emoji outside the BMP (two UTF-16 units each, some with a skin-tone
// modifier, four units), whose character boundaries the generator must find.
//
//   bench_generation [--rounds R]
//
// "generation" is the generator from its start until it returns; "display" is what the
// two boxes then still need to show the finished result at once (they otherwise catch up
// within a frame). Run it once per platform (QT_QPA_PLATFORM=offscreen, and xcb on a real
// X server); bench/run-benchmarks.sh does both.

#include "full/main_form.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The design's base text repeated to n characters.
QString baseText(int n)
{
    const QString design = QStringLiteral("***   Tavrel by Quibna   ***");
    QString text;
    text.reserve(n + design.size());
    while (text.size() < n)
        text += design;
    return text.left(n);
}

// n emoji outside the BMP, every fourth with a skin-tone modifier.
QString emojiText(int n)
{
    QString text;
    text.reserve(3 * n);
    for (int i = 0; i < n; ++i) {
        text += QChar::fromUcs4(0x1F600 + i % 64);
        if (i % 4 == 3)
            text += QChar::fromUcs4(0x1F3FB + i % 5);
    }
    return text;
}

// Lets every pending refresh and timer run, so the next measurement starts idle.
void settle(tavrel::full::MainForm& form)
{
    form.htmlControls.Code_txt->syncDisplay();
    form.htmlControls.View->repaint();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 40)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::max(1, std::atoi(argv[++i]));

    QApplication app(argc, argv);
    tavrel::platform::useDesignFonts();
    tavrel::full::MainForm form;
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "bench_generation: the window was not exposed\n");
        return 1;
    }
    form.activateWindow();
    QTest::qWait(50);
    auto& h = form.htmlControls;

    std::printf("bench_generation on %s, median of %d rounds\n", qPrintable(QGuiApplication::platformName()),
                rounds);
    std::printf("  %-6s %8s %12s %14s %8s %12s\n", "text", "n", "n yields ms", "generation ms", "ratio",
                "display ms");

    struct Kind {
        const char* name;
        QString (*make)(int);
        std::vector<int> sizes;
    };
    const Kind kinds[] = {
        {"ascii", baseText, {100, 1000, 10000, 32767, 100000, 1000000}},
        {"emoji", emojiText, {1000, 32767, 100000}},
    };
    for (const Kind& kind : kinds) {
        double at1000 = 0;
        double atLast = 0;
        for (const int n : kind.sizes) {
            h.Basetxt->setText(kind.make(n));
            if (h.Basetxt->characterCount() != n) {
                std::fprintf(stderr, "bench_generation: the base text holds %d characters, not %d\n",
                             h.Basetxt->characterCount(), n);
                return 1;
            }
            form.html().getCode(0); // warm up: glyph caches, the boxes' buffers
            settle(form);
            std::vector<double> bare;
            std::vector<double> generation;
            std::vector<double> display;
            for (int r = 0; r < rounds; ++r) {
                settle(form);
                auto t0 = Clock::now();
                for (int i = 0; i < n; ++i)
                    QCoreApplication::processEvents();
                bare.push_back(milliseconds(t0, Clock::now()));

                settle(form);
                t0 = Clock::now();
                form.html().getCode(0);
                const auto t1 = Clock::now();
                h.Code_txt->syncDisplay();
                h.View->repaint();
                generation.push_back(milliseconds(t0, t1));
                display.push_back(milliseconds(t1, Clock::now()));
            }
            const double b = median(bare);
            const double g = median(generation);
            std::printf("  %-6s %8d %12.2f %14.2f %8.2f %12.2f\n", kind.name, n, b, g, g / b, median(display));
            if (n == 1000)
                at1000 = g;
            atLast = g;
        }
        const int last = kind.sizes.back();
        std::printf("  %s: time(%d) / time(1000) = %.1f (%.1f is linear)\n", kind.name, last, atLast / at1000,
                    last / 1000.0);
    }
    std::printf("  goal: generation <= 5 x n yields for every n, and linear in n\n");
    return 0;
}
