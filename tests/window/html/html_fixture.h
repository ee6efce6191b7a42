// What the HTML text tests share: a real MainForm on the screen, the HTML text expected of
// a base text, and a way to act in the middle of a generation.
#pragma once

#include "colour/gradation.h"
#include "full/main_form.h"
#include "../window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <functional>
#include <memory>

namespace html_fixture {

using window_support::clipboardText;
using window_support::kUntouched;
using window_support::pressPointer;
using window_support::releasePointer;

using tavrel::ColorValue;
using tavrel::full::MainForm;

inline const QString kDesignText = QStringLiteral("***   Tavrel by Quibna   ***");

// The window as the program opens it (start-up run), or in its design state.
inline std::unique_ptr<MainForm> openForm(bool runLoad = true) { return window_support::openWindow<MainForm>(runLoad); }

// A text's characters, one per element, the way the test spells them.
inline QStringList asciiCharacters(const QString& text)
{
    QStringList out;
    for (const QChar c : text)
        out << QString(c);
    return out;
}

// The colours the pattern's row gives n characters, from the window's swatches.
inline QList<ColorValue> expectedColours(const MainForm& f, int pattern, int n)
{
    const auto& grad = f.controls().grad;
    const tavrel::HtmlColourSteps steps(grad[32 * pattern]->backColor(), grad[32 * pattern + 31]->backColor(), n);
    QList<ColorValue> out;
    for (int i = 0; i < n; ++i)
        out << *steps.colourAt(std::int16_t(pattern), i);
    return out;
}

inline QString element(ColorValue colour, const QString& character)
{
    return QString::fromStdString(tavrel::htmlFontElement(colour, character.toStdString()));
}

inline QString expectedHtml(const MainForm& f, int pattern, const QStringList& characters)
{
    const QList<ColorValue> colours = expectedColours(f, pattern, int(characters.size()));
    QString out;
    for (int i = 0; i < characters.size(); ++i)
        out += element(colours[i], characters[i]);
    return out;
}

inline QList<ColorValue> previewColours(const MainForm& f)
{
    const auto* view = f.htmlControls.View;
    QList<ColorValue> out;
    for (int i = 0; i < view->characterCount(); ++i)
        out << view->colourAt(i);
    return out;
}

inline QString hex(ColorValue c)
{
    return QStringLiteral("%1").arg(quint32(c), 6, 16, QLatin1Char('0')).toUpper();
}

inline QStringList hexes(const QList<ColorValue>& colours)
{
    QStringList out;
    for (const ColorValue c : colours)
        out << hex(c);
    return out;
}

// Runs an action during yield k (counted from 0) of the generation that starts next.
// Each yield handles the posted calls that were waiting when it began, so a chain of
// k re-posts reaches yield k.
class AtYield : public QObject {
public:
    AtYield(int k, std::function<void()> action) : left_(k), action_(std::move(action)) { post(); }
    bool done() const { return done_; }

private:
    void post()
    {
        QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection);
    }
    void step()
    {
        if (left_-- > 0) {
            post();
            return;
        }
        done_ = true;
        action_();
    }
    int left_;
    std::function<void()> action_;
    bool done_ = false;
};

} // namespace html_fixture
