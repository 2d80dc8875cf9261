// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphical_button.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// The bevel is the border the caption keeps clear of, and the margin is the gap above the picture
// and around the focus rectangle.
constexpr int bevel = 2;
constexpr int margin = 4;
constexpr int captionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

GraphicalButton::GraphicalButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel with qDrawWinButton first, so the toolkit need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphicalButton::setPicture(const QString &source)
{
    m_picture = Picture(source);
    update();
}

void GraphicalButton::setDownPicture(const QString &source)
{
    m_downPicture = Picture(source);
    update();
}

QSize GraphicalButton::sizeHint() const
{
    // The size is fixed at 65 by 89 whatever the picture or the caption.
    return {65, 89};
}

const Picture &GraphicalButton::shownPicture() const
{
    // While the button is held, the down picture shows if one is set; otherwise the rest picture
    // stays.
    return isDown() && !m_downPicture.isNull() ? m_downPicture : m_picture;
}

QRect GraphicalButton::captionRect() const
{
    // The caption starts below the rest picture plus a margin on each side, even when the down
    // picture is shown: a 32-pixel picture puts its top at 40.
    const int top = margin + m_picture.size().height() + margin;
    return rect().adjusted(bevel + 1, top, -bevel - 1, -bevel);
}

void GraphicalButton::preparePicture()
{
    m_picture.pixmap(devicePixelRatioF());
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    // While the button is pressed, the picture and the caption move one pixel right and one pixel
    // down.
    const int shift = isDown() ? 1 : 0;

    qDrawWinButton(&painter, rect(), colours, isDown(), &colours.brush(QPalette::Button));

    const Picture &picture = shownPicture();
    if (!picture.isNull()) {
        // The picture is centred across the width, and integer division rounds an odd remainder to
        // the left.
        const int left = (width() - picture.size().width()) / 2;
        painter.drawPixmap(left + shift, margin + shift, picture.pixmap(devicePixelRatioF()));
    }

    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(captionRect().translated(shift, shift), captionFlags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(margin, margin, -margin, -margin);
        focus.backgroundColor = colours.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void GraphicalButton::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter clicks once per press, ignoring auto-repeat; every other key goes to the
    // base class, which handles Space.
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
