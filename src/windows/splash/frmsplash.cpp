// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/splash/frmsplash.h"

#include "settings/settingskeys.h"
#include "widgets/flip/flipicon.h"
#include "windows/look.h"
#include "windows/productinfo.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace coinwise {

namespace {

// Sizes in twips, turned into pixels by pixels() and twipsRect(); the delay is in milliseconds.
constexpr int kClientWidth = 5745;
constexpr int kClientHeight = 1785;
constexpr int kOpenDelay = 3000;

// Every label is top-aligned besides the alignment asked for, and owned by its parent.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
                 const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

// A frameless splash window with no title bar.
frmSplash::frmSplash(std::function<void()> openMainWindow, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_openMainWindow(std::move(openMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    // Qt keeps a splash screen from ending the program on close; but closed
    // before the main window exists, it is the last window, and the program
    // should end rather than run on without one.
    setAttribute(Qt::WA_QuitOnClose, true);
    // The window's size never changes.
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    setCursor(Qt::WaitCursor);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(twipsRect(90, 45, 5535, 1635));

    auto *square = new QFrame(frame);
    square->setObjectName(QStringLiteral("Shape1"));
    square->setGeometry(twipsRect(180, 495, 570, 570));
    square->setFrameStyle(QFrame::Box | QFrame::Plain);
    square->setAutoFillBackground(true);
    look::setColour(square, QPalette::Window, look::kWhite);

    // The icon takes its size from the constructor; only the top-left corner of the twips
    // rectangle is used.
    m_flip = new FlipIcon(QStringLiteral("Timer2"), QSize(32, 32), QSize(32, 32), frame);
    m_flip->move(twipsRect(225, 540, 480, 480).topLeft());
    m_flip->setFront(QPixmap(QStringLiteral(":/euro.png")));
    m_flip->setBack(QPixmap(QStringLiteral(":/dollar.png")));

    // The placeholder texts are replaced in showEvent.
    m_productName = addLabel(frame, "lblProductName", QStringLiteral("Product"),
                             twipsRect(855, 495, 4530, 660), look::arial(27.75, true),
                             Qt::AlignHCenter);
    m_version = addLabel(frame, "lblVersion", QStringLiteral("Version"),
                         twipsRect(180, 1305, 1935, 225), look::arial(9), Qt::AlignLeft);
    addLabel(frame, "lblCopyright", makerLine(), twipsRect(2790, 1305, 2655, 255), look::arial(8.25),
             Qt::AlignHCenter);

    // One shot, the only one that calls the opener.
    m_openTimer = new QTimer(this);
    m_openTimer->setObjectName(QStringLiteral("Timer1"));
    m_openTimer->setInterval(kOpenDelay);
    m_openTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    m_openTimer->setSingleShot(true);
    connect(m_openTimer, &QTimer::timeout, this, &frmSplash::openMainWindow);

    look::centre(this);
}

// Stopping the timer keeps a direct call before the timeout from calling the opener a second time;
// an empty opener is skipped.
void frmSplash::openMainWindow()
{
    m_openTimer->stop();
    if (m_openMainWindow)
        m_openMainWindow();
}

void frmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows from the window system, such as a restore, neither restart the timer nor the turning
    // coin.
    if (event->spontaneous())
        return;
    m_version->setText(versionLine());
    m_productName->setText(settings::kApplication);
    m_openTimer->start();
    m_flip->start();
}

// Stopping both keeps the opener from being called and the coin from turning after the splash
// closes.
void frmSplash::closeEvent(QCloseEvent *event)
{
    m_openTimer->stop();
    m_flip->stop();
    QWidget::closeEvent(event);
}

} // namespace coinwise
