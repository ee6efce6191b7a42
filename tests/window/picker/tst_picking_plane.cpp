// The picking plane on the real window: base planes and level, the pick that follows the
// pointer, lock and unlock, drags beyond the edge, and the palettes a pick produces.
#include "form_fixture.h"

#include "planes/base_planes.h"

#include <QStyle>
#include <QStyleOptionSlider>

using namespace fixture;
using tavrel::platform::Label;

namespace {

// Base plane i with its fixed channel at 255 - level.
QImage expectedPlane(int plane, int level)
{
    // Fully painted below, so the uninitialised buffer never shows. Example: plane 0 at level 100
    // has red fixed at 155, green equal to x and blue equal to y, so pixel (10, 200) is (155, 10,
    // 200).
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A higher level darkens the fixed channel: level 0 gives 255, level 255 gives 0. The
            // two free channels do not depend on the level.
            const int fixed = 255 - level;
            const QRgb c = plane == 0 ? qRgb(fixed, x, y) : plane == 1 ? qRgb(x, fixed, y) : qRgb(x, y, fixed);
            image.setPixel(x, y, c);
        }
    return image;
}

// The first pixel where two planes differ, for a readable failure.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes come first because the loops below run over the expected size and would read outside a
    // smaller image.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    // The mask drops the top byte, so a grab of the screen and an image built here compare by
    // colour alone, whatever alpha their formats report.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(describe(tavrel::platform::fromRgb(actual.pixel(x, y))))
                    .arg(describe(tavrel::platform::fromRgb(expected.pixel(x, y))));
    // An empty text means the planes are equal; callers compare with QString(), so a mismatch puts
    // the pixel and both colours into the failure message.
    return QString();
}

// Goes through a real click on the thumbnail, so the base plane, caption, marker and image change
// the way they do for a user.
void selectPlane(MainForm& f, int plane) { QTest::mouseClick(f.controls().dumyimage[plane], Qt::LeftButton); }

// What the user's scroll changes come to: a new value, reported once.
void setLevel(MainForm& f, int level) { f.controls().HScroll1->setValue(level); }

// A snapshot of what a pick writes outside the palette. Two snapshots compare field by field,
// which lets a test claim that a run of moves changed nothing, the clipboard included.
struct Shown {
    QString sel, nega, rgb, p1, clip;
    bool operator==(const Shown&) const = default;
};

Shown shown(MainForm& f)
{
    const auto& c = f.controls();
    return {describe(c.SelColor->backColor()), describe(c.Nega->backColor()), c.RGBlabel->caption(),
            c.p1->caption(), clipboardText()};
}

// Reads a run of group() cells. The palette lies there in rows of 16: approximations from 0, 32,
// 48 and 64, the negative's row from 16, linear steps from 80 and phased steps from 96.
QList<ColorValue> swatches(MainForm& f, int first, int count)
{
    QList<ColorValue> out;
    for (int i = first; i < first + count; ++i)
        out << f.controls().group[i]->backColor();
    return out;
}

// Turns colours into text so that a failed list comparison prints readable values rather than bare
// numbers.
QStringList described(const QList<ColorValue>& colours)
{
    QStringList out;
    for (ColorValue c : colours)
        out << describe(c);
    return out;
}

} // namespace

// Each test opens its own form, so no lock, level or base plane carries over from one test or data
// row to the next.
class TestPickingPlane : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheRedPlane();
    // Qt Test pairs a test with its rows by the _data suffix, so the two names must change
    // together.
    void pickedPixel_data();
    void pickedPixel();
    void planeAtLevel_data();
    void planeAtLevel();
    void thumbnailKeepsTheLevel_data();
    void thumbnailKeepsTheLevel();
    void levelFollowsValueChangesNotTheDrag();
    void lockAndUnlock();
    void clickBeforeAnyMove();
    void dragBeyondTheEdge();
    void workedPalettes_data();
    void workedPalettes();
};

