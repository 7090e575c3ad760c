// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about/frmabout.h"

#include "settings/settingskeys.h"
#include "widgets/flip/flipicon.h"
#include "windows/look.h"
#include "windows/productinfo.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace coinwise {

namespace {

// The window's inner size in twips, which pixels() turns into 427 by 266.
constexpr int kClientWidth = 6405;
constexpr int kClientHeight = 3990;
// Each tick flips the blink, so one red-and-back cycle of the badge takes a second.
constexpr int kBlinkInterval = 500;

const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kPink(255, 192, 192);

// The system colours the design names; Qt has no active-title-bar colour, and
// Highlight is what the classic Windows scheme gives both.
QColor systemColour(QPalette::ColorRole role)
{
    // The application's palette, so colours that look::setColour puts on single widgets never
    // change what this returns.
    return QApplication::palette().color(role);
}

// setTextColour writes the role that this reads back, and blink relies on that pair to learn which
// phase it is in.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    look::setColour(widget, QPalette::WindowText, colour);
}

// A plain widget filled with one colour, used for lines and the band; without autoFillBackground
// its Window colour would not be painted.
QWidget *addBlock(QWidget *parent, const char *name, const QRect &place, const QColor &colour)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QLatin1String(name));
    block->setGeometry(place);
    block->setAutoFillBackground(true);
    look::setColour(block, QPalette::Window, colour);
    return block;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
                 Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    // AlignTop is always added, so the text starts at the top of its box whatever the horizontal
    // alignment.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// A border with rounded corners in the widget's text colour.
class RoundedFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(textColour(this));
        // A quarter of the height: the 465-twip badge is 31 pixels high, so its corners have a
        // radius of 7.75.
        const qreal radius = height() / 4.0;
        // The half-pixel inset keeps the one-pixel antialiased pen inside the widget, so the edges
        // are not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
};

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setFont(look::sansSerif(8.25));
    resize(pixels(kClientWidth), pixels(kClientHeight));
    look::setColour(this, QPalette::Window, look::kWhite);
    setAutoFillBackground(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(twipsRect(870, 240, 510, 510));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(QStringLiteral(":/euro.png")));
    icon->setAccessibleName(tr("Coinwise icon"));

    // The title and version texts stay empty until load() fills them at each opening.
    m_title = addLabel(this, "lblTitle", {}, twipsRect(1680, 240, 3885, 480), Qt::AlignLeft);
    m_title->setFont(look::sansSerif(18));
    setTextColour(m_title, systemColour(QPalette::Highlight));

    m_version = addLabel(this, "lblVersion", {}, twipsRect(585, 810, 1725, 225), Qt::AlignLeft);

    QLabel *maker = addLabel(this, "lblDisclaimer(0)", makerLine(),
                             twipsRect(2475, 765, 2310, 255), Qt::AlignHCenter);
    setTextColour(maker, Qt::black);

    // An etched separator: a grey line with a white one under it.
    addBlock(this, "Line1(1)", QRect(QPoint(pixels(450), pixels(1125)),
                                     QPoint(pixels(6014) - 1, pixels(1125))), kGrey);
    // The white line starts one pixel right of and below the grey one and is two pixels high,
    // since the QRect corners are both inclusive.
    addBlock(this, "Line1(0)", QRect(QPoint(pixels(465), pixels(1140)),
                                     QPoint(pixels(6014) - 1, pixels(1140) + 1)), Qt::white);

    // The frame's pen is its WindowText colour, so setTextColour on it recolours the border, which
    // the blink does.
    m_badgeFrame = new RoundedFrame(this);
    m_badgeFrame->setObjectName(QStringLiteral("Shape1"));
    m_badgeFrame->setGeometry(twipsRect(90, 1350, 2535, 465));

    m_award = addLabel(this, "lblAward", tr("Made with care"), twipsRect(180, 1440, 2355, 300),
                       Qt::AlignRight);
    m_award->setFont(look::sansSerif(12, true));

    // Only the top-left corner of the twips rectangle is used, giving 177, 81; the widget's size
    // is the fixed displaySize.
    m_flip = new FlipIcon(QStringLiteral("Timer1"), QSize(279, 58), QSize(254, 58), this);
    m_flip->move(twipsRect(2655, 1215, 3810, 869).topLeft());
    const QImage logo(QStringLiteral(":/logo.png"));
    m_flip->setFront(QPixmap::fromImage(logo));
    // The back face is the logo mirrored left to right, so the turned side shows it reversed.
    m_flip->setBack(QPixmap::fromImage(logo.mirrored(true, false)));
    m_flip->setAccessibleName(tr("Coinwise logo"));

    // Coinwise has no web site, and an address of someone else's would mislead.
    QLabel *address = addLabel(this, "lblDisclaimer(1)", {}, twipsRect(270, 2655, 4470, 255),
                               Qt::AlignHCenter);
    setTextColour(address, systemColour(QPalette::Highlight));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(4860, 2430, 1260, 390));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    // Esc already closes a dialog; OK does the same.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // The band goes first so that the promotional line lies on top of it.
    m_band = addBlock(this, "Shape2", twipsRect(45, 3060, 6315, 555), kPink);
    addLabel(this, "Label2",
             tr("Tip: hold down F9 in the amount box or a result box to see it in large print"),
             twipsRect(90, 3240, 6225, 240), Qt::AlignHCenter);

    // Not started here: load() starts it at each opening and hideEvent stops it.
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("Timer2"));
    m_blinkTimer->setInterval(kBlinkInterval);
    connect(m_blinkTimer, &QTimer::timeout, this, &frmAbout::blink);
}

void frmAbout::blink()
{
    // State is kept only in the award's colour and is checked by exact equality with kRed: while
    // the award is red, the border turns red and the band shows; otherwise the award turns red and
    // the band hides.
    if (textColour(m_award) == kRed) {
        setTextColour(m_badgeFrame, kRed);
        setTextColour(m_award, systemColour(QPalette::ButtonText));
        m_band->show();
    } else {
        setTextColour(m_badgeFrame, systemColour(QPalette::ButtonText));
        setTextColour(m_award, kRed);
        m_band->hide();
    }
}

void frmAbout::load()
{
    //: %1 is the program's name, Coinwise.
    setWindowTitle(tr("About %1").arg(settings::kApplication));
    m_version->setText(versionLine());
    m_title->setText(settings::kApplication);

    // Every opening begins in the same phase: the award is not red and the band is shown, so the
    // first tick turns the award red and hides the band.
    setTextColour(m_award, systemColour(QPalette::ButtonText));
    setTextColour(m_badgeFrame, systemColour(QPalette::WindowText));
    m_band->show();

    look::centre(this);

    // start() does not reset the angle, so the logo turns on from where it stopped.
    m_flip->start();
    m_blinkTimer->start();
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as a restore from the taskbar;
    // only the program's own show reloads, so restoring does not restart the blink.
    if (!event->spontaneous())
        load();
    QDialog::showEvent(event);
}

void frmAbout::hideEvent(QHideEvent *event)
{
    // A spontaneous hide, such as from minimising, leaves both timers running.
    if (!event->spontaneous()) {
        m_flip->stop();
        m_blinkTimer->stop();
    }
    QDialog::hideEvent(event);
}

} // namespace coinwise
