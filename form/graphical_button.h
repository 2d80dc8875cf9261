// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

#include <QAbstractButton>

// A command button with a picture above its caption: the face is filled with
// the button's colour, the caption wraps within the button's width, and the
// down picture shows while the button is held.
class GraphicalButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(QString downPicture READ downPicture WRITE setDownPicture)

public:
    explicit GraphicalButton(QWidget *parent = nullptr);

    QString picture() const { return m_picture.source(); }
    void setPicture(const QString &source);
    QString downPicture() const { return m_downPicture.source(); }
    void setDownPicture(const QString &source);

    QSize sizeHint() const override;

    // Where the caption is drawn, inside the button.
    QRect captionRect() const;

    // Draws the picture the button shows at rest for its screen now, so
    // that its first painting only copies it.
    void preparePicture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Picture &shownPicture() const;

    Picture m_picture;
    Picture m_downPicture;
};