void TestPickingPlane::startUpShowsTheRedPlane()
{
    auto f = openForm();
    const auto& c = f->controls();
    // At level 0 the fixed channel is full, so the plane runs from pure red at (0, 0) to white at
    // (255, 255).
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, 0)), QString());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(firstDifference(c.dumyimage[i]->picture(), expectedPlane(i, 0)), QString());
    QCOMPARE(c.HScroll1->value(), 0);
    QCOMPARE(c.Label1->x(), 40); // design place until the first thumbnail click
    QCOMPARE(c.Label2->caption(), QStringLiteral("Red level"));
    QCOMPARE(describe(c.SelColor->backColor()), describe(0));
    QCOMPARE(c.RGBlabel->caption(), QStringLiteral("0,0,0"));
    QCOMPARE(clipboardText(), kUntouched); // start-up copies nothing
}

void TestPickingPlane::pickedPixel_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("level");
    // Positions are fractional so that a row can place the pointer between two logical pixels.
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<ColorValue>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("code");

    // Worked through: red is 255 - 100 = 155, green is x = 10 and blue is y = 200, which as hex
    // pairs is 9B, 0A, C8. The code pads each channel to two digits; 10 must not become a lone A.
    QTest::newRow("red plane at 100") << 0 << 100 << QPointF(10, 200) << rgb(155, 10, 200) << "155,10,200"
                                      << "9B0AC8";
    // Level 255 is the other end of the range: the fixed blue falls to 0, and x = 255 alone gives
    // pure red.
    QTest::newRow("blue plane at 255") << 2 << 255 << QPointF(255, 0) << rgb(255, 0, 0) << "255,0,0" << "FF0000";
    QTest::newRow("green plane at 0, corner") << 1 << 0 << QPointF(0, 0) << rgb(0, 255, 0) << "0,255,0"
                                              << "00FF00";
    // On the green plane x feeds red and y feeds blue. Three different values make a swapped
    // channel visible, which the corner rows cannot always do.
    QTest::newRow("green plane at 100") << 1 << 100 << QPointF(37, 64) << rgb(37, 155, 64) << "37,155,64"
                                        << "259B40";
    QTest::newRow("white corner") << 2 << 0 << QPointF(255, 255) << rgb(255, 255, 255) << "255,255,255"
                                  << "FFFFFF";
    // A position between logical pixels (a dense screen) lies on the pixel it is in.
    QTest::newRow("between pixels") << 0 << 100 << QPointF(10.75, 200.5) << rgb(155, 10, 200) << "155,10,200"
                                    << "9B0AC8";
}

void TestPickingPlane::pickedPixel()
{
    QFETCH(int, plane);
    QFETCH(int, level);
    QFETCH(QPointF, pos);
    QFETCH(ColorValue, colour);
    QFETCH(QString, caption);
    QFETCH(QString, code);
    auto f = openForm();
    const auto& c = f->controls();
    // The level is set before the plane here, while planeAtLevel takes the opposite order; both
    // must lead to the same plane. The pointer moves last, so the pick reads the finished image.
    setLevel(*f, level);
    selectPlane(*f, plane);
    movePointer(c.tavrel, pos);
    QCOMPARE(describe(c.SelColor->backColor()), describe(colour));
    // XOR with 0xFFFFFF turns each channel v into 255 - v: (155, 10, 200) gives (100, 245, 55).
    QCOMPARE(describe(c.Nega->backColor()), describe(colour ^ 0xFFFFFF));
    QCOMPARE(c.RGBlabel->caption(), caption);
    QCOMPARE(clipboardText(), code);
    QCOMPARE(c.p1->caption(), code);
    QCOMPARE(describe(c.p1->backColor()), describe(colour));
    // The code on p1 is written in the negative of the colour behind it.
    QCOMPARE(describe(c.p1->foreColor()), describe(colour ^ 0xFFFFFF));
}

