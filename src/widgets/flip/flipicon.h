// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QTimer;

namespace coinwise {

// A picture that turns about its vertical axis like a spinning coin, one
// frame every 100 ms while started. Each frame is composed in an off-screen
// buffer that lives as long as the widget and reaches the screen in one
// copy, so no half-drawn frame is ever shown. The widget shows the
// buffer's top-left displaySize pixels.
class FlipIcon : public QWidget
{
    Q_OBJECT

public:
    // timerName is the objectName of the frame timer, as the window names it.
    FlipIcon(const QString &timerName, QSize bufferSize, QSize displaySize,
             QWidget *parent = nullptr);

    // A new face shows from the next frame that draws it.
    void setFront(const QPixmap &picture);
    void setBack(const QPixmap &picture);
    QPixmap front() const { return m_front; }
    QPixmap back() const { return m_back; }

    // Degrees; only 0, 10, ... 350 occur while turning.
    double angle() const { return m_angle; }
    void setAngle(double degrees);

    void start();
    void stop();

    // Draws the frame at the current angle and advances the angle.
    void step();

    const QImage &buffer() const { return m_buffer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_front;
    QPixmap m_back;
    QImage m_buffer;
    QTimer *m_timer = nullptr;
    double m_angle = 0;
};

} // namespace coinwise
