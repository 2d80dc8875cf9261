// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

#include <QWidget>

// The form's own surface: its client area, with the form's picture drawn once,
// unscaled, in the top-left corner beneath every control.
class FormSurface : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit FormSurface(QWidget *parent = nullptr);

    QString picture() const { return m_picture.source(); }
    void setPicture(const QString &source);

    // Draws the form's picture for its screen now, so that the first
    // painting only copies it.
    void preparePicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
};
