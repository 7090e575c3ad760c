#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace coinwise {

// A currency button: its picture above its caption, and a Tag naming its slot.
// It reports right presses and pointer movement, which rename the currency
// and refresh the rate hints.
class CurrencyButton : public QPushButton
{
    Q_OBJECT

public:
    CurrencyButton(const QString &tag, const QPixmap &picture, QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    QPixmap picture() const { return m_picture; }

Q_SIGNALS:
    void rightPressed();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_tag;
    QPixmap m_picture;
};

} // namespace coinwise
