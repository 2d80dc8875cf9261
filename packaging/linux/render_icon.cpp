// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's icon, as recorded from its SVG, to a square PNG at
// build time:
//   render_icon <icon.pic> <size> <output.png>

#include "picture.h"

#include <cstdio>
#include <QFile>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon <icon.pic> <size> <output.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const int side = arguments[2].toInt();
    QFile file(arguments[1]);
    if (side <= 0 || !file.open(QIODevice::ReadOnly))
        return 1;
    const RecordedDrawing icon = readRecordedDrawing(file);
    if (icon.size.isEmpty())
        return 1;
    return drawingImage(icon, QSize(side, side)).save(arguments[3]) ? 0 : 1;
}
