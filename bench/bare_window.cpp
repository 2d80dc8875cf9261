// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for the start-up benchmark: the least a Qt Widgets program
// does to show a window with one line edit.

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("Bare"));
    edit.show();
    return QApplication::exec();
}
