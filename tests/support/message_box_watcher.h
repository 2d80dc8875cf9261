#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

// Reads the message boxes a handler opens and dismisses each one, so the
// handler's modal loop ends and the test goes on. Polls the modal widget from
// the event loop that the box itself runs.
class MessageBoxWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Dismissal
    {
        Escape,
        Return,
        ClickOk,
        Close,
    };

    struct SeenBox
    {
        QString text;
        QString title;
        int buttonCount = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool applicationModal = false;
    };

    explicit MessageBoxWatcher(Dismissal dismissal = Dismissal::Escape);

    const std::vector<SeenBox> &boxes() const { return m_boxes; }
    QStringList texts() const;

private:
    void look();

    Dismissal m_dismissal;
    QTimer m_timer;
    std::vector<SeenBox> m_boxes;
};
