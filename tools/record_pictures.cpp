// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records the program's SVG artwork as drawings that the program replays
// with the toolkit's painter alone:
//   record_pictures <output folder> <picture.svg>...
// writes <output folder>/<picture>.pic for each. Run it after changing a
// picture (the build's update_pictures target does) and commit the result.

#include "picture.h"

#include <cstdio>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool record(const QString &svg, const QString &folder)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG\n", qUtf8Printable(svg));
        return false;
    }
    RecordedDrawing drawing;
    drawing.size = renderer.defaultSize();
    QPainter painter(&drawing.commands);
    renderer.render(&painter, QRectF(QPointF(0, 0), drawing.size));
    painter.end();

    QFile output(folder + u'/' + QFileInfo(svg).completeBaseName() + QStringLiteral(".pic"));
    if (!output.open(QIODevice::WriteOnly) || !writeRecordedDrawing(output, drawing)) {
        std::fprintf(stderr, "%s: cannot write\n", qUtf8Printable(output.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: record_pictures <output folder> <picture.svg>...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool recorded = true;
    for (qsizetype i = 2; i < arguments.size(); ++i)
        recorded = record(arguments[i], arguments[1]) && recorded;
    return recorded ? 0 : 1;
}
