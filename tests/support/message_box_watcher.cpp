// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

MessageBoxWatcher::MessageBoxWatcher(Dismissal dismissal) : m_dismissal(dismissal)
{
    // Watching the whole application catches every message box shown anywhere, even one made after
    // the watcher; the destructor removes the filter so no event reaches a dead watcher.
    qApp->installEventFilter(this);
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    qApp->removeEventFilter(this);
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_boxes)
        texts << box.text;
    return texts;
}

QMessageBox *MessageBoxWatcher::openBox()
{
    // Null when no modal widget is open, or when the topmost modal widget is not a message box.
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

bool MessageBoxWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (event->type() != QEvent::Show || !box)
        return false;
    // Read at show time, so the text stays on record after the box is dismissed and gone.
    m_boxes.push_back({box->text(), box->windowTitle(), static_cast<int>(box->buttons().size()),
                       box->icon(), box->windowModality() == Qt::ApplicationModal});
    if (m_dismissal != Dismissal::LeaveOpen) {
        // After the show is over, as a pupil answers a box on screen.
        QMetaObject::invokeMethod(
            this,
            [this, box = QPointer<QMessageBox>(box)] {
                // The queued call may run after the box was deleted; the QPointer is then null and
                // nothing happens.
                if (box)
                    dismiss(box);
            },
            Qt::QueuedConnection);
    }
    // Returning false lets the show go on as usual.
    return false;
}

void MessageBoxWatcher::dismiss(QMessageBox *box) const
{
    switch (m_dismissal) {
    case Dismissal::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Dismissal::Return:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Dismissal::ClickOk:
        box->button(QMessageBox::Ok)->click();
        break;
    case Dismissal::Close:
        box->close();
        break;
    case Dismissal::LeaveOpen:
        break;
    }
}
