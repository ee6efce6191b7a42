// Writes the programs' icon into a hicolor tree at build time, from the same picture the
// windows show, so the desktop's icon and the window's never drift apart.
#include "platform/cursors.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <hicolor directory>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QImage picture = tavrel::platform::iconPicture();
    for (const int size : {32, 64}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        // Whole-pixel scaling keeps the small picture's edges sharp.
        const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(dir) || !scaled.save(dir + QStringLiteral("/tavrel.png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
