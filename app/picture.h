#pragma once

#include <memory>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

// One of the form's pictures, drawn from its vector source at its own
// logical size and kept for the device pixel ratio it was last drawn at, so it
// stays crisp at any screen scale. The source is read when the picture is
// first needed, which is when the window first paints.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QString source);

    bool isNull() const { return m_source.isEmpty(); }
    const QString &source() const { return m_source; }
    QSize size() const;

    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QSvgRenderer &renderer() const;

    QString m_source;
    mutable std::shared_ptr<QSvgRenderer> m_renderer; // read once, drawn at each new ratio
    mutable QPixmap m_pixmap;
};

// The program's icon at the sizes desktops ask for.
QIcon programIcon();
