#include "message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {
const char seenMark[] = "seenByWatcher";
}

MessageBoxWatcher::MessageBoxWatcher(Dismissal dismissal) : m_dismissal(dismissal)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxWatcher::look);
    m_timer.start(5);
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_boxes)
        texts << box.text;
    return texts;
}

void MessageBoxWatcher::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property(seenMark).toBool())
        return;
    box->setProperty(seenMark, true);
    m_boxes.push_back({box->text(), box->windowTitle(), static_cast<int>(box->buttons().size()),
                       box->icon(), box->windowModality() == Qt::ApplicationModal});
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
    }
}
