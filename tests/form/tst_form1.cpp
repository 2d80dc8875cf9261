// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour.h"
#include "form_fixture.h"
#include "form_surface.h"
#include "graphical_button.h"
#include "picture.h"
#include "project_record.h"

#include <optional>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

namespace {

// Finds a control by object name anywhere under the form. It gives null when no such name exists.
QWidget *control(Form1 &form, const QString &name)
{
    return form.findChild<QWidget *>(name);
}

// Twips, as the window's design gives them, to logical pixels.
QRect twips(int left, int top, int width, int height)
{
    // Integer division truncates: 4080 twips becomes 272 pixels, 1335 becomes 89.
    return {left / 15, top / 15, width / 15, height / 15};
}

QColor colourAt(QWidget *widget, QPoint point)
{
    // The grab is in device pixels, so the logical point is scaled by the device pixel ratio
    // before sampling.
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

bool isGolden(QColor colour)
{
    // Thresholds loose enough to take the star's yellow under antialiasing while refusing the
    // form's other colours.
    return colour.red() > 200 && colour.green() > 150 && colour.blue() < 100;
}

} // namespace

// Checks Form1's layout, colours, fonts, focus order, accessibility and pictures against the
// window's design, on a new FormFixture per test.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void window();
    void startValues();
    void geometry_data();
    void geometry();
    void backColours_data();
    void backColours();
    void formBackColour();
    void stacking_data();
    void stacking();
    void tabOrder();
    void fonts();
    void captionsFit();
    void starAndCoverLabel();
    void shapeUnderIntroduction();
    void graphicalButtons();
    void accessibleNames_data();
    void accessibleNames();
    void screenReaderHearsTheWordsAndOneFocus();
    void picturesFollowTheScreenScale();

private:
    // The window is looked at as the program shows it: in the program's style.
    std::optional<ProjectRecord> m_record;
};

void TestForm1::initTestCase()
{
    // The cast relies on the test application being a QApplication. The record is built once for
    // all tests.
    m_record.emplace(*static_cast<QApplication *>(QCoreApplication::instance()));
}

void TestForm1::cleanupTestCase()
{
    // Destroys the record at the end of the run, while the application still exists.
    m_record.reset();
}

void TestForm1::window()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.surface()->size(), QSize(401, 301));
    // The 401x301 surface sits right below the menu bar, and min equal to max keeps the window at
    // a fixed size.
    QCOMPARE(form.surface()->y(), form.menuBar()->height());
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.menuBar()->actions().size(), 1);
    // The menu bar has only one entry, the copy action. It opens no menu and has an '&' mnemonic.
    QCOMPARE(form.menuBar()->actions().first(), form.copy());
    QVERIFY(form.copy()->menu() == nullptr);
    QVERIFY(form.copy()->text().contains(u'&'));
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestForm1::startValues()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    QCOMPARE(form.Text1()->text(), QStringLiteral("25"));
    QCOMPARE(form.Text2()->text(), QStringLiteral("15"));
    QCOMPARE(form.Text3()->text(), QStringLiteral("Area"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("Perimetro"));
    QVERIFY(form.Label3()->isVisible());
    QVERIFY(form.Label4()->isHidden());
    QCOMPARE(form.List1()->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0xFF));
    QCOMPARE(form.Command1()->text(), QStringLiteral("Calcolo l'area e il perimetro"));
    QCOMPARE(form.Command2()->text(), QStringLiteral("Dati casuali"));
    QCOMPARE(form.Frame1()->title(), QStringLiteral("Base del rettangolo"));
    QCOMPARE(form.Frame2()->title(), QStringLiteral("Altezza del rettangolo"));
    QCOMPARE(form.Label1()->text(), QStringLiteral("Area"));
    QCOMPARE(form.Label2()->text(), QStringLiteral("Perimetro"));
    QCOMPARE(form.Label3()->text(),
             QStringLiteral(" Con questo programma puoi divertirti a sfidarmi in velocità a "
                            "calcolare l'area ed il perimetro del rettangolo"));
    QCOMPARE(form.Label4()->text(), QString());
    QStringList letters;
    for (int row = 0; row < form.List1()->count(); ++row)
        letters << form.List1()->item(row)->text();
    // The items of List1, read top to bottom, spell ALTEZZA one letter per row.
    QCOMPARE(letters, (QStringList{"A", "L", "T", "E", "Z", "Z", "A"}));
    QCOMPARE(form.List2()->count(), 1);
    QCOMPARE(form.List2()->item(0)->text(), QStringLiteral("      BASE"));
    QCOMPARE(form.Command1()->toolTip(), QStringLiteral("Cliccami"));
    QCOMPARE(form.Command2()->toolTip(), QStringLiteral("Cliccami"));
    QCOMPARE(form.Label1()->toolTip(),
             QStringLiteral("Ricorda che l'area del rettangolo si ottiene moltiplicando la base "
                            "per l'altezza"));
    // The casts give the braced list a single element type.
    for (QWidget *other :
         {static_cast<QWidget *>(form.Text1()), static_cast<QWidget *>(form.List1()),
          static_cast<QWidget *>(form.Label3())})
        QVERIFY(other->toolTip().isEmpty());
}

