// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipicon.h"

#include "widgets/flip/flipframe.h"
#include "widgets/twips.h"

#include <QPainter>
#include <QTimer>

namespace coinwise {

namespace {

constexpr int kFrameInterval = 100;

} // namespace

FlipIcon::FlipIcon(const QString &timerName, QSize bufferSize, QSize displaySize,
                   QWidget *parent)
    : QWidget(parent)
    , m_buffer(bufferSize, QImage::Format_RGB32)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("picDisplay"));
    setFixedSize(displaySize);
    // paintEvent covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new QImage holds undefined pixels, so it is cleared here in case a paint comes before the
    // first step.
    m_buffer.fill(palette().color(QPalette::Base));

    m_timer->setObjectName(timerName);
    m_timer->setInterval(kFrameInterval);
    connect(m_timer, &QTimer::timeout, this, &FlipIcon::step);
}

void FlipIcon::setFront(const QPixmap &picture)
{
    m_front = picture;
}

void FlipIcon::setBack(const QPixmap &picture)
{
    m_back = picture;
}

void FlipIcon::setAngle(double degrees)
{
    m_angle = degrees;
}

void FlipIcon::start()
{
    m_timer->start();
}

void FlipIcon::stop()
{
    m_timer->stop();
}

void FlipIcon::step()
{
    // The squeezed face covers only frame.width columns, so the buffer is cleared each step to
    // wipe the wider face of the frame before.
    m_buffer.fill(palette().color(QPalette::Base));

    const QPixmap &face = flipFace(m_angle) == FlipFace::Front ? m_front : m_back;
    // Pixels go to twips and back at the same ratio, so the source is the whole pixmap: a 60-pixel
    // face is 900 twips, and at 60 degrees it squeezes to 450 twips, drawn 30 pixels wide from x
    // 15.
    const FlipFrame frame = flipFrame(m_angle, face.width() * kTwipsPerPixel,
                                      face.height() * kTwipsPerPixel, kTwipsPerPixel,
                                      kTwipsPerPixel);
    // Near 90 and 270 degrees the width rounds to 0; nothing is drawn and the frame shows only the
    // background.
    if (frame.width > 0) {
        QPainter painter(&m_buffer);
        painter.drawPixmap(QRect(frame.x, 0, frame.width, frame.height), face,
                           QRect(0, 0, frame.sourceWidth, frame.sourceHeight));
    }
    update();

    // The angle moves on after drawing, so a setAngle call shows from the next step.
    m_angle = nextFlipAngle(m_angle);
}

void FlipIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_buffer);
}

} // namespace coinwise
