// The base-text box's validate when it yields and the pointer goes on meanwhile: what the
// controls of a plain window receive, and in which order, when the press that moved the
// focus out of the box is followed during the validation by a release, moves and further
// clicks, all through the window as the window system delivers them.
#include "platform/text_boxes.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

using tavrel::platform::TextBox;

namespace {

// Writes down the mouse events that the watched controls receive, by their names; of the
// moves only those with a button down.
class EventLog : public QObject {
public:
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const char* kind = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            kind = "press";
            break;
        case QEvent::MouseButtonRelease:
            kind = "release";
            break;
        case QEvent::MouseButtonDblClick:
            kind = "double click";
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                return false;
            kind = "drag";
            break;
        default:
            return false;
        }
        entries << watched->objectName() + ' ' + kind;
        return false;
    }
};

} // namespace

enum class Then { QuickRelease, Drag, ClickOnB, DoubleClick, BackIntoBoxAndOut, Hidden };

class PointerHoldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void afterAPress_data();
    void afterAPress();
    void afterTab();

private:
    QPoint middle(const QWidget* w) const { return w->mapTo(window_.get(), w->rect().center()); }
    QWindow* handle() const { return window_->windowHandle(); }

    std::unique_ptr<QWidget> window_;
    TextBox* box_ = nullptr;
    QPushButton* a_ = nullptr;
    QPushButton* b_ = nullptr;
    EventLog log_;
    std::function<void()> duringValidation_; // runs at the validation's sixth yield, once
};

void PointerHoldTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 120);
    box_ = new TextBox(window_.get());
    box_->setObjectName("box");
    box_->setGeometry(10, 10, 120, 24);
    a_ = new QPushButton(QStringLiteral("A"), window_.get());
    a_->setObjectName("a");
    a_->setGeometry(10, 60, 80, 30);
    b_ = new QPushButton(QStringLiteral("B"), window_.get());
    b_->setObjectName("b");
    b_->setGeometry(150, 60, 80, 30);
    for (QWidget* w : QList<QWidget*>{box_, a_, b_})
        w->installEventFilter(&log_);
    for (QPushButton* button : {a_, b_})
        connect(button, &QPushButton::clicked, this,
                [this, button] { log_.entries << button->objectName() + " clicked"; });
    connect(box_, &TextBox::validate, this, [this](bool&) {
        log_.entries << "validation begins";
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            if (i == 5 && duringValidation_)
                std::exchange(duringValidation_, nullptr)();
        }
        log_.entries << "validation ends";
    });
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    box_->setFocus(Qt::TabFocusReason);
    log_.entries.clear();
}

void PointerHoldTest::cleanup()
{
    window_.reset();
    duringValidation_ = nullptr;
}

void PointerHoldTest::afterAPress_data()
{
    QTest::addColumn<Then>("then");
    QTest::addColumn<QStringList>("expected");
    const QStringList validation{"validation begins", "validation ends"};
    const QStringList clickA{"a press", "a release", "a clicked"};
    QTest::newRow("a quick release") << Then::QuickRelease << validation + clickA;
    QTest::newRow("dragged with the button down, then released")
        << Then::Drag << validation + QStringList{"a press", "a drag", "a release", "a clicked"};
    QTest::newRow("released, then a click on another control")
        << Then::ClickOnB << validation + clickA + QStringList{"b press", "b release", "b clicked"};
    QTest::newRow("released, then a double click")
        << Then::DoubleClick
        << validation + clickA + clickA + QStringList{"a double click", "a release", "a clicked"};
    // The replayed click into the box and out of it again validates again, and what came
    // after it waits for that validation in turn.
    QTest::newRow("released, then into the box and out to another control")
        << Then::BackIntoBoxAndOut
        << validation + clickA + QStringList{"box press", "box release"} + validation
               + QStringList{"b press", "b release", "b clicked"};
    QTest::newRow("released, then the window hidden") << Then::Hidden << validation + QStringList{"a press"};
}

void PointerHoldTest::afterAPress()
{
    QFETCH(Then, then);
    QFETCH(QStringList, expected);
    QWindow* window = handle();
    const QPoint a = middle(a_);
    duringValidation_ = [&] {
        switch (then) {
        case Then::QuickRelease:
            QTest::mouseRelease(window, Qt::LeftButton, {}, a);
            break;
        case Then::Drag:
            QTest::mouseMove(window, a + QPoint(6, 3));
            QTest::mouseRelease(window, Qt::LeftButton, {}, a + QPoint(6, 3));
            break;
        case Then::ClickOnB:
            QTest::mouseRelease(window, Qt::LeftButton, {}, a);
            QTest::mouseMove(window, middle(b_));
            QTest::mouseClick(window, Qt::LeftButton, {}, middle(b_));
            break;
        case Then::DoubleClick:
            QTest::mouseRelease(window, Qt::LeftButton, {}, a);
            QTest::mouseDClick(window, Qt::LeftButton, {}, a);
            break;
        case Then::BackIntoBoxAndOut:
            QTest::mouseRelease(window, Qt::LeftButton, {}, a);
            QTest::mouseClick(window, Qt::LeftButton, {}, middle(box_));
            QTest::mouseClick(window, Qt::LeftButton, {}, middle(b_));
            break;
        case Then::Hidden:
            QTest::mouseRelease(window, Qt::LeftButton, {}, a);
            window_->hide();
            break;
        }
    };
    QTest::mousePress(window, Qt::LeftButton, {}, a);
    QVERIFY(!duringValidation_);
    QTest::qWait(20); // the held events come back through the event loop
    QCOMPARE(log_.entries, expected);
    if (then == Then::Hidden)
        return;
    QVERIFY(!a_->isDown());
    // Nothing is held any more: the next click is handled at once.
    log_.entries.clear();
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(b_));
    QCOMPARE(log_.entries, (QStringList{"b press", "b release", "b clicked"}));
}

void PointerHoldTest::afterTab()
{
    // A click during a validation that no press started is handled during it, at once.
    QWindow* window = handle();
    duringValidation_ = [&] { QTest::mouseClick(window, Qt::LeftButton, {}, middle(a_)); };
    QTest::keyClick(window, Qt::Key_Tab);
    QVERIFY(!duringValidation_);
    QCOMPARE(log_.entries,
             (QStringList{"validation begins", "a press", "a release", "a clicked", "validation ends"}));
}

QTEST_MAIN(PointerHoldTest)
#include "tst_pointer_hold.moc"