void TestPickingPlane::planeAtLevel_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<QList<int>>("levels"); // set in this order; the last one shows

    // With no levels listed, the thumbnail click alone has to draw the plane.
    QTest::newRow("red plane, 0 after a thumbnail click") << 0 << QList<int>{};
    QTest::newRow("green plane, 0 after a thumbnail click") << 1 << QList<int>{};
    QTest::newRow("blue plane, 0 after a thumbnail click") << 2 << QList<int>{};
    QTest::newRow("red plane at 100") << 0 << QList<int>{100};
    QTest::newRow("green plane at 1") << 1 << QList<int>{1};
    QTest::newRow("blue plane at 255") << 2 << QList<int>{255};
    // Each level starts from the pristine plane: nothing accumulates.
    QTest::newRow("red plane, 100 then back to 0") << 0 << QList<int>{100, 0};
    // Ending on 0 after two other levels would expose a plane derived from the previous image
    // instead of from its holder.
    QTest::newRow("green plane, 37, 200, 0") << 1 << QList<int>{37, 200, 0};
    QTest::newRow("blue plane, 255 then 128") << 2 << QList<int>{255, 128};
}

void TestPickingPlane::planeAtLevel()
{
    QFETCH(int, plane);
    QFETCH(QList<int>, levels);
    auto f = openForm();
    const auto& c = f->controls();
    selectPlane(*f, plane);
    for (int level : levels)
        setLevel(*f, level);
    // last() must not be called on an empty list; without levels the bar stands at its initial 0.
    const QImage expected = expectedPlane(plane, levels.isEmpty() ? 0 : levels.last());
    QCOMPARE(firstDifference(c.tavrel->image(), expected), QString());
    // The screen shows the image pixel for pixel.
    QCOMPARE(firstDifference(c.tavrel->grab().toImage(), expected), QString());
    // The holders stay pristine.
    QCOMPARE(firstDifference(c.dumyPic[plane]->image(), expectedPlane(plane, 0)), QString());
}

void TestPickingPlane::thumbnailKeepsTheLevel_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("marker");

    // The markers are 88 pixels apart, and each is 8 more than the left edge of its thumbnail,
    // which the test checks separately.
    QTest::newRow("thumbnail 0") << 0 << "Red lebel" << 32;
    QTest::newRow("thumbnail 1") << 1 << "Green lebel" << 120;
    QTest::newRow("thumbnail 2") << 2 << "Blue lebel" << 208;
}

void TestPickingPlane::thumbnailKeepsTheLevel()
{
    QFETCH(int, plane);
    QFETCH(QString, caption);
    QFETCH(int, marker);
    auto f = openForm();
    const auto& c = f->controls();
    // A level other than 0 is needed first: a click that reset the bar would go unnoticed at the
    // initial value.
    setLevel(*f, 100);
    selectPlane(*f, plane);
    QCOMPARE(c.HScroll1->value(), 100);
    QCOMPARE(f->picker().basePlane, plane);
    QCOMPARE(c.Label2->caption(), caption);
    QCOMPARE(c.Label1->x(), marker);
    QCOMPARE(c.Label1->y(), 288);
    // 8 pixels right of the thumbnail's left edge.
    QCOMPARE(c.Label1->x(), c.dumyimage[plane]->x() + 8);
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(plane, 100)), QString());
    // The level keeps the base plane in turn.
    setLevel(*f, 20);
    // The level change must redraw the plane chosen by the thumbnail, not fall back to plane 0, so
    // the base plane and the caption are checked again after it.
    QCOMPARE(f->picker().basePlane, plane);
    QCOMPARE(c.Label2->caption(), caption);
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(plane, 20)), QString());
}

// Keys and clicks on the scroll bar set the level at once; a thumb drag sets it when it ends.
void TestPickingPlane::levelFollowsValueChangesNotTheDrag()
{
    auto f = openForm();
    const auto& c = f->controls();
    auto* bar = c.HScroll1;
    // The keys below are sent to the window, which hands them to whichever control has the focus.
    bar->setFocus(Qt::TabFocusReason);
    // Right towards the maximum, Left back.
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, 1)), QString());
    // Right goes to 2 and Left back to 1, so the plane is checked after a decrease as well as
    // after an increase.
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QTest::keyClick(f->windowHandle(), Qt::Key_Left);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, 1)), QString());

    // The option is filled by hand because QScrollBar's own initStyleOption() is protected. Range,
    // steps and position must mirror the bar, or the style computes rectangles for another thumb.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    // The add-page area is the groove between the thumb and the arrow at the maximum end; a click
    // there moves by one page step, from 1 to 17.
    const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
    QCOMPARE(bar->value(), 17); // one large change
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, 17)), QString());

    // The page click moved the thumb, so the option needs the new value before the thumb's
    // rectangle is asked for; the old one would place the press wrongly.
    option.sliderPosition = option.sliderValue = bar->value();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    // Created only now, so that the count covers the drag and not the keys and the page click
    // before it.
    QSignalSpy changes(bar, &tavrel::platform::ScrollBar::change);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(40, 0));
    QTest::mouseMove(bar, thumb.center() + QPoint(60, 0));
    // Proves that the drag took hold. Without it, the absence of changes below could just mean
    // that the press missed the thumb.
    QVERIFY(bar->sliderPosition() > 17);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, 17)), QString());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(60, 0));
    // Two moves and a release come to a single change, sent on release.
    QCOMPARE(changes.size(), 1);
    QVERIFY(bar->value() > 17);
    // The value reached depends on the style's geometry, so the plane is compared with the bar's
    // own value rather than with a fixed number.
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(0, bar->value())), QString());
}

