// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The event table with handlers of the test's own: which event reaches which
// handler, what the boxes receive from a key handler, and what happens to a
// handler's failures.

#include "error_messages.h"
#include "form_fixture.h"
#include "form_surface.h"
#include "graphical_button.h"
#include "message_box.h"
#include "message_box_watcher.h"
#include "runtime_error.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <stdexcept>

namespace {

// What the test's handlers were called for, in order.
QStringList calls;

enum class Failure
{
    None,
    ProgramError,
    StandardException,
    SomethingElse,
};
Failure failure = Failure::None;

void fail()
{
    switch (failure) {
    case Failure::None:
        return;
    case Failure::ProgramError:
        throw RuntimeError(RuntimeError::Kind::Overflow, QStringLiteral("Base"));
    case Failure::StandardException:
        throw std::runtime_error("guasto");
    case Failure::SomethingElse:
        throw 42;
    }
}

template <const char *name> void clicked(Form1 &)
{
    calls << QLatin1String(name);
    fail();
}

template <const char *name> runtime::Steps steps(Form1 &form)
{
    calls << QLatin1String(name);
    fail();
    co_await runtime::messageBox(&form, QLatin1String(name));
    calls << QLatin1String(name) + QLatin1String(" after its box");
}

// Upper-cases letters, drops "x", lets everything else through.
template <const char *name> void keyPressed(Form1 &, std::int16_t &KeyAscii)
{
    calls << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(KeyAscii);
    if (KeyAscii == 'x')
        KeyAscii = 0;
    else if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii = static_cast<std::int16_t>(KeyAscii - 'a' + 'A');
}

template <const char *name> void moused(Form1 &, std::int16_t, std::int16_t, float, float)
{
    calls << QLatin1String(name);
}

constexpr char command1[] = "Command1_Click", command2[] = "Command2_Click", copy[] = "copy_Click",
               text1[] = "text1_KeyPress", text2[] = "text2_KeyPress",
               formMove[] = "Form_MouseMove", formUp[] = "Form_MouseUp",
               label3Move[] = "Label3_MouseMOve", label4Up[] = "Label4_MouseUp",
               list1Down[] = "List1_MouseDown";

const EventTable::Handlers recording = {
    .Command1_Click = clicked<command1>,
    .Command2_Click = clicked<command2>,
    .copy_Click = steps<copy>,
    .text1_KeyPress = keyPressed<text1>,
    .text2_KeyPress = keyPressed<text2>,
    .Form_MouseMove = moused<formMove>,
    .Form_MouseUp = moused<formUp>,
    .Label3_MouseMOve = moused<label3Move>,
    .Label4_MouseUp = moused<label4Up>,
    .List1_MouseDown = moused<list1Down>,
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestEventTable : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void init();
    void clicks_data();
    void clicks();
    void pointer_data();
    void pointer();
    void keyAsciiIsWhatTheBoxReceives_data();
    void keyAsciiIsWhatTheBoxReceives();
    void failuresAreReported_data();
    void failuresAreReported();
};

void TestEventTable::init()
{
    calls.clear();
    failure = Failure::None;
}

// A click by the pointer, by the keyboard on the focused button, or on the
// menu item reaches its handler once; a right click is no click.
void TestEventTable::clicks_data()
{
    QTest::addColumn<QString>("control"); // clicked by the pointer; else, keys
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Command1, left button")
        << "Command1" << Qt::LeftButton << Qt::Key_unknown << none << QStringList{command1};
    QTest::newRow("Command2, left button")
        << "Command2" << Qt::LeftButton << Qt::Key_unknown << none << QStringList{command2};
    QTest::newRow("Command1, right button")
        << "Command1" << Qt::RightButton << Qt::Key_unknown << none << QStringList{};
    QTest::newRow("Command1, space")
        << "" << Qt::NoButton << Qt::Key_Space << none << QStringList{command1};
    QTest::newRow("Command1, return")
        << "" << Qt::NoButton << Qt::Key_Return << none << QStringList{command1};
    QTest::newRow("Command1, keypad enter")
        << "" << Qt::NoButton << Qt::Key_Enter << none << QStringList{command1};
    QTest::newRow("the menu item, Alt and its letter")
        << "" << Qt::NoButton << Qt::Key_R << Qt::KeyboardModifiers(Qt::AltModifier)
        << QStringList{copy, QStringLiteral("copy_Click after its box")};
}

void TestEventTable::clicks()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    FormFixture fixture(recording);
    Form1 &form = fixture.form;
    MessageBoxWatcher watcher;
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    if (control.isEmpty())
        QTest::keyClick(fixture.window(), key, modifiers);
    else
        QTest::mouseClick(fixture.window(), button, {},
                          fixture.at(form.findChild<QWidget *>(control)));
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    QTRY_COMPARE(calls, expected);
}

