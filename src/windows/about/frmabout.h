// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace coinwise {

class FlipIcon;

// The About window: title, version, maker's line, a blinking badge and a
// turning logo. Keep one object for the whole run and exec() it for every
// opening: each opening reloads the texts and restarts the blink, while the
// logo turns on from the angle at which the previous opening closed.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    FlipIcon *flipIcon() const { return m_flip; }

public Q_SLOTS:
    // The tick of Timer2: one step of the badge blink.
    void blink();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void load();

    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_award = nullptr;
    QWidget *m_badgeFrame = nullptr;
    QWidget *m_band = nullptr;
    FlipIcon *m_flip = nullptr;
    QTimer *m_blinkTimer = nullptr;
};

} // namespace coinwise
