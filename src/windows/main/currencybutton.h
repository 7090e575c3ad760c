// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace coinwise {

// A currency button: its picture above its caption. It reports right
// presses, which rename the currency.
class CurrencyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CurrencyButton(const QPixmap &picture, QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }

    // Where the caption is drawn, and in which font: the button's own, or
    // a smaller one for a long name.
    QRect captionRect() const;
    QFont captionFont() const;

Q_SIGNALS:
    void rightPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace coinwise