void TestPickingPlane::lockAndUnlock()
{
    auto f = openForm();
    const auto& c = f->controls();
    QCOMPARE(c.tavrel->toolTip(), QStringLiteral("Click to Lock"));
    movePointer(c.tavrel, QPointF(10, 200)); // (255, 10, 200)
    clickPointer(c.tavrel, QPointF(10, 200));
    // planeLocked is -1 when locked and 0 when following; tests elsewhere in this class rely on
    // the same pair.
    QCOMPARE(f->picker().planeLocked, -1);
    QCOMPARE(c.tavrel->toolTip(), QStringLiteral("Click to Unlock"));
    const Shown locked = shown(*f);
    QCOMPARE(locked.clip, QStringLiteral("FF0AC8"));
    const QList<ColorValue> palette = swatches(*f, 0, tavrel::kPaletteSize);

    // While locked, moves change nothing; the thumbnails and the level still work.
    movePointer(c.tavrel, QPointF(100, 100));
    movePointer(c.tavrel, QPointF(3, 250));
    QVERIFY(shown(*f) == locked);
    // The plane and the level change under the lock, so the pixel at (100, 100) becomes (100, 205,
    // 100). The next move would show that colour if it were followed.
    selectPlane(*f, 1);
    setLevel(*f, 50);
    movePointer(c.tavrel, QPointF(100, 100));
    QVERIFY(shown(*f) == locked);
    QCOMPARE(swatches(*f, 0, tavrel::kPaletteSize), palette);
    // The image itself did change, so the unchanged pick above is due to the lock and not to a
    // plane that stood still.
    QCOMPARE(firstDifference(c.tavrel->image(), expectedPlane(1, 50)), QString());

    // A swatch click copies its own code; the unlocking click copies the locked colour again.
    clickSwatch(c.grad[16]);
    const std::string gradCode = tavrel::hexColorText(tavrel::splitColor(c.grad[16]->backColor()), 0);
    QCOMPARE(clipboardText(), QString::fromStdString(gradCode));
    // The swatch's code has to differ from the locked one, or the check after the unlocking click
    // would pass even if that click copied nothing.
    QVERIFY(clipboardText() != locked.clip);
    clickPointer(c.tavrel, QPointF(100, 100));
    QCOMPARE(f->picker().planeLocked, 0);
    QCOMPARE(c.tavrel->toolTip(), QStringLiteral("Click to Lock"));
    // The click lands on (100, 205, 100), yet the copied code is that of the locked colour:
    // unlocking does not read the plane.
    QCOMPARE(clipboardText(), QStringLiteral("FF0AC8"));
    QCOMPARE(c.p1->caption(), QStringLiteral("FF0AC8"));
    QCOMPARE(describe(c.p1->backColor()), describe(rgb(255, 10, 200)));

    // Following again.
    movePointer(c.tavrel, QPointF(120, 100));
    // Level 50 leaves green at 255 - 50 = 205, with x = 120 as red and y = 100 as blue, hence
    // 78CD64.
    QCOMPARE(describe(c.SelColor->backColor()), describe(rgb(120, 205, 100)));
    QCOMPARE(clipboardText(), QStringLiteral("78CD64"));
}

