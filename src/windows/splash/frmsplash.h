// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace coinwise {

class FlipIcon;

// The start-up window: title, version and maker's line beside a turning
// coin, with no title bar and no task-bar button. Three seconds after it is
// shown it calls the opener, which starts showing the main window; the main
// window closes the splash once it is fully open.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    // openMainWindow runs once, from Timer1, while the splash is on screen.
    explicit frmSplash(std::function<void()> openMainWindow, QWidget *parent = nullptr);

    FlipIcon *flipIcon() const { return m_flip; }

public Q_SLOTS:
    // The tick of Timer1.
    void openMainWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> m_openMainWindow;
    QLabel *m_productName = nullptr;
    QLabel *m_version = nullptr;
    FlipIcon *m_flip = nullptr;
    QTimer *m_openTimer = nullptr;
};

} // namespace coinwise
