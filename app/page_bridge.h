// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Form1;
class QAction;
class QLineEdit;
class QMessageBox;
class QWidget;

// The program's side of the page it runs in (the browser build only). The
// toolkit draws the window on one canvas; this tells the page's own script
// what a desktop tells its screen reader and its input methods: each
// control's accessible name and role and where it is, which control has the
// keyboard, what the boxes hold, the results of a computation and the text
// of each message box. With it the page keeps an accessible mirror of the
// form and opens a device's own keyboard over the box being typed into.
// The messages each way, with what each carries: web/protocol.js.
class PageBridge : public QObject
{
    Q_OBJECT

public:
    // The one bridge of the page; the program holds it as long as the form.
    explicit PageBridge(Form1 &form);
    ~PageBridge() override;
    PageBridge(const PageBridge &) = delete;
    PageBridge &operator=(const PageBridge &) = delete;

    void browserClipboardHolds(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showBoxMenu(QLineEdit *box, const QPoint &where);
    void sendControls();
    void sendFocus();
    void sendMessageBox();
    static QString boxButtonId(qsizetype index);
    void sendValue(QLineEdit *box);
    void announceResults();

    Form1 &m_form;
    QPointer<QMessageBox> m_box; // the message box open now, if any
    QList<QLineEdit *> m_boxes;
    bool m_resultsPending = false;
    bool m_controlsPending = false;
    bool m_described = false;
    // The box a finger last touched, while it keeps the keyboard; whether
    // the touch on a box now gives it the keyboard (else it places the caret).
    QLineEdit *m_touchedBox = nullptr;
    bool m_touchFocusesBox = false;
    // What the browser's clipboard held when the page last read it, and the
    // paste item of the box menu open now, if any.
    QString m_browserClipboard;
    QPointer<QAction> m_openPasteItem;
};
