// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <QIcon>
#include <QImage>
#include <QPicture>
#include <QPixmap>
#include <QSize>
#include <QString>

class QIODevice;

// A drawing recorded once from the program's artwork, with the logical size
// it was drawn at. Being painter commands rather than pixels, it is replayed
// sharp at any screen scale, and it needs nothing beyond the toolkit's
// painting to be read.
struct RecordedDrawing
{
    QSize size;
    QPicture commands;
};

bool writeRecordedDrawing(QIODevice &device, const RecordedDrawing &drawing);
// An empty size when the data is no recorded drawing.
RecordedDrawing readRecordedDrawing(QIODevice &device);

// Replays a drawing into a transparent pixmap of its logical size at the
// given device pixel ratio.
QPixmap drawingPixmap(const RecordedDrawing &drawing, qreal devicePixelRatio);
// Replays a drawing scaled to fill a transparent image of the given pixels.
QImage drawingImage(const RecordedDrawing &drawing, QSize pixels);

// One of the form's pictures, kept for the device pixel ratio it was last
// drawn at. Its file is read when the picture is first needed, which is when
// the window first paints.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QString source);

    bool isNull() const { return m_source.isEmpty(); }
    const QString &source() const { return m_source; }
    QSize size() const;

    QPixmap pixmap(qreal devicePixelRatio) const;
    // The recording itself, read from its file the first time.
    const RecordedDrawing &drawing() const;

private:
    QString m_source;
    mutable std::shared_ptr<const RecordedDrawing> m_drawing; // read once, drawn at each new ratio
    mutable QPixmap m_pixmap;
};

// The program's icon, drawn at each size a desktop or a title bar asks for
// when it first asks.
QIcon programIcon();
