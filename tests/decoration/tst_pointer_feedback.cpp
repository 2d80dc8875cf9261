// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"
#include "form_surface.h"

#include <optional>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {

// A bare point of the form, clear of every control.
constexpr QPoint bareForm(30, 150);

// Where a named place lies in the window: "form" is bare form surface,
// "shape" the blue rectangle, any other name a control (at its centre, or
// at a corner that no other control covers).
std::optional<QPoint> placeOf(FormFixture &fixture, const QString &name)
{
    // "form" and "shape" are looked up through fixture.at with fixed points, so they land on the
    // same spot each run. Control names go through findChild, which searches the whole form by
    // object name.
    Form1 &form = fixture.form;
    if (name == "form")
        return fixture.at(form.surface(), bareForm);
    if (name == "shape")
        return fixture.at(form.Shape1(), {100, 60});
    QWidget *control = form.findChild<QWidget *>(name);
    // A name that matches nothing gives no point. play then fails the test with that name in the
    // message.
    if (!control)
        return std::nullopt;
    // These controls get a point 5 px in from the left and 6 px up from the bottom, not their
    // centre. For a control 40 px high that is (5, 34).
    if (qobject_cast<QGroupBox *>(control) || control == form.Label1() || control == form.Label2())
        return fixture.at(control, {5, control->height() - 6});
    return fixture.at(control);
}

// One step of the pointer over a named place.
struct PointerStep
{
    // Press and Release are separate actions so that a path can press in one place, move, and
    // release in another. Click and DoubleClick press and release at one point.
    enum class Action
    {
        Move,
        Press,
        Release,
        Click,
        DoubleClick,
    };
    Action action;
    QString place;
    // Move ignores the button. The click and doubleClick helpers always use the left button.
    Qt::MouseButton button = Qt::LeftButton;
};
using PointerPath = QList<PointerStep>;

// The braced returns rely on the member order action, place, button.
PointerStep move(const QString &place)
{
    return {PointerStep::Action::Move, place};
}

PointerStep press(const QString &place, Qt::MouseButton button = Qt::LeftButton)
{
    return {PointerStep::Action::Press, place, button};
}

PointerStep release(const QString &place, Qt::MouseButton button = Qt::LeftButton)
{
    return {PointerStep::Action::Release, place, button};
}

PointerStep click(const QString &place)
{
    return {PointerStep::Action::Click, place};
}

PointerStep doubleClick(const QString &place)
{
    return {PointerStep::Action::DoubleClick, place};
}

// Plays the steps through the window, so the widget under the point is
// chosen as a real pointer would choose it.
void play(FormFixture &fixture, const PointerPath &path)
{
    // Every event goes to the window, not to a widget, so Qt picks the receiver from the point,
    // including any grab by a pressed widget.
    QWindow *window = fixture.window();
    // The pointer comes in from the menu bar, wherever an earlier case left it.
    QTest::mouseMove(window, {fixture.form.width() - 5, fixture.form.menuBar()->height() / 2});
    for (const PointerStep &step : path) {
        // Each place is looked up just before its own step, not all at once before the path
        // starts.
        const std::optional<QPoint> place = placeOf(fixture, step.place);
        // A failed QVERIFY2 returns only from play. The test is already marked failed, but
        // scenarios still runs its comparisons afterwards.
        QVERIFY2(place, qPrintable("no place named " + step.place));
        const QPoint where = *place;
        switch (step.action) {
        case PointerStep::Action::Move:
            QTest::mouseMove(window, where);
            break;
        case PointerStep::Action::Press:
            QTest::mousePress(window, step.button, {}, where);
            break;
        case PointerStep::Action::Release:
            QTest::mouseRelease(window, step.button, {}, where);
            break;
        case PointerStep::Action::Click:
            QTest::mouseClick(window, step.button, {}, where);
            break;
        case PointerStep::Action::DoubleClick:
            QTest::mouseDClick(window, step.button, {}, where);
            break;
        }
    }
}

// Only the Base role is checked, and only for pure red. Any other shade, or red set on another
// role, counts as not red.
bool isRed(QListWidget *list)
{
    return list->palette().color(QPalette::Base) == QColor(0xFF, 0, 0);
}

} // namespace

// The metatype declaration lets addColumn and QFETCH carry a PointerPath.
Q_DECLARE_METATYPE(PointerPath)

class TestPointerFeedback : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data();
    void scenarios();
    void pressOnListSelectsTheItem();
    void paintingListRedTwiceChangesNothing();
};

