// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The desktop's style, except for two pieces drawn here instead of read from
// image files (reading either would make the toolkit load every image-format
// plug-in as the window opens): the menu bar's overflow chevron, and the
// frames around the base and height boxes, drawn as on the classic desktops
// this window was designed for: an etched line with the caption set into it.
// The list boxes have a one-pixel frame and rows as tall as their font's
// lines, as on those desktops, whatever the desktop's own style pads them
// with: the seven letters of ALTEZZA then fill their narrow list exactly,
// where more padding would hide some of them behind a scroll bar.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
