// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <vector>

// Reads each message box as it is shown and dismisses it, as a pupil would,
// once the box is on screen: the handler that waits for it goes on. Sees the
// boxes through the toolkit's show events; wait for them with QTRY_*.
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
        LeaveOpen, // the test dismisses the box itself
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
    ~MessageBoxWatcher() override;

    const std::vector<SeenBox> &boxes() const { return m_boxes; }
    QStringList texts() const;

    // The box open now, if any.
    static QMessageBox *openBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dismiss(QMessageBox *box) const;

    Dismissal m_dismissal;
    std::vector<SeenBox> m_boxes;
};
