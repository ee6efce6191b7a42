// The window shell: fixed client size, outer height in twips, minimising, key preview.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

namespace tavrel::platform {

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedSingle, FixedDialog };

    // Client area in twips; a fixed border the user cannot drag.
    Form(int clientWidthTwips, int clientHeightTwips, Border border, QWidget* parent = nullptr);

    // The whole window, title bar and borders included. Without a window manager the
    // frame is the client area itself.
    int outerHeightTwips() const;
    void setOuterHeightTwips(int twips);

    void minimize();

    // Turned off, the window asks for no task-bar button: on X11 the skip-taskbar state,
    // which the window manager reads when the window is mapped. Set it before show().
    void setShowInTaskbar(bool on) { showInTaskbar_ = on; }
    bool showInTaskbar() const { return showInTaskbar_; }

    // With key preview on, the handler sees each key pressed in any control of the window
    // before that control does; the control still receives it.
    void setKeyPreview(std::function<void(std::int16_t& keyAscii)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(std::int16_t&)> keyPreview_;
    bool showInTaskbar_ = true;
};

} // namespace tavrel::platform
