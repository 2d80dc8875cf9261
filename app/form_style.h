#pragma once

#include <QProxyStyle>

// The desktop's style, except for two pieces drawn here instead of read from
// image files (reading either would make the toolkit load every image-format
// plug-in as the window opens): the menu bar's overflow chevron, and the
// frames around the base and height boxes, drawn as on the classic desktops
// this window was designed for: an etched line with the caption set into it.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
