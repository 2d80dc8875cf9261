#pragma once

#include <memory>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

// One of the form's pictures, drawn from its vector source at its own
// logical size and kept for the device pixel ratio it was last drawn at, so it
// stays crisp at any screen scale.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QString source);

    bool isNull() const { return m_source.isEmpty(); }
    const QString &source() const { return m_source; }
    QSize size() const { return m_size; }

    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString m_source;
    std::shared_ptr<QSvgRenderer> m_renderer; // parsed once, drawn at each new pixel ratio
    QSize m_size;
    mutable QPixmap m_pixmap;
};

// The program's icon at the sizes desktops ask for.
QIcon programIcon();
