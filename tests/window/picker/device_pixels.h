// What the window tests on scaled screens share: the screen's scale, the window placed at
// native origins of every residue the scale has, one data row per edition and residue, and
// a list of faults that shows how many device pixels are off.
#pragma once

#include "colour/c2rgb.h"
#include "../window_support.h"

#include <QtTest>

#include <cmath>

namespace device_pixels {

using namespace window_support;

inline qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// Native positions repeat their rounding every `period` device pixels: the numerator of the
// scale as a fraction.
inline int period(qreal ratio)
{
    for (int q = 1; q <= 8; ++q)
        if (std::abs(ratio * q - std::round(ratio * q)) < 1e-9)
            return int(std::round(ratio * q));
    return 1;
}

// The code a click copies with the design's notation options.
inline QString code(ColorValue c) { return QString::fromStdString(tavrel::hexColorText(tavrel::splitColor(c), 0)); }

// Collects what went wrong, so that one failure shows how many device pixels are off.
struct Faults {
    QStringList all;
    void add(const QString& fault)
    {
        if (!fault.isEmpty())
            all << fault;
    }
    QByteArray report() const
    {
        return QStringLiteral("%1 faults, first: %2").arg(all.size()).arg(all.mid(0, 6).join(QStringLiteral("; "))).toUtf8();
    }
};

// Rows "edition" (full or compact) and "residue": the window's native origin across and down,
// modulo the period, for every residue across.
inline void addEditionResidueRows()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QPoint>("residue");
    const int p = period(screenRatio());
    for (const char* edition : {"full", "compact"})
        for (int r = 0; r < p; ++r) {
            const QPoint residue(r, (r + 1) % p);
            QTest::addRow("%s, native origin %d, %d mod %d", edition, residue.x(), residue.y(), p)
                << QString::fromLatin1(edition) << residue;
        }
}

// The window moved so that its client area's corner stands at a native origin of the
// residue; Qt keeps its logical position rounded from there. Returns that origin.
inline QPoint placeAtResidue(QWidget* form, QPoint residue)
{
    const qreal ratio = screenRatio();
    const int p = period(ratio);
    const QPoint origin(p * 100 + residue.x(), p * 100 + residue.y());
    const QPoint logicalOrigin(qRound(origin.x() / ratio), qRound(origin.y() / ratio));
    QWindow* handle = form->windowHandle();
    form->move(logicalOrigin - (handle->position() - handle->framePosition())); // moves the frame
    if (!QTest::qWaitFor([&] { return handle->position() == logicalOrigin; }))
        qFatal("the window did not move");
    return origin;
}

} // namespace device_pixels
