// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_style.h"

#include <QAbstractItemView>
#include <qdrawutil.h>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace {

// Two chevrons pointing the way the hidden items lie, drawn at any size.
class ChevronIcon : public QIconEngine
{
public:
    // The flag sets the chevrons' direction: true points them right as drawn, and false turns them
    // a quarter turn so they point down.
    explicit ChevronIcon(bool horizontal) : m_horizontal(horizontal) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The translate and rotate below stay inside this save and restore, so the caller's
        // painter is returned unchanged.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor ink = mode == QIcon::Disabled ? Qt::gray : Qt::black;
        // The pen is a twelfth of the icon's width but never thinner than one pixel, so a 24-pixel
        // icon gets a 2-pixel line.
        painter->setPen(QPen(ink, qMax(1.0, rect.width() / 12.0)));
        painter->translate(rect.center());
        if (!m_horizontal)
            painter->rotate(90);
        // With the origin at the centre, s is a fifth of the width. The chevrons start at -s and
        // 0, and each is s wide and 2s tall: at width 20, s is 4 and the tips sit at 2 and -2.
        const qreal s = rect.width() / 5.0;
        for (const qreal x : {-s, 0.0})
            painter->drawPolyline(QPolygonF{{x - s / 2, -s}, {x + s / 2, 0}, {x - s / 2, s}});
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap starts transparent, so only the strokes cover what lies beneath the icon.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ChevronIcon(m_horizontal); }

private:
    bool m_horizontal;
};

} // namespace

QIcon FormStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    switch (icon) {
    // Only the two toolbar extension icons are replaced, with a new engine built on each request;
    // every other icon comes from the base style.
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new ChevronIcon(true));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new ChevronIcon(false));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    // Item views, which include the list boxes, get a one-pixel frame, and every other widget
    // keeps the base style's width.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView *>(widget))
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize FormStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The row height becomes exactly one font line, dropping the base style's padding, while its
    // width is kept; without an option there is no font to measure.
    if (type == CT_ItemViewItem && option)
        result.setHeight(option->fontMetrics.height());
    return result;
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    // Anything other than a group box with a group-box option is left to the base style.
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    constexpr int captionIndent = 8;
    constexpr int captionGap = 2;
    // The caption keeps the base style's size but starts 8 pixels in from the box's left edge.
    QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    caption.moveLeft(box->rect.left() + captionIndent);
    QRect frame = box->rect;
    // The frame's top edge runs through the caption's vertical centre, so the line passes behind
    // the text.
    frame.setTop(caption.center().y());
    // A sunken one-pixel shade rectangle with no mid line gives the etched look.
    qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
    // The window colour covers the caption plus 2 pixels on each side, breaking the line where the
    // text sits.
    painter->fillRect(caption.adjusted(-captionGap, 0, captionGap, 0), box->palette.window());
    // The text is greyed when the box is disabled, and mnemonic underlines are shown.
    drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                 box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
}