void TestForm1::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Values as the design gives them in twips, with each converted by twips() to pixels.
    QTest::newRow("Text4") << "Text4" << twips(3600, 2160, 2175, 735);
    QTest::newRow("Command2") << "Command2" << twips(120, 2520, 975, 1335);
    QTest::newRow("List2") << "List2" << twips(960, 1800, 1335, 270);
    QTest::newRow("List1") << "List1" << twips(3120, 480, 255, 1395);
    QTest::newRow("Text3") << "Text3" << twips(3600, 3360, 2175, 735);
    QTest::newRow("Text2") << "Text2" << twips(4080, 1200, 1215, 375);
    QTest::newRow("Text1") << "Text1" << twips(4080, 240, 1335, 375);
    QTest::newRow("Command1") << "Command1" << twips(1560, 2520, 975, 1335);
    QTest::newRow("Frame2") << "Frame2" << twips(3600, 960, 2175, 855);
    QTest::newRow("Frame1") << "Frame1" << twips(3600, 0, 2295, 855);
    QTest::newRow("Label2") << "Label2" << twips(3240, 1920, 2655, 975);
    QTest::newRow("Label4") << "Label4" << twips(0, 0, 495, 375);
    QTest::newRow("Label3") << "Label3" << twips(240, 480, 2655, 1215);
    QTest::newRow("Shape1") << "Shape1" << twips(240, 480, 2655, 1215);
    QTest::newRow("Label1") << "Label1" << twips(3240, 3120, 2655, 1335);
}

void TestForm1::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    FormFixture fixture;
    QWidget *widget = control(fixture.form, name);
    QVERIFY(widget);
    // Each control is a direct child of the surface, so its geometry is measured from below the
    // menu bar.
    QCOMPARE(widget->parentWidget(), fixture.form.surface());
    QCOMPARE(widget->geometry(), place);
}

void TestForm1::backColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("inside"); // a point of the face clear of any text
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Text4") << "Text4" << QPoint(140, 44) << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("Command2") << "Command2" << QPoint(6, 84) << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("List2") << "List2" << QPoint(4, 9) << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("List1") << "List1" << QPoint(13, 88) << QColor(0xFF, 0x80, 0xFF);
    QTest::newRow("Text3") << "Text3" << QPoint(140, 44) << QColor(0xC0, 0xFF, 0xC0);
    QTest::newRow("Text2") << "Text2" << QPoint(76, 20) << QColor(0xFF, 0x80, 0xFF);
    QTest::newRow("Text1") << "Text1" << QPoint(84, 20) << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("Command1") << "Command1" << QPoint(6, 84) << QColor(0x80, 0x80, 0xFF);
    QTest::newRow("Label3") << "Label3" << QPoint(170, 76) << QColor(0x00, 0xFF, 0xFF);
}