// The form's own surface, Label3, Label4 and List1 have handlers; the other
// controls keep the pointer to themselves.
void TestEventTable::pointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("expected"); // for a move, then a click
    QTest::newRow("the surface") << "surface" << QStringList{formMove, formUp};
    QTest::newRow("Label3") << "Label3" << QStringList{label3Move};
    QTest::newRow("List1") << "List1" << QStringList{list1Down};
    QTest::newRow("Label1") << "Label1" << QStringList{};
    QTest::newRow("Text1") << "Text1" << QStringList{};
}

void TestEventTable::pointer()
{
    QFETCH(QString, control);
    QFETCH(QStringList, expected);
    FormFixture fixture(recording);
    Form1 &form = fixture.form;
    const QHash<QString, QPoint> places = {
        {"surface", fixture.at(form.surface(), {30, 150})},
        {"Label3", fixture.at(form.Label3())},
        {"List1", fixture.at(form.List1())},
        {"Label1", fixture.at(form.Label1(), {5, 80})},
        {"Text1", fixture.at(form.Text1())},
    };
    QTest::mouseMove(fixture.window(), places[control]);
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, places[control]);
    calls.removeDuplicates(); // a move may arrive more than once
    QCOMPARE(calls, expected);

    calls.clear();
    form.Label4()->show();
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Label4()));
    QCOMPARE(calls, QStringList{label4Up});
}

// Each typed character goes through the box's handler; what the handler
// leaves in KeyAscii is what the box receives, nothing when it leaves 0.
// The results boxes have no handler.
void TestEventTable::keyAsciiIsWhatTheBoxReceives_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Text1") << "Text1"
                           << "ax1"
                           << "A1"
                           << QStringList{"text1_KeyPress 97", "text1_KeyPress 120",
                                          "text1_KeyPress 49"};
    QTest::newRow("Text2") << "Text2"
                           << "b"
                           << "B" << QStringList{"text2_KeyPress 98"};
    QTest::newRow("Text3") << "Text3"
                           << "ax"
                           << "ax" << QStringList{};
}

void TestEventTable::keyAsciiIsWhatTheBoxReceives()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, received);
    QFETCH(QStringList, expected);
    FormFixture fixture(recording);
    auto *edit = fixture.form.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), received);
    QCOMPARE(calls, expected);
}

// A handler's failure, before or after a box it waits for, is reported in
// Italian in a warning box; the program goes on and routes the next event.
void TestEventTable::failuresAreReported_data()
{
    QTest::addColumn<Failure>("kind");
    QTest::addColumn<bool>("waitsForBoxes");
    QTest::addColumn<QString>("message");
    const QString overflow =
        logic::errorMessage(RuntimeError(RuntimeError::Kind::Overflow, QStringLiteral("Base")));
    QTest::newRow("the program's own error") << Failure::ProgramError << false << overflow;
    QTest::newRow("a standard exception")
        << Failure::StandardException << false << logic::unexpectedErrorMessage("guasto");
    QTest::newRow("anything else thrown")
        << Failure::SomethingElse << false << logic::unexpectedErrorMessage("?");
    QTest::newRow("in a handler that waits for boxes")
        << Failure::StandardException << true << logic::unexpectedErrorMessage("guasto");
}

void TestEventTable::failuresAreReported()
{
    QFETCH(Failure, kind);
    QFETCH(bool, waitsForBoxes);
    QFETCH(QString, message);
    FormFixture fixture(recording);
    MessageBoxWatcher watcher;
    failure = kind;
    if (waitsForBoxes)
        fixture.form.copy()->trigger();
    else
        fixture.form.Command1()->click();
    QTRY_COMPARE(watcher.boxes().size(), 1u);
    QCOMPARE(watcher.texts(), QStringList{message});
    QCOMPARE(watcher.boxes()[0].icon, QMessageBox::Warning);
    QTRY_VERIFY(!MessageBoxWatcher::openBox());

    failure = Failure::None;
    calls.clear();
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(fixture.form.Command2()));
    QCOMPARE(calls, QStringList{command2});
}

// Each test dismisses the boxes it opened: none is left over the next one.
void TestEventTable::cleanup()
{
    QVERIFY(!runtime::MessageBoxes::anyOpen());
}

QTEST_MAIN(TestEventTable)
#include "tst_event_table.moc"