// Each row gives whether the cover Label4 starts visible, a path, and the expected visibility of
// Label3, then of Label4, then whether List1 is red.
void TestPointerFeedback::scenarios_data()
{
    QTest::addColumn<bool>("coverShownFirst");
    QTest::addColumn<PointerPath>("path");
    QTest::addColumn<bool>("introVisible");
    QTest::addColumn<bool>("coverVisible");
    QTest::addColumn<bool>("listRed");

    // List1, Label3 and Label4 are left out of this list on purpose: the pointer changes something
    // over each of them, and each has its own rows.
    const QStringList everyControl = {"Text1", "Text2",  "Text3",  "Text4",  "Command1", "Command2",
                                      "List2", "Frame1", "Frame2", "Label1", "Label2"};
    // The loop builds 11 moves, and 11 × 3 buttons × press and release, which is 66 steps.
    PointerPath movesOnly;
    PointerPath pressesOnly;
    for (const QString &name : everyControl) {
        movesOnly << move(name);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            pressesOnly << press(name, button) << release(name, button);
    }
    QTest::newRow("moves over controls change nothing")
        << false << movesOnly << true << false << false;
    QTest::newRow("any button on controls changes nothing")
        << false << pressesOnly << true << false << false;
    QTest::newRow("move over List1 changes nothing")
        << false << PointerPath{move("List1")} << true << false << false;
    // A single move onto bare form hides Label3 and shows the cover.
    QTest::newRow("move over the form")
        << false << PointerPath{move("form")} << false << true << false;
    QTest::newRow("landing on Label3 leaves the cover")
        << false << PointerPath{move("Text1"), move("Label3")} << false << false << false;
    // Once Label3 is gone, the shape counts as form surface and brings the cover back.
    QTest::newRow("the shape is form surface")
        << false << PointerPath{move("Label3"), move("shape")} << false << true << false;
    QTest::newRow("Command2 hides the cover, the form shows it again")
        << false << PointerPath{move("form"), click("Command2")} << false << false << false;
    QTest::newRow("back onto the form after Command2")
        << false << PointerPath{move("form"), click("Command2"), move("form")} << false << true
        << false;
    QTest::newRow("Command1 hides the cover")
        << true << PointerPath{move("Text2"), click("Command1")} << true << false << false;
    QTest::newRow("release on the form, right button")
        << false << PointerPath{press("form", Qt::RightButton), release("form", Qt::RightButton)}
        << false << true << false;
    // While a button is held, moves and the release go to the widget that was pressed. The
    // expectations in the rows from here on follow from that.
    QTest::newRow("press on the form, released on Label4")
        << true << PointerPath{press("form"), move("Label4"), release("Label4")} << false << true
        << false;
    QTest::newRow("press on the form, released on List1")
        << false << PointerPath{press("form"), move("List1"), release("List1")} << false << true
        << false;
    QTest::newRow("press on List1, released on the form")
        << false << PointerPath{press("List1"), move("form"), release("form")} << true << false
        << true;
    QTest::newRow("press on Text1, dragged over the form")
        << false << PointerPath{press("Text1"), move("form"), move("shape"), release("form")}
        << true << false << false;
    QTest::newRow("release on Label4")
        << true << PointerPath{press("Label4", Qt::RightButton), release("Label4", Qt::RightButton)}
        << true << true << false;
    QTest::newRow("any button on List1")
        << false
        << PointerPath{press("List1", Qt::MiddleButton), release("List1", Qt::MiddleButton)} << true
        << false << true;
    QTest::newRow("double click on List1")
        << false << PointerPath{doubleClick("List1")} << true << false << true;
    // Once hidden, Label3 stays hidden through both buttons and every later return to the form.
    QTest::newRow("Label3 never comes back")
        << false
        << PointerPath{move("Label3"), click("Command1"), click("Command2"), move("form"),
                       click("Command2")}
        << false << false << false;
}

void TestPointerFeedback::scenarios()
{
    QFETCH(bool, coverShownFirst);
    QFETCH(PointerPath, path);
    QFETCH(bool, introVisible);
    QFETCH(bool, coverVisible);
    QFETCH(bool, listRed);

    // Each row gets a fresh fixture, so no state carries from one row into the next.
    FormFixture fixture;
    Form1 &form = fixture.form;
    form.Label4()->setVisible(coverShownFirst);

    play(fixture, path);

    QCOMPARE(form.Label3()->isVisible(), introVisible);
    QCOMPARE(form.Label4()->isVisible(), coverVisible);
    QCOMPARE(isRed(form.List1()), listRed);
}

// visualItemRect is in viewport coordinates, so the point is taken on the viewport. The test needs
// List1 to have at least three items.
void TestPointerFeedback::pressOnListSelectsTheItem()
{
    FormFixture fixture;
    QListWidget *list = fixture.form.List1();
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {},
                      fixture.at(list->viewport(), third.center()));
    QVERIFY(isRed(list));
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(list->item(2)->isSelected());
}

// A second paint in red must leave both the pixels and the palette just as the first one left
// them.
void TestPointerFeedback::paintingListRedTwiceChangesNothing()
{
    FormFixture fixture;
    play(fixture, {click("List1")});
    const QImage once = fixture.form.List1()->grab().toImage();
    const QPalette palette = fixture.form.List1()->palette();
    play(fixture, {click("List1")});
    QCOMPARE(fixture.form.List1()->grab().toImage(), once);
    QCOMPARE(fixture.form.List1()->palette(), palette);
    // Black letters on the red face stay readable.
    QCOMPARE(palette.color(QPalette::Text), QColor(Qt::black));
}

QTEST_MAIN(TestPointerFeedback)
#include "tst_pointer_feedback.moc"