void TestForm1::backColours()
{
    QFETCH(QString, name);
    QFETCH(QPoint, inside);
    QFETCH(QColor, colour);
    FormFixture fixture;
    QWidget *widget = control(fixture.form, name);
    // The point is sampled from the widget's own grab, so the surface behind it does not count.
    QCOMPARE(colourAt(widget, inside), colour);
    // Fixed faces keep their text black, whatever the desktop's theme.
    QCOMPARE(widget->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(widget->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

// The form itself has the window system's colour 11, a palette role here.
void TestForm1::formBackColour()
{
    FormFixture fixture;
    // The surface is sampled at (30, 150), where no control lies. The colour must match the one
    // the code names, and that must be the application palette's Window colour.
    QCOMPARE(colourAt(fixture.form.surface(), {30, 150}), runtime::colourFromCode(0x8000000B));
    QCOMPARE(runtime::colourFromCode(0x8000000B), QApplication::palette().color(QPalette::Window));
}

// The window's design lists controls from the top of the stack down, with
// every box, list, button and frame above every label and the shape.
void TestForm1::stacking_data()
{
    // Each row names two overlapping controls, with the first expected to be drawn above the
    // second.
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::newRow("Text1 over Frame1") << "Text1"
                                       << "Frame1";
    QTest::newRow("Text2 over Frame2") << "Text2"
                                       << "Frame2";
    QTest::newRow("Text3 over Label1") << "Text3"
                                       << "Label1";
    QTest::newRow("Text4 over Label2") << "Text4"
                                       << "Label2";
    QTest::newRow("Label3 over Shape1") << "Label3"
                                        << "Shape1";
}

void TestForm1::stacking()
{
    QFETCH(QString, above);
    QFETCH(QString, below);
    FormFixture fixture;
    QWidget *top = control(fixture.form, above);
    QWidget *bottom = control(fixture.form, below);
    // The intersection of the two rectangles. Its centre is the point probed for which control is
    // on top.
    const QRect overlap = top->geometry() & bottom->geometry();
    QVERIFY2(!overlap.isEmpty(), "the two controls do not overlap");
    // childAt can return a widget nested inside a control, so the walk climbs to the surface's
    // direct child.
    QWidget *hit = fixture.form.surface()->childAt(overlap.center());
    while (hit && hit->parentWidget() != fixture.form.surface())
        hit = hit->parentWidget();
    QCOMPARE(hit, top);
}

void TestForm1::tabOrder()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    // Command1 appears again at the end, so the eighth Tab must wrap focus around to the first
    // control.
    const QList<QWidget *> order = {form.Command1(), form.Text1(), form.Text2(),
                                    form.Text3(),    form.List1(), form.List2(),
                                    form.Command2(), form.Text4(), form.Command1()};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(fixture.window(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

void TestForm1::fonts()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    // The families in order of preference. The first installed one is the family the boxes must
    // ask for.
    const QStringList families = {"Microsoft Sans Serif", "MS Sans Serif", "Liberation Sans",
                                  "DejaVu Sans"};
    // The first of the families that is installed.
    const QStringList installed = QFontDatabase::families();
    QString expected;
    for (const QString &family : families) {
        if (installed.contains(family)) {
            expected = family;
            break;
        }
    }
    if (expected.isEmpty())
        QSKIP("none of the form's font families is installed");
    for (QLineEdit *box : {form.Text1(), form.Text2(), form.Text3(), form.Text4()}) {
        QCOMPARE(box->font().family(), expected);
        // Every box asks for 13.5 points and bold in that family.
        QCOMPARE(box->font().pointSizeF(), 13.5);
        QCOMPARE(box->font().weight(), QFont::Bold);
        // QFontInfo reports the family actually resolved, which must still be one of the listed
        // four.
        QVERIFY2(families.contains(QFontInfo(box->font()).family()),
                 qPrintable(QFontInfo(box->font()).family()));
    }
    // Without either Microsoft family, Liberation Sans must be what is resolved, not DejaVu Sans.
    if (installed.contains("Liberation Sans") && !installed.contains("MS Sans Serif") &&
        !installed.contains("Microsoft Sans Serif"))
        QCOMPARE(QFontInfo(form.Text1()->font()).family(), QStringLiteral("Liberation Sans"));
    // List2 has its own smaller normal-weight font, while List1 uses the boxes' family.
    QCOMPARE(form.List2()->font().pointSizeF(), 9.75);
    QCOMPARE(form.List2()->font().weight(), QFont::Normal);
    QCOMPARE(form.List1()->font().family(), expected);
}

// The form's own font is small enough for the window's design.
void TestForm1::captionsFit()
{
    FormFixture fixture;
    Form1 &form = fixture.form;

    QListWidget *altezza = form.List1();
    // No scroll bar may show: all seven rows fit the list's height.
    QVERIFY(!altezza->verticalScrollBar()->isVisible());
    for (int row = 0; row < altezza->count(); ++row) {
        const QRect item = altezza->visualItemRect(altezza->item(row));
        QVERIFY2(altezza->viewport()->rect().contains(item),
                 qPrintable(QStringLiteral("row %1 at %2,%3 %4x%5 in a viewport of %6x%7")
                                .arg(row)
                                .arg(item.x())
                                .arg(item.y())
                                .arg(item.width())
                                .arg(item.height())
                                .arg(altezza->viewport()->width())
                                .arg(altezza->viewport()->height())));
        const QFontMetrics metrics(altezza->font());
        // Each letter's advance must be narrower than its row.
        QVERIFY(metrics.horizontalAdvance(altezza->item(row)->text()) < item.width());
    }

    // And on screen: every letter leaves ink inside its own row.
    const QImage letters = altezza->viewport()->grab().toImage();
    for (int row = 0; row < altezza->count(); ++row) {
        const QRect item = altezza->visualItemRect(altezza->item(row));
        int ink = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x)
                ink += qGray(letters.pixel(QPoint(x, y) * altezza->devicePixelRatioF())) < 100;
        QVERIFY2(ink > 3, qPrintable(QString::number(row)));
    }

    QListWidget *base = form.List2();
    QVERIFY(!base->verticalScrollBar()->isVisible());
    const QRect item = base->visualItemRect(base->item(0));
    // The single BASE row may exceed the viewport's height by one pixel.
    QVERIFY(item.height() <= base->viewport()->height() + 1);
    QVERIFY(QFontMetrics(base->font()).horizontalAdvance(base->item(0)->text()) < item.width());

    QLabel *intro = form.Label3();
    // The height the wrapped introduction needs inside the label's contents rectangle must not
    // exceed the label.
    const QRect needed = QFontMetrics(intro->font())
                             .boundingRect(intro->contentsRect(), Qt::TextWordWrap, intro->text());
    QVERIFY2(needed.height() <= intro->height(), qPrintable(QString::number(needed.height())));

    for (GraphicalButton *button : {form.Command1(), form.Command2()}) {
        const QRect caption = button->captionRect();
        const QFontMetrics metrics(button->font());
        // The wrapped caption must lie within the button's caption area.
        const QRect wrapped = metrics.boundingRect(caption, Qt::TextWordWrap, button->text());
        QVERIFY2(caption.contains(wrapped), qPrintable(button->text()));
        // No word may be wider than the caption area, so no word has to be broken.
        for (const QString &word : button->text().split(u' '))
            QVERIFY2(metrics.horizontalAdvance(word) <= caption.width(), qPrintable(word));
    }
}

void TestForm1::starAndCoverLabel()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    QWidget *surface = form.surface();
    // The star is golden at (12, 12) but not at (30, 12), outside its 24x24 area.
    QVERIFY(isGolden(colourAt(surface, {12, 12})));
    QVERIFY(!isGolden(colourAt(surface, {30, 12}))); // drawn once, not tiled or stretched

    // Label4 is 33x25 pixels at the origin, so once shown it covers the star's whole 24x24 area.
    form.Label4()->setVisible(true);
    const QImage covered = surface->grab(QRect(0, 0, 24, 24)).toImage();
    for (int y = 0; y < covered.height(); ++y)
        for (int x = 0; x < covered.width(); ++x)
            QVERIFY(!isGolden(covered.pixelColor(x, y)));
}

void TestForm1::shapeUnderIntroduction()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    // Shape1 has the same rectangle as Label3. Ten pixels in from its bottom-right corner the
    // label's cyan shows, and once the label is hidden the shape's blue fill shows.
    const QPoint middle = form.Shape1()->geometry().bottomRight() - QPoint(10, 10);
    QCOMPARE(colourAt(form.surface(), middle), QColor(0x00, 0xFF, 0xFF));
    form.Label3()->setVisible(false);
    QCOMPARE(colourAt(form.surface(), middle), QColor(0x00, 0x00, 0xFF));
    // The corner pixel is the shape's black border.
    QCOMPARE(colourAt(form.surface(), form.Shape1()->geometry().topLeft()), QColor(Qt::black));
    // The shape lets mouse events pass through to what lies under it.
    QVERIFY(form.Shape1()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestForm1::graphicalButtons()
{
    FormFixture fixture;
    GraphicalButton *button = fixture.form.Command1();
    const QImage up = button->grab().toImage();
    button->setDown(true);
    const QImage down = button->grab().toImage();
    button->setDown(false);
    // Pressing the button changes how it is drawn.
    QVERIFY(up != down);
    // The picture stands above the caption: its yellow face is in the top part.
    QColor face = up.pixelColor(QPoint(button->width() / 2, 8) * button->devicePixelRatioF());
    QVERIFY2(face.red() > 200 && face.green() > 180 && face.blue() < 100, qPrintable(face.name()));

    int clicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&] { ++clicks; });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    // Space and Return each make one click. QTRY_COMPARE waits in case a click arrives later.
    QTRY_COMPARE(clicks, 2);
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // The boxes are named after the frame titles above them, and the lists after the word their
    // letters spell.
    QTest::newRow("Text1") << "Text1"
                           << "Base del rettangolo";
    QTest::newRow("Text2") << "Text2"
                           << "Altezza del rettangolo";
    QTest::newRow("Text3") << "Text3"
                           << "Area";
    QTest::newRow("Text4") << "Text4"
                           << "Perimetro";
    QTest::newRow("Command1") << "Command1"
                              << "Calcolo l'area e il perimetro";
    QTest::newRow("Command2") << "Command2"
                              << "Dati casuali";
    QTest::newRow("List1") << "List1"
                           << "Altezza";
    QTest::newRow("List2") << "List2"
                           << "Base";
}

void TestForm1::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    FormFixture fixture;
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(control(fixture.form, name));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    const QString tip = control(fixture.form, name)->toolTip();
    // When a control has a tooltip, it is also read as the control's description.
    if (!tip.isEmpty())
        QCOMPARE(accessible->text(QAccessible::Description), tip);
}

