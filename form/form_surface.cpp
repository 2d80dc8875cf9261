// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_surface.h"

#include <QPainter>

FormSurface::FormSurface(QWidget *parent) : QWidget(parent)
{
    // The widget fills its own background, so paintEvent only has to draw the picture.
    setAutoFillBackground(true);
}

void FormSurface::setPicture(const QString &source)
{
    m_picture = Picture(source);
    update();
}

void FormSurface::preparePicture()
{
    // The result is discarded: the call only fills the Picture's cache for the current ratio.
    m_picture.pixmap(devicePixelRatioF());
}

void FormSurface::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture.pixmap(devicePixelRatioF()));
}
