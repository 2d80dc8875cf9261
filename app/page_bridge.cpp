// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_bridge.h"

#include "form1.h"
#include "graphical_button.h"
#include "message_box.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {

// Long enough for the browser to put a frame the toolkit has painted on the
// page (at 60 frames a second, three of them).
constexpr int firstFrameTime = 50;

// The page's one bridge, which the page's calls reach.
PageBridge *theBridge = nullptr;

// Text a device's keyboard inserts at once (a word it suggests, a paste from
// its clipboard bar, dictation): one step for the control that has the
// keyboard, as an input method commits text, which the boxes take as typed,
// character by character, in time linear in its length.
void insertText(const std::string &text)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || text.empty())
        return;
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(focus, &event);
}

// The toolkit makes a window's picture anew when it next paints at another
// device pixel ratio (the page scaled its drawing: a phone turned), and
// paints into it only the controls it knows to have changed: the rest of
// the window would be left blank (drawn white, or its colours swapped), and
// stay so. A window whose ratio changed since it last painted is painted
// whole, every control in it, whether it paints for a change or because the
// page shows it anew.
class WholeAtANewRatio : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *window = nullptr;
        if (event->type() == QEvent::UpdateRequest && watched->isWidgetType())
            window = static_cast<QWidget *>(watched);
        else if (event->type() == QEvent::Expose && watched->isWindowType())
            window = widgetOf(static_cast<QWindow *>(watched));
        if (!window || !window->isWindow())
            return false;
        if (!m_ratios.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { m_ratios.remove(window); });
        const qreal ratio = window->devicePixelRatioF();
        if (!qFuzzyCompare(std::exchange(m_ratios[window], ratio), ratio)) {
            window->update();
            const QList<QWidget *> controls = window->findChildren<QWidget *>();
            for (QWidget *control : controls)
                control->update();
        }
        return false;
    }

private:
    static QWidget *widgetOf(const QWindow *window)
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            if (widget->windowHandle() == window)
                return widget;
        }
        return nullptr;
    }

    // Each window's ratio when it last painted; a window that is gone is
    // forgotten as it goes.
    QHash<QObject *, qreal> m_ratios;
};

void browserClipboardHolds(const std::string &text)
{
    if (theBridge)
        theBridge->browserClipboardHolds(QString::fromStdString(text));
}

EMSCRIPTEN_BINDINGS(rettangolo_page)
{
    emscripten::function("rettangoloClipboardText", &browserClipboardHolds);
    emscripten::function("rettangoloInsertText", &insertText);
}

// Calls the page script's FUNCTION with one argument, as JSON. A page
// without the script (a bare test page) is told nothing.
void tellPage(const char *function, const QJsonValue &argument)
{
    const emscripten::val page = emscripten::val::global("rettangoloPage");
    if (page.isUndefined() || page.isNull())
        return;
    const QByteArray json = QJsonDocument(QJsonArray{argument}).toJson(QJsonDocument::Compact);
    page.call<void>(function, emscripten::val(json.toStdString()));
}

// The role a desktop screen reader hears, in the words of the web's ARIA.
QString ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    default:
        return QStringLiteral("note");
    }
}

QJsonObject place(const QRect &rect)
{
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

QJsonObject place(const QWidget *widget)
{
    return place(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

} // namespace

PageBridge::PageBridge(Form1 &form) : m_form(form)
{
    theBridge = this;
    qApp->installEventFilter(new WholeAtANewRatio(this));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now != m_touchedBox)
            m_touchedBox = nullptr;
        sendFocus();
    });
    m_boxes = {form.Text1(), form.Text2(), form.Text3(), form.Text4()};
    for (QLineEdit *box : m_boxes)
        connect(box, &QLineEdit::textChanged, this, [this, box] { sendValue(box); });
    // The results are announced once a computation has written both.
    for (QLineEdit *result : {form.Text3(), form.Text4()}) {
        connect(result, &QLineEdit::textChanged, this, [this] {
            if (!std::exchange(m_resultsPending, true))
                QTimer::singleShot(0, this, &PageBridge::announceResults);
        });
    }
    // The message boxes' texts, as each opens; none once it has closed (the
    // next box of a chain opens after).
    const runtime::MessageBoxes &messageBoxes = runtime::MessageBoxes::instance();
    connect(&messageBoxes, &runtime::MessageBoxes::opened, this, [this](QMessageBox *box) {
        m_box = box;
        box->installEventFilter(this);
        sendMessageBox();
        sendFocus();
    });
    connect(&messageBoxes, &runtime::MessageBoxes::closed, this, [this] {
        m_box = nullptr;
        tellPage("messageBox", QJsonValue());
    });
    // What the page is told of the form and its boxes comes through their
    // own events, and only theirs.
    form.installEventFilter(this);
    for (QLineEdit *box : m_boxes)
        box->installEventFilter(this);
}

PageBridge::~PageBridge()
{
    theBridge = nullptr;
}

// What the browser's clipboard holds, as the page read it: text copied in
// another program, which the toolkit is told of only by a paste. The paste
// item of a box menu open now offers it.
void PageBridge::browserClipboardHolds(const QString &text)
{
    m_browserClipboard = text;
    if (m_openPasteItem && !m_browserClipboard.isEmpty())
        m_openPasteItem->setEnabled(true);
}

