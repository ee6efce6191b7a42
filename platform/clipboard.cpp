#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <optional>

namespace tavrel::platform {

namespace {

// The text this program last put into the clipboard, for as long as nothing has changed
// the clipboard since. Asking the clipboard for its text costs a round trip to the
// X server on every move; any change, ours or another program's, forgets the text.
struct OwnText {
    QPointer<QClipboard> clipboard;
    std::optional<QString> text;
};

OwnText& own()
{
    static OwnText text;
    return text;
}

OwnText& ownTextOf(QClipboard* clipboard)
{
    OwnText& o = own();
    if (o.clipboard != clipboard) {
        o.clipboard = clipboard;
        o.text.reset();
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { own().text.reset(); });
    }
    return o;
}

} // namespace

void setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    OwnText& last = ownTextOf(clipboard);
    if (last.text == text && clipboard->ownsClipboard())
        return;
    // Setting the text replaces the clipboard's whole content, every earlier format
    // included: the clearing and the setting in one change of ownership.
    clipboard->setText(text);
    last.text = text;
}

} // namespace tavrel::platform
