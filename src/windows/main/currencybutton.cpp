// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/currencybutton.h"

#include "windows/look.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace coinwise {

namespace {

constexpr qreal kCaptionPoints = 8;
constexpr qreal kSmallestCaptionPoints = 6;

} // namespace

CurrencyButton::CurrencyButton(const QPixmap &picture, QWidget *parent)
    : QPushButton(parent)
    , m_picture(picture)
{
    setAutoDefault(false);
    setFont(look::sansSerif(kCaptionPoints));
}

QRect CurrencyButton::captionRect() const
{
    const int textHeight = QFontMetrics(captionFont()).height();
    return {2, height() - textHeight - 1, width() - 4, textHeight};
}

QFont CurrencyButton::captionFont() const
{
    // A long name is drawn a little smaller rather than cut off.
    return look::fitted(font(), text(), width() - 4, kSmallestCaptionPoints);
}

void CurrencyButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The button is 40 pixels high, so the 32-pixel picture and the caption
    // share it: the flags leave their top and bottom rows transparent, which
    // is where the caption sits.
    const int shift = isDown() ? 1 : 0;
    const QPoint pictureAt((width() - m_picture.width()) / 2 + shift, shift);
    painter.drawPixmap(pictureAt, m_picture);

    painter.setFont(captionFont());
    painter.drawText(captionRect().translated(shift, shift), Qt::AlignHCenter | Qt::AlignBottom,
                     text());
}

void CurrencyButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightPressed();
        return;
    }
    QPushButton::mousePressEvent(event);
}

} // namespace coinwise