namespace {

// What a screen reader finds under ACCESSIBLE: every object, by its name.
void collect(QAccessibleInterface *accessible, QList<QAccessibleInterface *> &found)
{
    // Walks the tree depth first, each parent before its children. A child that gives no interface
    // is skipped along with its subtree.
    found.append(accessible);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (QAccessibleInterface *child = accessible->child(i))
            collect(child, found);
    }
}

} // namespace

// ALTEZZA and BASE are heard as their words, not spelled item by item; and
// wherever Tab takes the keyboard, one object says it has it, the control
// that has.
void TestForm1::screenReaderHearsTheWordsAndOneFocus()
{
    FormFixture fixture;
    QList<QAccessibleInterface *> tree;
    collect(QAccessible::queryAccessibleInterface(&fixture.form), tree);
    for (const char *list : {"List1", "List2"}) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(control(fixture.form, list));
        QCOMPARE(accessible->role(), QAccessible::List);
        QVERIFY2(tree.contains(accessible), list);
        // The lists expose no children, so their letters are never read one at a time.
        QCOMPARE(accessible->childCount(), 0);
    }
    for (QAccessibleInterface *accessible : tree) {
        const QString name = accessible->text(QAccessible::Name);
        // A name of a single non-blank character would be a letter read on its own.
        QVERIFY2(name.trimmed().size() != 1, qPrintable(name)); // no letter on its own
    }

    // Ten Tabs cover all eight stops and wrap past Command1 again.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QList<QAccessibleInterface *> now;
        collect(QAccessible::queryAccessibleInterface(&fixture.form), now);
        QStringList focused;
        for (QAccessibleInterface *accessible : now) {
            if (accessible->state().focused)
                focused.append(accessible->text(QAccessible::Name));
        }
        const QString expected = QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                                     ->text(QAccessible::Name);
        // Exactly one object in the tree is focused, and its name is the focus widget's.
        QCOMPARE(focused, QStringList{expected});
    }
}