bool PageBridge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_form) {
        // The page hears of the form once its first frame is on the page
        // (describing it sooner would only delay that frame), then of every
        // move (the page resized) and change of size.
        if (event->type() == QEvent::UpdateRequest && !m_described) {
            m_described = true;
            QTimer::singleShot(firstFrameTime, this, &PageBridge::sendControls);
        } else if (m_described &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   !std::exchange(m_controlsPending, true)) {
            // A move and a resize together are described once.
            QTimer::singleShot(0, this, [this] {
                m_controlsPending = false;
                sendControls();
            });
        }
        return false;
    }
    if (watched == m_box) {
        // A box moves with the window when the page is resized.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            sendMessageBox();
        return false;
    }
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::ContextMenu)
        return showBoxMenu(box, static_cast<QContextMenuEvent *>(event)->globalPos());
    // A touch that gives a box the keyboard selects what it holds, as the
    // desktop's Tab does: a pupil without a keyboard types the new number
    // straight over it. A touch on the box that has the keyboard places the
    // caret, and two quick ones select the number again.
    const bool touch = (event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::MouseButtonRelease) &&
                       static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized;
    if (touch && event->type() == QEvent::MouseButtonPress)
        m_touchFocusesBox = !(box == m_touchedBox && box->hasFocus());
    if (touch && event->type() == QEvent::MouseButtonRelease)
        m_touchedBox = box;
    // Selected as the release is handled (the box keeps a selection through
    // its own release), so keys typed right after the touch, already waiting,
    // replace the number.
    if (touch && event->type() == QEvent::MouseButtonRelease && m_touchFocusesBox &&
        box->hasFocus())
        box->selectAll();
    return false;
}

// A box's own menu, whose "Incolla" also offers what another program copied
// (the toolkit offers only what it has seen pasted). What it pastes goes in
// as the toolkit's paste puts it, unfiltered.
bool PageBridge::showBoxMenu(QLineEdit *box, const QPoint &where)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *item : menu->actions()) {
        if (!item->text().startsWith(pasteText))
            continue;
        disconnect(item, nullptr, box, nullptr);
        connect(item, &QAction::triggered, box, [this, box] {
            box->insert(m_browserClipboard.isEmpty() ? QGuiApplication::clipboard()->text()
                                                     : m_browserClipboard);
        });
        item->setEnabled(!box->isReadOnly() && (!m_browserClipboard.isEmpty() ||
                                                !QGuiApplication::clipboard()->text().isEmpty()));
        m_openPasteItem = item;
    }
    // The page reads the browser's clipboard now, and says what it holds.
    tellPage("boxMenu", QJsonValue());
    menu->popup(where);
    return true;
}

void PageBridge::sendControls()
{
    const QList<QWidget *> controls = {
        m_form.Text1(),  m_form.Text2(),    m_form.Text3(),    m_form.Text4(),  m_form.Frame1(),
        m_form.Frame2(), m_form.Command1(), m_form.Command2(), m_form.List1(),  m_form.List2(),
        m_form.Label1(), m_form.Label2(),   m_form.Label3(),   m_form.Shape1(),
    };
    QJsonArray list;
    for (QWidget *control : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible)
            continue;
        QJsonObject entry = place(control);
        entry["id"] = control->objectName();
        entry["name"] = accessible->text(QAccessible::Name);
        entry["description"] = accessible->text(QAccessible::Description);
        entry["role"] = ariaRole(accessible->role());
        entry["visible"] = control->isVisible();
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            entry["value"] = box->text();
            // The base and the height take digits only.
            entry["numeric"] = box == m_form.Text1() || box == m_form.Text2();
        }
        list.append(entry);
    }
    QJsonObject menu = place(m_form.menuBar());
    menu["id"] = QStringLiteral("copy");
    menu["name"] = QString(m_form.copy()->text()).remove(u'&');
    menu["role"] = QStringLiteral("menuitem");
    menu["visible"] = true;
    list.append(menu);
    tellPage("controls", QJsonObject{{"form", place(&m_form)}, {"controls", list}});
    sendFocus();
}

// The open message box as a screen reader hears it: its title, its text,
// its place and its buttons (each with its place), the keyboard on one of
// them; and its frame's place, title bar included.
void PageBridge::sendMessageBox()
{
    QJsonArray buttons;
    const QList<QAbstractButton *> boxButtons = m_box->buttons();
    for (qsizetype i = 0; i < boxButtons.size(); ++i) {
        QJsonObject button = place(boxButtons[i]);
        button["id"] = boxButtonId(i);
        button["name"] = QString(boxButtons[i]->text()).remove(u'&');
        buttons.append(button);
    }
    QJsonObject box = place(m_box);
    box["frame"] = place(m_box->frameGeometry());
    box["title"] = m_box->windowTitle();
    box["text"] = m_box->text();
    box["buttons"] = buttons;
    tellPage("messageBox", box);
}

QString PageBridge::boxButtonId(qsizetype index)
{
    return QStringLiteral("box-button-%1").arg(index);
}

void PageBridge::sendFocus()
{
    QWidget *focus = QApplication::focusWidget();
    QJsonValue id;
    if (focus && focus->window() == &m_form)
        id = focus->objectName();
    else if (focus && m_box && focus->window() == m_box) {
        if (const qsizetype index = m_box->buttons().indexOf(focus); index >= 0)
            id = boxButtonId(index);
    }
    tellPage("focus", id);
}

void PageBridge::sendValue(QLineEdit *box)
{
    tellPage("value", QJsonObject{{"id", box->objectName()}, {"value", box->text()}});
}

void PageBridge::announceResults()
{
    m_resultsPending = false;
    tellPage("announce", QStringLiteral("%1: %2. %3: %4.")
                             .arg(m_form.Text3()->accessibleName(), m_form.Text3()->text(),
                                  m_form.Text4()->accessibleName(), m_form.Text4()->text()));
}
