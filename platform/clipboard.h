// The system clipboard, plain text only.
#pragma once

#include <QString>

namespace tavrel::platform {

// Clear, then set plain text. A text equal to what this program still owns in the
// clipboard is not written again: the clipboard's content is the same either way,
// and the pointer-move path stays cheap. A refused clipboard is ignored.
void setClipboardText(const QString& text);

} // namespace tavrel::platform
