/*
 * Turns vector pictures into pixmaps: a Picture opens its renderer on first need, shared by its
 * copies, and keeps its last pixmap until another device pixel ratio is asked for.
 */
#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap render(QSvgRenderer &renderer, QSize logicalSize, qreal devicePixelRatio)
{
    // Sized in device pixels but drawn in logical ones: a 20x20 picture at ratio 1.5 gives a 30x30
    // pixmap.
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), logicalSize));
    return pixmap;
}

} // namespace

Picture::Picture(QString source) : m_source(std::move(source)) {}

QSvgRenderer &Picture::renderer() const
{
    if (!m_renderer)
        m_renderer = std::make_shared<QSvgRenderer>(m_source);
    return *m_renderer;
}

QSize Picture::size() const
{
    return isNull() ? QSize() : renderer().defaultSize();
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    if (isNull())
        return {};
    // Only one pixmap is kept, so alternating between two ratios redraws each time.
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != devicePixelRatio)
        m_pixmap = render(renderer(), size(), devicePixelRatio);
    return m_pixmap;
}

QIcon programIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/icon.svg"));
    QIcon icon;
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(render(renderer, QSize(side, side), 1.0));
    return icon;
}
