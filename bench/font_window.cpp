// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second reference for the start-up benchmark: the bare window with one
// line edit, plus one short caption in each of the three text fonts the
// program's window uses (8 pt, 9.75 pt, 13.5 pt bold). It shows how much of
// the start-up goes to loading those fonts alone, before any control of the
// program's own is built.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QLabel *caption(qreal points, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setWeight(weight);
    auto *label = new QLabel(QStringLiteral("Base"));
    label->setFont(font);
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fonts"));
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QLineEdit);
    column->addWidget(caption(8.0, QFont::Normal));
    column->addWidget(caption(9.75, QFont::Normal));
    column->addWidget(caption(13.5, QFont::Bold));
    window.show();
    return QApplication::exec();
}