// Nega still holds its system colour: the palette stops where the negative's powers begin.
// p1, the clipboard and the approximation rows are written; the click still locks.
void TestPickingPlane::clickBeforeAnyMove()
{
    auto f = openForm();
    const auto& c = f->controls();
    // The pointer reaches the plane with a button held since a press on the form beside it:
    // the form has those moves and the release, so the plane has handled none.
    pressPointer(f.get(), QPointF(3, 60));
    movePointer(c.tavrel, QPointF(50, 60));
    releasePointer(c.tavrel, QPointF(50, 60));
    QCOMPARE(clipboardText(), kUntouched);
    // The press belonged to the form, so letting go over the plane does not count as a click and
    // does not lock.
    QCOMPARE(f->picker().planeLocked, 0);
    clickPointer(c.tavrel, QPointF(50, 60));
    QCOMPARE(clipboardText(), QStringLiteral("000000")); // SelColor's design black
    QCOMPARE(c.p1->caption(), QStringLiteral("000000"));
    QCOMPARE(describe(c.p1->backColor()), describe(0));
    // A palette completed for black would hold greys from 0 to 255 in the linear row. White
    // throughout that row therefore shows that the run stopped before reaching it.
    const QStringList black = described(QList<ColorValue>(16, 0));
    const QStringList white = described(QList<ColorValue>(16, rgb(255, 255, 255)));
    for (int first : {0, 32, 48, 64})
        QCOMPARE(described(swatches(*f, first, 16)), black);
    for (int first : {16, 80, 96})
        QCOMPARE(described(swatches(*f, first, 16)), white);
    QCOMPARE(describe(c.Nega->backColor()), describe(tavrel::platform::kWindowBackground));
    // The lock must take effect even though the palette was left unfinished.
    QCOMPARE(f->picker().planeLocked, -1);
    QCOMPARE(c.tavrel->toolTip(), QStringLiteral("Click to Unlock"));

    // The program goes on: the next click unlocks and meets the same stop.
    clickPointer(c.tavrel, QPointF(50, 60));
    QCOMPARE(f->picker().planeLocked, 0);
    QCOMPARE(c.tavrel->toolTip(), QStringLiteral("Click to Lock"));
    // The pointer already stands at (50, 60), so it leaves the plane first to make its return a
    // real change of position.
    movePointer(f.get(), QPointF(3, 60));
    movePointer(c.tavrel, QPointF(50, 60));
    QCOMPARE(clipboardText(), QStringLiteral("FF323C"));
    // The last linear step is the full negative of (255, 50, 60). Its presence shows that the
    // palette now runs past the point where it stopped before.
    QCOMPARE(describe(c.group[95]->backColor()), describe(rgb(0, 205, 195)));
}

// While the button is held the plane keeps getting moves, also beyond its edges, where no
// pixel is read and the last colour stays.
void TestPickingPlane::dragBeyondTheEdge()
{
    auto f = openForm();
    const auto& c = f->controls();
    QSignalSpy moves(c.tavrel, &tavrel::platform::PictureBox::mouseMove);
    movePointer(c.tavrel, QPointF(100, 100));
    QCOMPARE(describe(c.SelColor->backColor()), describe(rgb(255, 100, 100)));
    pressPointer(c.tavrel, QPointF(100, 100));
    movePointer(c.tavrel, QPointF(120, 30)); // still inside
    QCOMPARE(describe(c.SelColor->backColor()), describe(rgb(255, 120, 30)));
    // Taken after the last move inside the plane; everything beyond the edge is measured against
    // this state.
    const Shown last = shown(*f);

    // Valid coordinates run from 0 to 255. The points leave by the right, the bottom and the left,
    // then far below, then with both coordinates negative.
    const QPoint beyond[] = {{300, 30}, {120, 270}, {-5, 30}, {120, 600}, {-30, -30}};
    for (QPoint p : beyond) {
        const int before = int(moves.size());
        movePointer(c.tavrel, p);
        // Exactly one move must arrive per step, since an unchanged display would prove nothing if
        // no move had reached the plane.
        QVERIFY2(moves.size() == before + 1, qPrintable(QStringLiteral("no move at %1, %2").arg(p.x()).arg(p.y())));
        // Arguments 2 and 3 carry x and y as they are, not clamped to the plane: (-5, 30) arrives
        // as -5 and 30.
        QCOMPARE(moves.last().at(2).toFloat(), float(p.x()));
        QCOMPARE(moves.last().at(3).toFloat(), float(p.y()));
        QVERIFY(shown(*f) == last);
    }
    // Back inside, still held: following again.
    movePointer(c.tavrel, QPointF(7, 9));
    QCOMPARE(describe(c.SelColor->backColor()), describe(rgb(255, 7, 9)));
    releasePointer(c.tavrel, QPointF(7, 9));
    // The excursion beyond the edge does not cancel the click; what counts is where the button
    // went down and where it came up.
    QCOMPARE(f->picker().planeLocked, -1); // pressed and released on the plane: a click
}

