#pragma once

#include <QProxyStyle>

// The desktop's style, except that the menu bar's overflow chevron is drawn
// here instead of being read from an image file: reading it would make the
// toolkit look through every image-format plug-in while the window is built.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
