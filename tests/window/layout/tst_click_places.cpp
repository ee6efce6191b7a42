// Option buttons and check boxes take a click anywhere in their design place, as the
// desktop's do: the classic indicator and caption leave much of each place empty, and a
// click by its right edge, past the caption, still counts.
#include "compact/main_form.h"
#include "full/main_form.h"
#include "../window_support.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace window_support;

class ClickPlaces : public QObject {
    Q_OBJECT
private slots:
    void rightEdgeTakesTheClick_data();
    void rightEdgeTakesTheClick();
};

void ClickPlaces::rightEdgeTakesTheClick_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("index");
    auto rows = [](const QString& window, QWidget& form) {
        const auto buttons = form.findChildren<QAbstractButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (qobject_cast<QCheckBox*>(buttons[i]) || qobject_cast<QRadioButton*>(buttons[i]))
                QTest::addRow("%s %s", qPrintable(window), qPrintable(buttons[i]->text())) << window << i;
    };
    rows("tavrel", *openWindow<tavrel::full::MainForm>(true));
    rows("tavrelet", *openWindow<tavrel::compact::MainForm>(true));
}

void ClickPlaces::rightEdgeTakesTheClick()
{
    QFETCH(QString, window);
    QFETCH(int, index);
    std::unique_ptr<QWidget> form;
    if (window == "tavrel")
        form = openWindow<tavrel::full::MainForm>(true);
    else
        form = openWindow<tavrel::compact::MainForm>(true);
    QAbstractButton* button = form->findChildren<QAbstractButton*>()[index];
    const QPoint pastCaption(button->width() - 2, button->height() / 2);
    const bool wasChecked = button->isChecked();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, pastCaption);
    QCOMPARE(clicks.count(), 1);
    // A click on a selected option button keeps it selected; a check box changes.
    QCOMPARE(button->isChecked(), qobject_cast<QRadioButton*>(button) ? true : !wasChecked);
}

QTEST_MAIN(ClickPlaces)
#include "tst_click_places.moc"
