// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QDataStream>
#include <QFile>
#include <QIconEngine>
#include <QPainter>

namespace {

constexpr quint32 drawingMagic = 0x52504943; // "RPIC"
constexpr quint16 drawingFormat = 1;

// When the file cannot be opened or holds no recorded drawing, this warns and returns an empty
// drawing; callers test its size.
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
    // The stream version is fixed so that the writer and the reader encode QSize and QPicture the
    // same way.
    stream.setVersion(QDataStream::Qt_6_0);
    // The layout is the magic, the format number, the logical size, and then the painter commands.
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
    // A wrong magic or format stops reading before the size and the commands.
    if (magic != drawingMagic || format != drawingFormat)
        return RecordedDrawing();
    RecordedDrawing drawing;
    stream >> drawing.size >> drawing.commands;
    // A short or corrupt stream, or an empty size, gives the empty drawing by which callers
    // recognise failure.
    if (stream.status() != QDataStream::Ok || drawing.size.isEmpty())
        return RecordedDrawing();
    return drawing;
}

QImage drawingImage(const RecordedDrawing &drawing, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Each axis is scaled separately, so the aspect ratio can change: a 32 by 32 drawing drawn
    // into 64 by 48 scales by 2 and 1.5.
    painter.scale(qreal(pixels.width()) / drawing.size.width(),
                  qreal(pixels.height()) / drawing.size.height());
    painter.drawPicture(0, 0, drawing.commands);
    return image;
}

QPixmap drawingPixmap(const RecordedDrawing &drawing, qreal devicePixelRatio)
{
    // The physical size is the logical size times the ratio: 64 by 40 at 1.5 gives 96 by 60.
    QPixmap pixmap = QPixmap::fromImage(drawingImage(drawing, drawing.size * devicePixelRatio));
    // Setting the ratio back makes painters place the pixmap at its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

Picture::Picture(QString source) : m_source(std::move(source)) {}

const RecordedDrawing &Picture::drawing() const
{
    // The first call reads the file. A failed read is kept too, so the file is not tried again,
    // and copies made afterwards share the same drawing.
    if (!m_drawing)
        m_drawing = std::make_shared<const RecordedDrawing>(readDrawingFile(m_source));
    return *m_drawing;
}

QSize Picture::size() const
{
    // A picture with no source reports an invalid size without reading any file.
    return isNull() ? QSize() : drawing().size;
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    if (isNull() || drawing().size.isEmpty())
        return {};
    // The pixmap is redrawn only when none is cached or the ratio has changed, so only one ratio
    // is kept at a time.
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != devicePixelRatio)
        m_pixmap = drawingPixmap(drawing(), devicePixelRatio);
    return m_pixmap;
}

namespace {

// An icon drawn from a recorded drawing at each size it is asked for, when it
// is asked for: a desktop takes a few sizes for its window list, the
// browser's title bars one, and none is drawn while the program starts.
class DrawingIconEngine final : public QIconEngine
{
public:
    explicit DrawingIconEngine(QString source) : m_picture(std::move(source)) {}

    QIconEngine *clone() const override { return new DrawingIconEngine(*this); }
    QString key() const override { return QStringLiteral("rettangolo-drawing"); }
    // The icon counts as null until its file yields a drawing, and asking reads the file.
    bool isNull() override { return m_picture.size().isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        if (isNull())
            return {};
        // These are the advertised sizes, but a request for any other size is drawn as well.
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (isNull() || size.isEmpty())
            return {};
        // Each request replays the drawing at that size; this engine caches nothing.
        return QPixmap::fromImage(drawingImage(m_picture.drawing(), size));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is requested in device pixels: a 16-pixel rect at ratio 2 draws a 32-pixel
        // pixmap, which keeps the icon sharp on scaled screens.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

private:
    Picture m_picture; // read when first drawn
};

} // namespace

QIcon programIcon()
{
    // The resource is not read until the icon is first drawn or queried.
    return QIcon(new DrawingIconEngine(QStringLiteral(":/pictures/icon.pic")));
}