void TestPickingPlane::workedPalettes_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<ColorValue>>("expected"); // group(first) onwards

    const ColorValue black = rgb(0, 0, 0);
    const ColorValue white = rgb(255, 255, 255);
    QList<ColorValue> greysUp, greysDown;
    for (int i = 0; i < 16; ++i) {
        // Fifteen steps of 17 make exactly 255, so these sixteen greys reach both ends without
        // rounding.
        greysUp << rgb(17 * i, 17 * i, 17 * i);
        greysDown << rgb(255 - 17 * i, 255 - 17 * i, 255 - 17 * i);
    }

    // Black: the red plane at level 255, corner (0, 0).
    for (int first : {0, 32, 48, 64})
        QTest::addRow("black: approximation row %d", first) << 0 << 255 << QPoint(0, 0) << first
                                                            << QList<ColorValue>(16, black);
    QTest::newRow("black: negative row") << 0 << 255 << QPoint(0, 0) << 16 << QList<ColorValue>(16, white);
    // The linear row goes from the picked colour to its negative, all channels together; from
    // black that is every grey step up to white.
    QTest::newRow("black: linear steps") << 0 << 255 << QPoint(0, 0) << 80 << greysUp;
    // Channels move in turn, red, then green, then blue. Red takes 0, 1/5 and so on up to 5/5 of
    // the way; green and blue each start with the previous end colour repeated and then jump to
    // 2/5.
    QTest::newRow("black: phased steps")
        << 0 << 255 << QPoint(0, 0) << 96
        << QList<ColorValue>{rgb(0, 0, 0),       rgb(51, 0, 0),      rgb(102, 0, 0),     rgb(153, 0, 0),
                             rgb(204, 0, 0),     rgb(255, 0, 0),     rgb(255, 0, 0),     rgb(255, 102, 0),
                             rgb(255, 153, 0),   rgb(255, 204, 0),   rgb(255, 255, 0),   rgb(255, 255, 0),
                             rgb(255, 255, 102), rgb(255, 255, 153), rgb(255, 255, 204), rgb(255, 255, 255)};

    // White: any plane unlevelled, corner (255, 255).
    for (int first : {0, 32, 48, 64})
        QTest::addRow("white: approximation row %d", first) << 1 << 0 << QPoint(255, 255) << first
                                                            << QList<ColorValue>(16, white);
    QTest::newRow("white: negative row") << 1 << 0 << QPoint(255, 255) << 16 << QList<ColorValue>(16, black);
    QTest::newRow("white: linear steps") << 1 << 0 << QPoint(255, 255) << 80 << greysDown;
    // The mirror image of the black row: each channel falls from 255 to 0 in the same order, with
    // the same repeats and jumps.
    QTest::newRow("white: phased steps")
        << 1 << 0 << QPoint(255, 255) << 96
        << QList<ColorValue>{rgb(255, 255, 255), rgb(204, 255, 255), rgb(153, 255, 255), rgb(102, 255, 255),
                             rgb(51, 255, 255),  rgb(0, 255, 255),   rgb(0, 255, 255),   rgb(0, 153, 255),
                             rgb(0, 102, 255),   rgb(0, 51, 255),    rgb(0, 0, 255),     rgb(0, 0, 255),
                             rgb(0, 0, 153),     rgb(0, 0, 102),     rgb(0, 0, 51),      rgb(0, 0, 0)};

    // (200, 100, 50): the red plane at level 55, pixel (100, 50).
    const QPoint p(100, 50);
    QTest::newRow("200,100,50: group(0)") << 0 << 55 << p << 0 << QList<ColorValue>{rgb(243, 211, 184)};
    QTest::newRow("200,100,50: group(15)") << 0 << 55 << p << 15 << QList<ColorValue>{rgb(154, 37, 9)};
    QTest::newRow("200,100,50: group(16)") << 0 << 55 << p << 16 << QList<ColorValue>{rgb(161, 220, 239)};
    QTest::newRow("200,100,50: group(31)") << 0 << 55 << p << 31 << QList<ColorValue>{rgb(9, 86, 159)};
    // The three single-channel rows vary blue, green and red in that order. Their first cells take
    // 184, 211 and 243 from group(0) and keep the other two channels of (200, 100, 50).
    QTest::newRow("200,100,50: group(32)") << 0 << 55 << p << 32 << QList<ColorValue>{rgb(200, 100, 184)};
    QTest::newRow("200,100,50: group(48)") << 0 << 55 << p << 48 << QList<ColorValue>{rgb(200, 211, 50)};
    QTest::newRow("200,100,50: group(64)") << 0 << 55 << p << 64 << QList<ColorValue>{rgb(243, 100, 50)};
    QTest::newRow("200,100,50: group(80)") << 0 << 55 << p << 80 << QList<ColorValue>{rgb(200, 100, 50)};
    // Step 7 of 15 towards (55, 155, 205): red is 200 - 145 * 7 / 15 = 132.3, green 125.7 and blue
    // 122.3, rounded to the nearest whole number.
    QTest::newRow("200,100,50: group(87)") << 0 << 55 << p << 87 << QList<ColorValue>{rgb(132, 126, 122)};
    QTest::newRow("200,100,50: group(95)") << 0 << 55 << p << 95 << QList<ColorValue>{rgb(55, 155, 205)};
    // Red falls by 29 per fifth, from 200 to 55; green rises by 11, from 100 to 155; blue rises by
    // 31, from 50 to 205. The jump to 2/5 gives green 122 and blue 112.
    QTest::newRow("200,100,50: phased steps")
        << 0 << 55 << p << 96
        << QList<ColorValue>{rgb(200, 100, 50), rgb(171, 100, 50), rgb(142, 100, 50), rgb(113, 100, 50),
                             rgb(84, 100, 50),  rgb(55, 100, 50),  rgb(55, 100, 50),  rgb(55, 122, 50),
                             rgb(55, 133, 50),  rgb(55, 144, 50),  rgb(55, 155, 50),  rgb(55, 155, 50),
                             rgb(55, 155, 112), rgb(55, 155, 143), rgb(55, 155, 174), rgb(55, 155, 205)};
}