// Run a second time with QT_SCALE_FACTOR=2: the logical layout stays, the
// pictures get twice the pixels.
void TestForm1::picturesFollowTheScreenScale()
{
    FormFixture fixture;
    const qreal ratio = fixture.form.devicePixelRatioF();
    // Without QT_SCALE_FACTOR the ratio must be 1. With it, the ratio is the variable's value.
    QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                        : 1.0);
    // The logical sizes and positions are the same at any ratio.
    QCOMPARE(fixture.form.surface()->size(), QSize(401, 301));
    QCOMPARE(fixture.form.Text1()->geometry(), twips(4080, 240, 1335, 375));
    const QImage star = fixture.form.surface()->grab(QRect(0, 0, 24, 24)).toImage();
    // A grab is in device pixels: 24x24 logical pixels give 48x48 at a ratio of 2.
    QCOMPARE(star.size(), QSize(24, 24) * ratio);
    QVERIFY(isGolden(star.pixelColor(QPoint(12, 12) * ratio)));

    // Sharp: every opaque pixel of the star is the recording's own, drawn at
    // the screen's ratio; a 1x picture scaled up would have soft edges.
    const Picture recording(QStringLiteral(":/pictures/star.pic"));
    // The recording drawn straight at the screen's ratio, next to a 1x drawing scaled up smoothly
    // to the same size.
    const QImage sharp = recording.pixmap(ratio).toImage();
    const QImage soft = recording.pixmap(1.0).toImage().scaled(sharp.size(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
    QCOMPARE(sharp.size(), star.size());
    int opaque = 0;
    int drawnSharp = 0;
    int softDiffers = 0;
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            // Partly transparent pixels are skipped, because on screen they blend with the surface
            // behind.
            if (sharp.pixelColor(x, y).alpha() < 255)
                continue;
            ++opaque;
            drawnSharp += star.pixelColor(x, y).rgb() == sharp.pixelColor(x, y).rgb();
            softDiffers += soft.pixelColor(x, y).rgb() != sharp.pixelColor(x, y).rgb();
        }
    }
    // The star must have at least 100 opaque pixels per logical pixel area: 400 at a ratio of 2.
    QVERIFY(opaque > 100 * ratio * ratio);
    QCOMPARE(drawnSharp, opaque);
    // At a ratio of 1 the two pictures are alike, so the check on the scaled-up star tells nothing
    // there.
    if (ratio > 1.0) // the check tells a sharp star from a scaled-up one
        QVERIFY2(softDiffers > opaque / 10, qPrintable(QString::number(softDiffers)));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
