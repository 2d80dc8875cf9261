// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>

namespace {

constexpr quint32 drawingMagic = 0x52504943; // "RPIC"
constexpr quint16 drawingFormat = 1;

RecordedDrawing readDrawingFile(const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Cannot read the picture %s", qUtf8Printable(source));
        return RecordedDrawing();
    }
    RecordedDrawing drawing = readRecordedDrawing(file);
    if (drawing.size.isEmpty())
        qWarning("%s is no recorded picture", qUtf8Printable(source));
    return drawing;
}

} // namespace

bool writeRecordedDrawing(QIODevice &device, const RecordedDrawing &drawing)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << drawingMagic << drawingFormat << drawing.size << drawing.commands;
    return stream.status() == QDataStream::Ok;
}

RecordedDrawing readRecordedDrawing(QIODevice &device)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 format = 0;
    stream >> magic >> format;
    if (magic != drawingMagic || format != drawingFormat)
        return RecordedDrawing();
    RecordedDrawing drawing;
    stream >> drawing.size >> drawing.commands;
    if (stream.status() != QDataStream::Ok || drawing.size.isEmpty())
        return RecordedDrawing();
    return drawing;
}

QImage drawingImage(const RecordedDrawing &drawing, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(qreal(pixels.width()) / drawing.size.width(),
                  qreal(pixels.height()) / drawing.size.height());
    painter.drawPicture(0, 0, drawing.commands);
    return image;
}

QPixmap drawingPixmap(const RecordedDrawing &drawing, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(drawingImage(drawing, drawing.size * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

Picture::Picture(QString source) : m_source(std::move(source)) {}

const RecordedDrawing &Picture::drawing() const
{
    if (!m_drawing)
        m_drawing = std::make_shared<const RecordedDrawing>(readDrawingFile(m_source));
    return *m_drawing;
}

QSize Picture::size() const
{
    return isNull() ? QSize() : drawing().size;
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    if (isNull() || drawing().size.isEmpty())
        return {};
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != devicePixelRatio)
        m_pixmap = drawingPixmap(drawing(), devicePixelRatio);
    return m_pixmap;
}

QIcon programIcon()
{
    const RecordedDrawing icon = readDrawingFile(QStringLiteral(":/pictures/icon.pic"));
    QIcon result;
    if (icon.size.isEmpty())
        return result;
    for (const int side : {16, 32, 48, 64})
        result.addPixmap(QPixmap::fromImage(drawingImage(icon, QSize(side, side))));
    return result;
}
