#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavrel::platform {

void setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    if (clipboard->ownsClipboard() && clipboard->text() == text)
        return;
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace tavrel::platform