void TestPickingPlane::workedPalettes()
{
    QFETCH(int, plane);
    QFETCH(int, level);
    QFETCH(QPoint, pos);
    QFETCH(int, first);
    QFETCH(QList<ColorValue>, expected);
    auto f = openForm();
    selectPlane(*f, plane);
    setLevel(*f, level);
    // Start elsewhere, so that every swatch is written by the move under test.
    movePointer(f->controls().tavrel, QPointF(77, 177));
    movePointer(f->controls().tavrel, pos);
    // The row's length decides how many cells are read, so a row may check a single swatch or all
    // sixteen.
    QCOMPARE(described(swatches(*f, first, int(expected.size()))), described(expected));
    // What the screen shows, cell by cell.
    const QImage screen = f->grab().toImage();
    for (int i = 0; i < expected.size(); ++i) {
        auto* s = f->controls().group[first + i];
        // Samples a point inside the cell, away from its top-left corner. The logical position
        // indexes the grab directly, which holds when one logical pixel is one image pixel.
        const QRgb px = screen.pixel(s->mapTo(f.get(), QPoint(6, 8)));
        QCOMPARE(describe(tavrel::platform::fromRgb(px)), describe(expected[i]));
    }
}

QTEST_MAIN(TestPickingPlane)
#include "tst_picking_plane.moc"
