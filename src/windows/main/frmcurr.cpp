// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/frmcurr.h"

#include "core/languages.h"
#include "locale/qtbridge.h"
#include "settings/settingskeys.h"
#include "sound/clicksound.h"
#include "widgets/flip/flipicon.h"
#include "windows/about/frmabout.h"
#include "windows/about/helpviewer.h"
#include "windows/look.h"
#include "locale/translations.h"
#include "windows/main/currencybutton.h"
#include "windows/main/pastdaydialog.h"
#include "windows/main/ratesconfirmdialog.h"
#include "windows/main/ratesdialogs.h"
#include "windows/currencies/currenciesdialog.h"
#include "windows/history/ratehistorywindow.h"
#include "windows/list/listdialog.h"
#include "core/currencies.h"
#include "widgets/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>

namespace coinwise {

namespace {

// These sizes are in twips and are turned into pixels by pixels() and twipsRect(). The slot frame
// starts 585 twips down, and the slot grid subtracts that because the buttons and boxes are
// children of the frame, not of the client.
constexpr int kClientWidth = 9300;
constexpr int kClientHeight = 5865;
constexpr int kFrameTop = 585;

// The roll-open: from a strip little higher than a title bar, in steps of
// 100 twips, paced so that it is seen as a short animation.
constexpr int kCollapsedTwips = 405;
// The client alone is 5865 twips high, so rising from 405 twips takes at least 55 steps of 100
// (5460 / 100, rounded up). At one step per 8 ms that is about 440 ms, before the menu bar's share
// is added.
constexpr int kRollStepTwips = 100;
constexpr int kRollStepMs = 8;

// The prompt label's design font; a longer text is drawn smaller, down to
// the size the currency buttons go down to.
constexpr qreal kPromptPoints = 8.25;
// The same floor as the currency buttons' captions, so the prompt and the captions shrink to the
// same smallest size.
constexpr qreal kSmallestPromptPoints = 6;

// Builds object names in the form name(index): indexedName("Cmd1", 3) gives "Cmd1(3)". Buttons are
// numbered from 1 while their boxes count from 0.
QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The slot grid: the table's buttons column by column, in twips of the
// client area.
QRect buttonRect(int slot)
{
    // Slots fill a column top to bottom before moving right. A slot in column c and row r starts
    // at x = 90 + 3060c and y = 765 + 630r - 585 twips, so slot 0's button begins 180 twips below
    // the frame's top, and the 600-twip buttons leave 30 twips between rows.
    const int column = slot / kSlotsPerColumn;
    const int row = slot % kSlotsPerColumn;
    return twipsRect(90 + 3060 * column, 765 + 630 * row - kFrameTop, 1400, 600);
}

QRect boxRect(int slot)
{
    // The box starts at 1530, just right of the button's end at 1490, and 135 twips below the
    // button's top. The result box and both rate boxes of a slot share this one rectangle, and
    // renderEditMode shows only one of them at a time.
    const int column = slot / kSlotsPerColumn;
    const int row = slot % kSlotsPerColumn;
    return twipsRect(1530 + 3060 * column, 900 + 630 * row - kFrameTop, 1545, 375);
}

// Background of an editable rate box: green for the dollar table, yellow for the euro table.
// renderRateLooks replaces it for failed and fixed rates.
const QColor &tableColour(BaseMode table)
{
    return table == BaseMode::Dollar ? look::kLightGreen : look::kLightYellow;
}

// Whatever the user typed is shown as plain text, never as markup.
void showPlainToolTip(const QHelpEvent *event, const QString &text, QWidget *widget)
{
    // An empty text hides any tip instead of showing an empty one. Other text is wrapped as plain
    // text without line breaking.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap),
                           widget);
}

// On Linux a line edit claims Ctrl+E, Ctrl+U and the like for its own
// editing; in this window the menu's shortcuts come first, in any box.
class MenuShortcutsFirst : public QObject
{
public:
    // Holds the menu bar only to search its actions on each key that reaches a filtered box.
    MenuShortcutsFirst(const QMenuBar *menus, QObject *parent)
        : QObject(parent)
        , m_menus(menus)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only ShortcutOverride matters here. A line edit accepts that event for the keys it edits
        // with, which would keep the shortcut from the menu; every other event passes on
        // untouched.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        // findChildren searches recursively, so the actions inside each menu are found. A disabled
        // action is passed over, so its key still reaches the box as an edit.
        for (const QAction *action : m_menus->findChildren<QAction *>()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                // The event is left unaccepted and consumed, so the box never claims the key and
                // Qt then delivers it as the menu action's shortcut.
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    const QMenuBar *m_menus;
};

} // namespace

// Builds every control, draws the board's state once, then fixes the window at its full size.
// open() later collapses the window and rolls it open, and the startup checks wait for the opened
// signal at the end of that roll.
frmCurr::frmCurr(SettingsStore &store, const QLocale &locale, const QString &soundFile,
                 const RatesPlaces &ratesPlaces, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_preferences(store, locale)
    , m_board(numberLocaleFrom(locale), m_preferences.load(designSettings(numberLocaleFrom(locale))))
    , m_sound(new ClickSound(soundFile, this))
    , m_service(new RatesService(ratesPlaces, this))
    , m_ratesDialogs(new RatesDialogs(*m_service, locale, this))
    , m_locale(locale)
{
    setObjectName(QStringLiteral("frmCurr"));

    // The client area may be squeezed while the window rolls open; its
    // controls keep their places and the window is clipped instead.
    auto *client = new QWidget(this);
    // Only the width is fixed; the height stays free so that rolling open can squeeze the client.
    client->setFixedWidth(pixels(kClientWidth));
    setCentralWidget(client);

    // The menus come first because the render functions and the shortcut filter use their actions.
    // setTabOrder needs every slot widget to exist already.
    createMenus();
    createTopStrip(client);
    createSlots(client);
    createReadOut(client);
    setTabOrder();
    // Installed after all boxes exist, so it reaches the amount, result, rate and read-out boxes.
    // A line edit created later would not get it.
    auto *shortcutsFirst = new MenuShortcutsFirst(menuBar(), this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(shortcutsFirst);
    // Created once and kept; showAbout reuses it and closeEvent closes it.
    m_about = new frmAbout(this);

    m_rollTimer = new QTimer(this);
    m_rollTimer->setInterval(kRollStepMs);
    // A precise timer keeps the 8 ms steps close to their interval instead of letting them be
    // coalesced.
    m_rollTimer->setTimerType(Qt::PreciseTimer);
    connect(m_rollTimer, &QTimer::timeout, this, &frmCurr::rollOpenStep);

    connect(m_ratesDialogs, &RatesDialogs::dayChosen, this, &frmCurr::applyDay);
    // Menu commands are enabled or disabled again whenever the rates service starts or stops being
    // busy.
    connect(m_service, &RatesService::busyChanged, this, &frmCurr::renderCommands);
    connect(m_service, &RatesService::historyReady, this, [this] {
        // std::exchange clears the request as it reads it. The Currencies dialog therefore opens
        // only for a history load that showCurrencies asked for, and only once.
        if (std::exchange(m_currenciesAsked, false))
            openCurrenciesDialog();
    });
    // Nothing goes online unless the user asked for it, once or at every start.
    connect(this, &frmCurr::opened, this, [this] {
        // Runs after the roll-open ends, once for each open(), when the window is at full height
        // and can carry a message.
        if (!m_preferences.unknownCodes().empty()) {
            QStringList codes;
            for (const Preferences::UnknownCode &unknown : m_preferences.unknownCodes())
                codes.append(fromCore(unknown.code));
            QMessageBox box(QMessageBox::Information, settings::kApplication,
                            //: %1 lists currency codes, such as "XYZ, QQQ".
                            tr("The settings name currencies that Coinwise does not know: %1. "
                               "Their buttons are back to their original currencies.")
                                .arg(codes.join(QStringLiteral(", "))),
                            QMessageBox::Ok, this);
            // The codes come from the settings file, so they are shown as plain text and never
            // read as markup.
            box.setTextFormat(Qt::PlainText);
            look::nameIcon(box);
            box.exec();
        }
        // The update at start runs only if its menu item is checked, and only after any
        // unknown-code message is closed.
        if (m_updateAtStartAction->isChecked())
            m_service->updateToday();
    });

    // Everything is drawn once here, since later renders touch only what a change names. The fixed
    // size is the full one; open() shrinks it.
    renderAll();
    setFixedSize(pixels(kClientWidth), fullHeight());
}

frmCurr::~frmCurr() = default;

void frmCurr::createMenus()
{
    // Creates a menu item with its object name and shortcut. The default empty sequence leaves the
    // item without a shortcut.
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                          const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnufile"));
    // Shortcut texts go through tr, so a translation may assign a different key.
    m_importAction = addItem(fileMenu, "mnuimport", tr("&Import Rates..."),
                             QKeySequence(tr("Ctrl+O")));
    connect(m_importAction, &QAction::triggered, m_ratesDialogs, &RatesDialogs::importFile);
    m_copyAction = addItem(fileMenu, "mnucopy", tr("&Copy Results"),
                           QKeySequence(tr("Ctrl+Shift+C")));
    connect(m_copyAction, &QAction::triggered, this, &frmCurr::copyResults);
    QAction *listAction = addItem(fileMenu, "mnuconvertlist", tr("Convert a &List..."));
    connect(listAction, &QAction::triggered, this, &frmCurr::convertList);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("sep4"));
    m_exitAction = addItem(fileMenu, "mnuexit", tr("E&xit"));
    // Exit goes through close(), so closeEvent can refuse it while in edit mode.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("mnutools"));
    m_editAction = addItem(toolsMenu, "EditMenu", tr("&Edit Mode"), QKeySequence(tr("Ctrl+E")));
    m_normalAction = addItem(toolsMenu, "NormalMenu", tr("&Normal Mode"),
                             QKeySequence(tr("Ctrl+N")));
    connect(m_editAction, &QAction::triggered, this, &frmCurr::enterEditMode);
    connect(m_normalAction, &QAction::triggered, this, &frmCurr::leaveEditMode);
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep1"));

    // A QActionGroup is exclusive by default, so checking one precision unchecks the others.
    m_precisionGroup = new QActionGroup(this);
    const struct {
        const char *name;
        QString caption;
        QKeySequence shortcut;
        Precision precision;
    } precisionItems[] = {
        {"IntegerMenu", tr("&Integers Only"), QKeySequence(tr("Ctrl+I")), Precision::Integers},
        {"OneMenu", tr("&1 Decimal"), QKeySequence(Qt::Key_F11), Precision::OneDecimal},
        {"TwoMenu", tr("&2 Decimals"), QKeySequence(Qt::Key_F12), Precision::TwoDecimals},
    };
    for (const auto &item : precisionItems) {
        QAction *action = addItem(toolsMenu, item.name, item.caption, item.shortcut);
        action->setCheckable(true);
        m_precisionGroup->addAction(action);
        // The array is indexed by the precision's enum value, which is how renderPrecision finds
        // the item to mark.
        m_precisionActions[static_cast<int>(item.precision)] = action;
        connect(action, &QAction::triggered, this,
                [this, precision = item.precision] { setPrecision(precision); });
    }
    // Until a precision is chosen or restored, two decimals carry the mark.
    m_precisionActions[static_cast<int>(Precision::TwoDecimals)]->setChecked(true);

    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep2"));
    m_switchAction = addItem(toolsMenu, "MnuSwit", tr("Switch to &US Dollar Base"),
                             QKeySequence(tr("Ctrl+U")));
    // Qt flips the check mark by itself when the item is triggered. renderBaseMode then sets it
    // again from the board's actual base mode.
    m_switchAction->setCheckable(true);
    connect(m_switchAction, &QAction::triggered, this, &frmCurr::switchBaseMode);

    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep3"));
    m_updateAction = addItem(toolsMenu, "mnuupdate", tr("Up&date Rates"),
                             QKeySequence(Qt::Key_F5));
    connect(m_updateAction, &QAction::triggered, m_ratesDialogs, &RatesDialogs::updateToday);
    m_updateAtStartAction = addItem(toolsMenu, "mnuupdateatstart", tr("Update Rates at &Start"));
    m_updateAtStartAction->setCheckable(true);
    m_updateAtStartAction->setChecked(m_preferences.updateAtStart());
    // Connected after the initial setChecked, so restoring the saved state does not write it back.
    // toggled also fires on later programmatic changes.
    connect(m_updateAtStartAction, &QAction::toggled, this, &frmCurr::setUpdateAtStart);
    m_pastDayAction = addItem(toolsMenu, "mnupastday", tr("Rates of a &Past Day..."));
    connect(m_pastDayAction, &QAction::triggered, m_ratesDialogs, &RatesDialogs::choosePastDay);
    m_historyAction = addItem(toolsMenu, "mnuratehistory", tr("Rate &History..."));
    connect(m_historyAction, &QAction::triggered, this, &frmCurr::showRateHistory);
    m_undoAction = addItem(toolsMenu, "mnuundorates", tr("Und&o Rate Update"));
    connect(m_undoAction, &QAction::triggered, this, &frmCurr::undoRatesUpdate);
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep5"));
    m_currenciesAction = addItem(toolsMenu, "mnucurrencies", tr("&Currencies..."));
    connect(m_currenciesAction, &QAction::triggered, this, &frmCurr::showCurrencies);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuhelp"));
    QAction *helpAction = addItem(helpMenu, "mnuh", tr("&Coinwise Help..."),
                                  QKeySequence(Qt::Key_F1));
    QAction *aboutAction = addItem(helpMenu, "mnuabout", tr("&About Coinwise..."));
    connect(helpAction, &QAction::triggered, this, &frmCurr::showHelp);
    connect(aboutAction, &QAction::triggered, this, &frmCurr::showAbout);
}

void frmCurr::createTopStrip(QWidget *client)
{
    m_prompt = new QLabel(client);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    // Plain text, since the prompt may show a name the user typed.
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setGeometry(twipsRect(450, 225, 2535, 255));

    // The amount starts as "1", so a first click converts one unit.
    m_amount = new QLineEdit(QStringLiteral("1"), client);
    m_amount->setObjectName(QStringLiteral("Text1"));
    m_amount->setGeometry(twipsRect(3240, 135, 3105, 375));
    m_amount->setToolTip(tr("Make a conversion and then While the cursor is inside a text box "
                            "Press and Hold {F9}"));
    // This window's filter gives the box its F9 read-out and its select-on-focus behaviour.
    m_amount->installEventFilter(this);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setAccessibleDescription(tr("Type the amount to convert, then choose the currency "
                                          "it is in. Hold F9 to see it in large print."));

    auto *square = new QFrame(client);
    square->setObjectName(QStringLiteral("Shape1"));
    square->setGeometry(twipsRect(8190, 0, 570, 570));
    square->setFrameStyle(QFrame::Box | QFrame::Plain);
    square->setAutoFillBackground(true);
    look::setColour(square, QPalette::Window, look::kWhite);

    // The coin turns between the base currency and the last source currency.
    const QSize iconSize = twipsRect(0, 0, 480, 480).size();
    m_flipIcon = new FlipIcon(QStringLiteral("Timer1"), iconSize, iconSize, client);
    m_flipIcon->move(twipsRect(8235, 45, 480, 480).topLeft());
    m_flipIcon->setAccessibleName(tr("Turning coin"));
    m_flipIcon->setAccessibleDescription(
        tr("It turns between the base currency and the currency of the last conversion."));
    m_flipIcon->start();
}

void frmCurr::createSlots(QWidget *client)
{
    m_frame = new QFrame(client);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setGeometry(twipsRect(0, kFrameTop, 9285, 5280));

    m_buttonGroup = new QButtonGroup(this);
    // Each button's id in the group is its slot, so idClicked hands the slot straight to
    // onCurrencyClicked.
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &frmCurr::onCurrencyClicked);
    for (int s = 0; s < kSlotCount; ++s) {
        auto *button = new CurrencyButton(picture(s), m_frame);
        button->setObjectName(indexedName("Cmd1", s + 1));
        button->setGeometry(buttonRect(s));
        // Lets eventFilter replace the button's tooltip with its rate hint.
        button->installEventFilter(this);
        m_buttonGroup->addButton(button, s);
        connect(button, &CurrencyButton::rightPressed, this, [this, s] { renameCurrency(s); });
        m_buttons[s] = button;

        auto *result = new QLineEdit(m_frame);
        result->setObjectName(indexedName("Text2", s));
        result->setGeometry(boxRect(s));
        result->installEventFilter(this);
        // textEdited fires only for the user's own edits, not for setText. renderResults writing
        // into a box therefore does not feed back into the board.
        connect(result, &QLineEdit::textEdited, this, [this, s](const QString &text) {
            render(m_board.setResult(s, toCore(text)));
        });
        m_results[s] = result;

        // Each slot gets one rate box per table, both in the result box's place and hidden until
        // edit mode picks a table. A fixed rate's box is read-only. These boxes get no filter from
        // this window, so F9 and the custom tooltips apply only to the amount and result boxes.
        for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
            auto *rate = new QLineEdit(m_frame);
            rate->setObjectName(indexedName(table == BaseMode::Dollar ? "Text6" : "Text3", s));
            rate->setGeometry(boxRect(s));
            rate->setReadOnly(isFixedRate(table, s));
            rate->hide();
            connect(rate, &QLineEdit::textEdited, this, [this, table, s](const QString &text) {
                render(m_board.setRate(table, s, toCore(text)));
            });
            (table == BaseMode::Dollar ? m_dollarRates : m_euroRates)[s] = rate;
        }
    }
}

void frmCurr::createReadOut(QWidget *client)
{
    // The large read-out covers the prompt and the amount box while F9 is
    // held; it never takes the focus, so the key release reaches the box
    // that summoned it.
    m_readOut = new QLineEdit(client);
    m_readOut->setObjectName(QStringLiteral("Text4"));
    // Spans 135 to 7395 twips across the top strip; the picture label follows at 7515, 120 twips
    // to its right.
    m_readOut->setGeometry(twipsRect(135, 45, 7260, 555));
    m_readOut->setAlignment(Qt::AlignCenter);
    m_readOut->setFocusPolicy(Qt::NoFocus);
    m_readOut->setReadOnly(true);
    m_readOut->setAccessibleName(tr("Large read-out"));
    m_readOut->setFont(look::sansSerif(24));
    m_readOut->hide();

    m_readOutPicture = new QLabel(client);
    m_readOutPicture->setObjectName(QStringLiteral("Image1"));
    m_readOutPicture->setGeometry(twipsRect(7515, 45, 480, 480));
    m_readOutPicture->hide();
}

// Tabbing skips hidden boxes, so the chain is built only once. The order runs: amount, button 0,
// result 0, euro rate 0, dollar rate 0, button 1, and so on.
void frmCurr::setTabOrder()
{
    // The amount first, then the grid column by column: each button, then
    // the boxes that share the place beside it.
    QWidget *previous = m_amount;
    for (int s = 0; s < kSlotCount; ++s) {
        for (QWidget *next : std::initializer_list<QWidget *>{m_buttons[s], m_results[s],
                                                               m_euroRates[s], m_dollarRates[s]}) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

// The menu bar's height comes from its size hint in pixels, since it is not laid out in twips.
int frmCurr::fullHeight() const
{
    return menuBar()->sizeHint().height() + pixels(kClientHeight);
}

void frmCurr::open()
{
    // The full frame is centred first, so the window grows downward into a centred place instead
    // of drifting as it opens.
    QRect fullFrame(QPoint(), QSize(width(), fullHeight()));
    // The height is set before show(), so the first frame drawn is already the collapsed strip.
    setFixedHeight(pixels(kCollapsedTwips));
    if (const QScreen *here = screen()) {
        fullFrame.moveCenter(here->availableGeometry().center());
        move(fullFrame.topLeft());
    }
    // Reset here, so a second open() starts the roll from the strip again.
    m_rollTwips = kCollapsedTwips;
    QMainWindow::show();
    m_rollTimer->start();
}

void frmCurr::rollOpenStep()
{
    // Closed while rolling: there is nothing left to open.
    if (!isVisible()) {
        m_rollTimer->stop();
        return;
    }
    // The height is read back rather than counted, since the window system
    // keeps it in whole pixels.
    const int finalHeight = fullHeight();
    // The position is counted in twips and converted at each step, so pixel rounding does not add
    // up over the steps.
    m_rollTwips += kRollStepTwips;
    setFixedHeight(qMin(pixels(m_rollTwips), finalHeight));
    // The roll goes on until either the requested height or the window's actual height reaches the
    // full one. For a full height of 420 pixels and a step landing on 425, qMin clamps to 420 and
    // the roll stops.
    if (height() < finalHeight && pixels(m_rollTwips) < finalHeight)
        return;
    m_rollTimer->stop();
    // Setting the exact full height once more ends the roll at the size the constructor chose.
    setFixedHeight(finalHeight);
    // Emitted only here, so the startup checks in the constructor's handler wait until the window
    // has fully opened.
    Q_EMIT opened();
}

void frmCurr::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show matters; later shows, such as after a minimise, skip this.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // A store that cannot be read is told once, as soon as there is a
    // window to tell it over; the saves that then fail stay quiet.
    if (const auto problem = m_preferences.readProblem()) {
        // Marked before the message goes out, so a save that fails before it appears adds no
        // second message. reportSaveFailure still shows this one because it carries a reason.
        m_saveFailureReported = true;
        // Deferred to the event loop, so the message comes after the window is on screen.
        QTimer::singleShot(0, this, [this, reason = *problem] { reportSaveFailure(reason); });
    }
}

void frmCurr::closeEvent(QCloseEvent *event)
{
    // The splash and the About window go first, whatever becomes of this one.
    if (m_splash)
        m_splash->close();
    m_about->close();

    // Closing is refused in edit mode, after the splash and About windows have already been
    // closed.
    if (inEditMode()) {
        event->ignore();
        QMessageBox box(QMessageBox::Information, settings::kApplication,
                        tr("Sorry, Can't Exit while in Edit Mode"), QMessageBox::Ok, this);
        look::nameIcon(box);
        box.exec();
        return;
    }
    // Stops a roll in progress; rollOpenStep also stops itself when it finds the window hidden.
    m_rollTimer->stop();
    event->accept();
}

bool frmCurr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // id() gives -1 for any widget that is not a button of the group, including a null cast
        // result, so only currency buttons take this branch.
        if (const int slot = m_buttonGroup->id(qobject_cast<QAbstractButton *>(watched));
            slot >= 0) {
            showPlainToolTip(help, rateHint(slot), m_buttons[slot]);
            return true;
        }
        // A result box shows its full result as the tip, and an empty result hides the tip. The
        // amount box's tooltip is not handled here and falls through to Qt's own handling.
        for (int s = 0; s < kSlotCount; ++s) {
            if (watched == m_results[s]) {
                showPlainToolTip(help, fromCore(m_board.result(s)), m_results[s]);
                return true;
            }
        }
    }

    // Only line edits go on; events of other watched objects, such as the buttons, go to the base
    // filter.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        // The press is not consumed, so the box still receives F9; auto-repeated presses just
        // refresh the read-out.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9)
            showReadOut(box);
        break;
    case QEvent::KeyRelease:
        // Auto-repeat sends releases while the key is still held.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            hideReadOut();
        break;
    case QEvent::FocusIn:
        // A new amount replaces the old one, however the box was reached.
        if (box == m_amount) {
            // With everything selected, the next keystroke replaces the whole amount.
            m_amount->selectAll();
            m_amountFocusedByMouse =
                static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        }
        break;
    case QEvent::MouseButtonPress:
        // The press that gave the focus would place the cursor and undo the
        // selection; later presses edit as usual.
        if (box == m_amount && m_amountFocusedByMouse) {
            m_amountFocusedByMouse = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// For a rate in force of 1.08 the hint reads "One EURO = 1.08 " followed by the slot's shown name.
// A second line names where the rates came from, left out for the rates the program came with.
QString frmCurr::rateHint(int slot) const
{
    const QString prefix = baseMode() == BaseMode::Dollar ? tr("One US Dollar = ")
                                                          : tr("One EURO = ");
    QString hint = prefix + fromCore(m_board.ratesInForce()[slot]) + QLatin1Char(' ')
                   + shownName(m_board, slot);
    if (const QString origin = originText(m_board.origin()); !origin.isEmpty())
        hint += QLatin1Char('\n') + origin;
    return hint;
}

void frmCurr::showReadOut(const QLineEdit *source)
{
    // Shown and raised first, above the prompt and amount box it covers.
    m_readOut->show();
    m_readOut->raise();
    // For the amount box the read-out shows what was typed, without a picture.
    if (source == m_amount) {
        m_readOut->setText(m_amount->text());
        return;
    }
    // A result box is found by its position in m_results, which gives its slot for the text, the
    // picture and the screen-reader name.
    const auto found = std::find(m_results.cbegin(), m_results.cend(), source);
    if (found == m_results.cend())
        return;
    const int slot = static_cast<int>(found - m_results.cbegin());
    m_readOutPicture->show();
    m_readOutPicture->raise();
    m_readOut->setText(fromCore(m_board.result(slot)));
    m_readOutPicture->setPixmap(picture(slot));
    m_readOutPicture->setAccessibleName(m_buttons[slot]->accessibleName());
}

void frmCurr::hideReadOut()
{
    m_readOut->hide();
    m_readOutPicture->hide();
}

QString frmCurr::displayFormat() const
{
    return fromCore(m_board.displayFormat().pattern());
}

void frmCurr::onCurrencyClicked(int slot)
{
    // The click sound plays before the conversion.
    m_sound->play();
    convertFrom(slot);
}

void frmCurr::convertFrom(int slot)
{
    // The raw text goes to the board, which decides whether it is a number. render then shows what
    // the conversion changed, such as a prompt asking for an amount.
    render(m_board.convert(slot, toCore(m_amount->text())));
}

void frmCurr::switchBaseMode()
{
    // The board switches first, then the preference is taken from the board's new mode and saved.
    render(m_board.switchBaseMode());
    m_preferences.setBaseMode(m_board.baseMode());
    saveSettings();
}

void frmCurr::setPrecision(Precision precision)
{
    // The stored format is read back from the board, not built from the chosen enum.
    render(m_board.setPrecision(precision));
    m_preferences.setDisplayFormat(m_board.displayFormat());
    saveSettings();
}

void frmCurr::enterEditMode()
{
    render(m_board.enterEditMode());
}

void frmCurr::leaveEditMode()
{
    // The board reports which table was edited, which slots passed, whether the origin changed and
    // which slot failed. Only the rates that passed are stored.
    const LeaveEditOutcome outcome = m_board.leaveEditMode();
    for (int s : outcome.passedSlots)
        m_preferences.setRate(outcome.table, s, m_board.rates(outcome.table)[s]);
    if (outcome.changes.origin)
        m_preferences.setRatesOrigin(m_board.origin());
    // The settings are saved before any message. A save failure is reported only after the "enter
    // a number" message, so the two appear in that order.
    const bool saved = saveSilently();
    render(outcome.changes);
    if (outcome.failedSlot) {
        QMessageBox message(QMessageBox::NoIcon, settings::kApplication,
                            tr("Please enter a number"), QMessageBox::Ok, this);
        look::nameIcon(message);
        message.exec();
    }
    if (!saved)
        reportSaveFailure({});
}

void frmCurr::renameCurrency(int slot)
{
    bool accepted = false;
    // The dialog opens with the current shown name filled in.
    const QString name = QInputDialog::getText(this, tr("New Currency"),
                                               tr("Please enter new currency."), QLineEdit::Normal,
                                               shownName(m_board, slot), &accepted);
    // Cancel keeps the name; only an answer given with OK renames.
    if (!accepted)
        return;
    render(m_board.rename(slot, toCore(name)));
    // Stores the name as the board now holds it, not the raw text typed.
    m_preferences.setName(slot, m_board.name(slot));
    saveSettings();
}

// Each flag in the change set calls only its own renderer.
void frmCurr::render(const Changes &changes)
{
    // The amount box is cleared before anything else is drawn.
    if (changes.amountCleared)
        m_amount->clear();
    if (changes.results)
        renderResults();
    if (changes.prompt)
        renderPrompt();
    if (changes.baseMode)
        renderBaseMode();
    if (changes.flipBack)
        renderFlipBack();
    if (changes.displayFormat)
        renderPrecision();
    if (changes.editMode)
        renderEditMode();
    if (changes.rateLooks)
        renderRateLooks();
    if (changes.rates)
        renderRates();
    if (changes.renamedSlot)
        renderName(*changes.renamedSlot);
    if (changes.origin)
        renderOrigin();
    // The rate hints depend on rates, base mode, origin and names, so a change to any of these
    // redraws them.
    if (changes.rates || changes.baseMode || changes.origin || changes.renamedSlot)
        renderRateHints();
    // Commands depend on edit mode, on the last conversion (Copy Results) and on the origin (the
    // undo snapshot). They are drawn after renderEditMode, so their enabled state is the one that
    // stands.
    if (changes.editMode || changes.results || changes.origin)
        renderCommands();
}

// Calls every renderer once, in the same order as render(), drawing the names of all slots; used
// at construction.
void frmCurr::renderAll()
{
    renderResults();
    renderPrompt();
    renderBaseMode();
    renderFlipBack();
    renderPrecision();
    renderEditMode();
    renderRateLooks();
    renderRates();
    for (int s = 0; s < kSlotCount; ++s)
        renderName(s);
    renderOrigin();
    renderRateHints();
    renderCommands();
}

void frmCurr::renderResults()
{
    // A box the user is typing into already shows its text; setting it again
    // would move the cursor.
    for (int k = 0; k < kSlotCount; ++k) {
        const QString text = fromCore(m_board.result(k));
        if (m_results[k]->text() != text)
            m_results[k]->setText(text);
    }
}

void frmCurr::renderPrompt()
{
    const Prompt &prompt = m_board.prompt();
    QString text;
    // Blue is the default colour; only the request for an amount turns the prompt red.
    QColor colour = look::kBlue;
    switch (prompt.kind) {
    case PromptKind::None:
        break;
    case PromptKind::AskAmount:
        text = tr("Please enter amount here >>>>");
        colour = look::kRed;
        break;
    case PromptKind::Source:
        // The Euro's button has no caption, but the label names it.
        text = prompt.slot == baseSlot(BaseMode::Euro) ? currencyNameOf(prompt.label.code)
                                                       : shownName(prompt.slot, prompt.label);
        break;
    }
    // The prompt font starts at 8.25 points and is fitted to the label's width, going no smaller
    // than 6.
    m_prompt->setFont(look::fitted(look::sansSerif(kPromptPoints), text, m_prompt->width(),
                                   kSmallestPromptPoints));
    m_prompt->setText(text);
    look::setColour(m_prompt, QPalette::WindowText, colour);
    // Empty before the first conversion, yet a screen reader needs a name.
    m_prompt->setAccessibleName(text.isEmpty() ? tr("No conversion yet") : QString());
    m_prompt->setAccessibleDescription(prompt.kind == PromptKind::AskAmount
                                           ? tr("The amount typed was not a number")
                                           : tr("The currency of the last conversion"));
}

void frmCurr::renderBaseMode()
{
    // The switch item is checked exactly when the base is the dollar, and the coin's front shows
    // the base currency's picture.
    m_switchAction->setChecked(baseMode() == BaseMode::Dollar);
    m_flipIcon->setFront(picture(baseSlot(baseMode())));
}

void frmCurr::renderFlipBack()
{
    const std::optional<int> slot = m_board.flipBackSlot();
    // Until a conversion has a source currency, the coin's back shows the dollar picture from the
    // resources.
    m_flipIcon->setBack(slot ? picture(*slot) : QPixmap(QStringLiteral(":/dollar.png")));
}

void frmCurr::renderPrecision()
{
    // A stored pattern outside the three leaves the marks as they are.
    if (const auto precision = m_board.displayFormat().precision())
        m_precisionActions[static_cast<int>(*precision)]->setChecked(true);
}

void frmCurr::renderEditMode()
{
    // Empty outside edit mode; inside it, it names the table being edited. An empty optional
    // compares unequal to both tables, so outside edit mode no rate box is shown and the results,
    // amount and prompt are.
    const std::optional<BaseMode> table = m_board.editTable();
    // While editing, Edit Mode and Exit are off and Normal Mode is on; outside edit mode it is the
    // other way round.
    m_editAction->setEnabled(!table);
    m_normalAction->setEnabled(table.has_value());
    m_exitAction->setEnabled(!table);
    for (int s = 0; s < kSlotCount; ++s) {
        m_euroRates[s]->setVisible(table == BaseMode::Euro);
        m_dollarRates[s]->setVisible(table == BaseMode::Dollar);
        m_results[s]->setVisible(!table);
    }
    m_amount->setVisible(!table);
    m_prompt->setVisible(!table);
}

void frmCurr::renderRateLooks()
{
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        for (int s = 0; s < kSlotCount; ++s) {
            // Both tables are coloured, the hidden one too, so switching tables shows the right
            // colours at once.
            QColor colour = tableColour(table);
            switch (m_board.rateLook(table, s)) {
            case RateLook::Editable:
                break;
            case RateLook::Failed:
                colour = look::kRed;
                break;
            case RateLook::Fixed:
                colour = look::kWhite;
                break;
            }
            look::setColour(rateBox(table, s), QPalette::Base, colour);
        }
    }
}

void frmCurr::renderRates()
{
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        for (int s = 0; s < kSlotCount; ++s) {
            const QString text = fromCore(m_board.rates(table)[s]);
            // Unchanged text is left alone, so a box being typed into keeps its cursor.
            if (rateBox(table, s)->text() != text)
                rateBox(table, s)->setText(text);
        }
    }
}

void frmCurr::renderName(int slot)
{
    // The caption is the shown name. The picture is refreshed too, because a newly chosen currency
    // brings a new code.
    const QString name = shownName(m_board, slot);
    m_buttons[slot]->setText(name);
    m_buttons[slot]->setPicture(picture(slot));

    // Screen readers name the slot's controls after its currency; a button
    // without caption still needs a name, so it keeps its currency's.
    const QString currency = currencyName(m_board, slot);
    m_buttons[slot]->setAccessibleName(currency);
    //: %1 is a currency's name.
    m_results[slot]->setAccessibleName(tr("%1 amount").arg(currency));
    //: %1 is a currency's name.
    m_euroRates[slot]->setAccessibleName(tr("%1 per Euro").arg(currency));
    //: %1 is a currency's name.
    m_dollarRates[slot]->setAccessibleName(tr("%1 per US dollar").arg(currency));
}

void frmCurr::renderRateHints()
{
    // The hint mouse users see on a button, for screen readers.
    for (int s = 0; s < kSlotCount; ++s)
        m_buttons[s]->setAccessibleDescription(rateHint(s));
}

QString frmCurr::originText(const RatesOrigin &origin) const
{
    // Design rates give an empty text, which callers either leave out or replace with
    // originDescription's wording.
    switch (origin.source) {
    case RatesSource::Design:
        break;
    case RatesSource::Own:
        return tr("Your own rates");
    // Bank rates name the date and the bank. A chosen past day is marked as chosen; otherwise
    // rates from more than 7 days before today are marked as old. So 10 days gives "over a week
    // old", and exactly 7 days gives the plain form.
    case RatesSource::Bank: {
        const QDate day = toQDate(origin.date);
        const QString date = m_locale.toString(day, QLocale::ShortFormat);
        // The bank's name is read from the service when the text is built, not stored with the
        // origin.
        const QString bank = m_service->source().name();
        //: %1 is a date, %2 the bank's name.
        if (origin.chosenDay)
            return tr("Rates of %1, a past day you chose (%2)").arg(date, bank);
        //: %1 is a date, %2 the bank's name.
        if (day.daysTo(QDate::currentDate()) > 7)
            return tr("Rates of %1, over a week old (%2)").arg(date, bank);
        //: %1 is a date, %2 the bank's name.
        return tr("Rates of %1 (%2)").arg(date, bank);
    }
    }
    return {};
}

QString frmCurr::originDescription(const RatesOrigin &origin) const
{
    const QString text = originText(origin);
    return text.isEmpty() ? tr("the rates Coinwise came with") : text;
}

void frmCurr::renderOrigin()
{
    // The title is the program's name plus " Freeware Version", then an en dash and the origin
    // when there is one.
    QString caption = settings::kApplication + tr(" Freeware Version");
    if (const QString origin = originText(m_board.origin()); !origin.isEmpty())
        caption += QStringLiteral(" \u2013 ") + origin;
    setWindowTitle(caption);
}

void frmCurr::renderCommands()
{
    // Rates arrive only in normal mode, so that nothing typed is overwritten.
    // Edit mode waits for a running command too, so that its day is not
    // dropped on arrival.
    const bool free = !m_board.inEditMode() && !m_service->isBusy();
    // The same test as free. It runs after renderEditMode in both render paths, so this value
    // decides the Edit Mode item.
    m_editAction->setEnabled(!m_board.inEditMode() && !m_service->isBusy());
    m_currenciesAction->setEnabled(free);
    m_importAction->setEnabled(free);
    m_updateAction->setEnabled(free);
    m_pastDayAction->setEnabled(free);
    m_historyAction->setEnabled(free);
    // Undo needs a snapshot taken before the last update; Copy Results needs a conversion to copy.
    m_undoAction->setEnabled(free && m_board.beforeUpdate().has_value());
    m_copyAction->setEnabled(m_board.lastConversion().has_value());
}

void frmCurr::applyDay(const DayRates &day, const RatesDescription &description,
                       const QString &notice)
{
    // Edit mode is off while a command runs; a day can only arrive after it.
    if (m_board.inEditMode())
        return;
    // The new tables are worked out from the day, the current rates, the slots' codes, the names
    // without a currency and the locale. Nothing changes until the user confirms.
    const RatesUpdate update =
        applyDayRates(day, m_board.rates(BaseMode::Euro), m_board.rates(BaseMode::Dollar),
                      m_board.codes(), m_board.renamedWithoutCurrency(), m_board.locale());
    // The origin records the bank source, the day, the file name and whether the day was chosen,
    // for the title and the hints.
    const RatesOrigin origin{RatesSource::Bank, day.date, toCore(description.fileName),
                             description.chosenDay};

    //: %1 is a date, %2 the bank's name, %3 a file name.
    QString heading = tr("Reference rates of %1 (%2), file %3.")
                          .arg(m_locale.toString(toQDate(day.date), QLocale::LongFormat),
                               description.bank, description.fileName);
    // A notice from the caller goes on its own line under the heading.
    if (!notice.isEmpty())
        heading += QLatin1Char('\n') + notice;
    RatesConfirmDialog confirm(heading, update, m_board, this);
    // Cancelling leaves both the board and the settings untouched.
    if (confirm.exec() != QDialog::Accepted)
        return;

    // Both tables and the origin change in one step; then all rates are stored and saved.
    render(m_board.applyRates({update.euroRates, update.dollarRates, origin}));
    saveRates();
}

void frmCurr::showCurrencies()
{
    // The rates of a chosen currency come from the history: load it first.
    if (m_service->historyLoaded()) {
        openCurrenciesDialog();
        return;
    }
    // The flag makes the historyReady handler open the dialog once the load finishes.
    m_currenciesAsked = true;
    m_service->loadHistory();
}

void frmCurr::openCurrenciesDialog()
{
    CurrenciesDialog dialog(m_board, m_service->history(), this);
    // Only an accepted dialog changes currencies.
    if (dialog.exec() == QDialog::Accepted)
        chooseCurrencies(dialog.codes());
}

void frmCurr::showRateHistory()
{
    // Created on first use and kept as a child of this window, so later calls reopen the same
    // window.
    if (!m_historyWindow) {
        m_historyWindow = new RateHistoryWindow(*m_service, m_board, m_locale, this);
        connect(m_historyWindow, &RateHistoryWindow::dayChosen, this, [this](const DayRates &day) {
            // A day picked in the history goes through the same confirmation as downloaded rates,
            // with no notice.
            applyDay(day, m_service->describe(day), QString());
        });
    }
    m_historyWindow->open();
}

void frmCurr::chooseCurrencies(const Codes &codes)
{
    // The day whose rates are in use may be null. The rates for a newly chosen code are taken from
    // it.
    const DayRates *day = m_service->dayInUse(m_board.origin());
    QStringList withoutRates;
    for (int s = 0; s < kSlotCount; ++s) {
        // Slots whose code did not change are skipped.
        if (codes[s] == m_board.code(s))
            continue;
        const std::optional<SlotRates> rates =
            ratesOfChosenCurrency(s, codes[s], day, m_board.locale());
        const Changes changes = m_board.chooseCurrency(s, codes[s], rates);
        // A change set with no renamed slot means the board changed nothing, so nothing is drawn
        // or stored for that slot.
        if (!changes.renamedSlot)
            continue;
        render(changes);
        m_preferences.setCurrencyOf(m_board, s);
        // A slot whose new currency found no rate in the day is listed for the message.
        if (!rates)
            withoutRates.append(currencyName(m_board, s));
    }
    // One save covers all slots, and it runs even when no slot changed.
    saveSettings();
    if (withoutRates.isEmpty())
        return;
    QMessageBox box(QMessageBox::Information, settings::kApplication,
                    //: %1 lists currency names.
                    tr("The rates in use hold no rate for: %1.\nTheir buttons keep the rates "
                       "they had until you update the rates (Tools > Update Rates) or choose a "
                       "past day.")
                        .arg(withoutRates.join(QStringLiteral(", "))),
                    QMessageBox::Ok, this);
    // Plain text, because the names may have been typed by the user.
    box.setTextFormat(Qt::PlainText);
    look::nameIcon(box);
    box.exec();
}

void frmCurr::saveRates()
{
    // All of the board's rates are written, not only the ones that changed.
    m_preferences.setRatesOf(m_board);
    saveSettings();
}

void frmCurr::undoRatesUpdate()
{
    const std::optional<RatesSnapshot> &before = m_board.beforeUpdate();
    // The menu item is disabled in these cases as well; this check also stops a direct call.
    if (!before || m_board.inEditMode())
        return;
    // The question names where the restored rates came from, falling back to "the rates Coinwise
    // came with".
    const QString back = originDescription(before->origin);
    QMessageBox question(QMessageBox::Question, settings::kApplication,
                         tr("Put back the rates you had before the last update?\n%1")
                             .arg(back),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setTextFormat(Qt::PlainText);
    look::nameIcon(question);
    if (question.exec() != QMessageBox::Ok)
        return;
    // The snapshot's rates and origin return to the board, then all rates are stored and saved.
    render(m_board.undoRatesUpdate());
    saveRates();
}

void frmCurr::copyResults()
{
    const std::optional<ConversionRecord> &record = m_board.lastConversion();
    if (!record)
        return;
    // Tab-separated rows paste into a spreadsheet as rows and columns.
    // A day in ISO form reads the same in every spreadsheet and locale.
    const QString origin = record->origin.source == RatesSource::Bank
                               ? fromCore(isoText(record->origin.date))
                               : originDescription(record->origin);
    // The origin column holds an ISO date for bank rates and the origin's description otherwise,
    // and it is the same on every row.
    const QString perBase =
        record->baseMode == BaseMode::Dollar ? tr("Units per US dollar") : tr("Units per Euro");
    // The first row is the header: currency, amount, units per base, rates.
    QStringList rows{QStringList{tr("Currency"), tr("Amount"), perBase, tr("Rates")}.join(
        QLatin1Char('\t'))};
    // Names and results may hold tabs or line breaks, which would split cells or rows; each one
    // becomes a space.
    const auto cell = [](QString text) {
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    for (int s = 0; s < kSlotCount; ++s) {
        // Each row takes the slot's current result and the rate recorded with the last conversion.
        rows.append(QStringList{cell(currencyName(m_board, s)), cell(fromCore(m_board.result(s))),
                                cell(fromCore(record->rates[s])), origin}
                        .join(QLatin1Char('\t')));
    }
    // Every row ends in a newline, the last one included.
    QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void frmCurr::convertList()
{
    // One list window, beside this one, until it is closed.
    auto *dialog = findChild<ListDialog *>();
    // WA_DeleteOnClose deletes the dialog when it is closed, so findChild then finds none and a
    // new one is made.
    if (!dialog) {
        dialog = new ListDialog(*m_service, m_board, m_locale, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Show, raise and activate bring an existing list window to the front instead of opening a
    // second one.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void frmCurr::setUpdateAtStart(bool on)
{
    // The menu item's new state is stored and saved at once.
    m_preferences.setUpdateAtStart(on);
    saveSettings();
}

QLineEdit *frmCurr::rateBox(BaseMode table, int slot) const
{
    // Picks the slot's box in the given table.
    return table == BaseMode::Dollar ? m_dollarRates[slot] : m_euroRates[slot];
}

QPixmap frmCurr::picture(int slot) const
{
    // The picture follows the slot's current code.
    return look::currencyPicture(m_board.code(slot));
}

void frmCurr::showAbout()
{
    // One About window for the whole run, so its logo turns on from where
    // it stopped.
    m_about->exec();
}

void frmCurr::showHelp()
{
    showHelpContents(this, configuredHelpFile(),
                     tr("Rates in use: %1").arg(originDescription(m_board.origin())));
}

bool frmCurr::saveSilently()
{
    // A successful save clears the reported flag, so a later failure is reported again.
    if (m_preferences.save()) {
        m_saveFailureReported = false;
        return true;
    }
    return false;
}

void frmCurr::saveSettings()
{
    // Failures without a reason go through reportSaveFailure, which shows at most one message
    // until a save succeeds.
    if (!saveSilently())
        reportSaveFailure({});
}

void frmCurr::reportSaveFailure(const QString &reason)
{
    // An empty reason means a failed save, shown only once until a save succeeds. A reason marks a
    // store that could not be read, and that message is always shown.
    if (m_saveFailureReported && reason.isEmpty())
        return;
    m_saveFailureReported = true;
    // The save-failure wording is the default; a reason replaces it with the read-failure wording.
    QString text = tr("Coinwise could not save this change to its settings file\n%1\n\n"
                      "The change applies until the program ends, but it may be lost after that.")
                       .arg(m_preferences.location());
    if (!reason.isEmpty()) {
        text = tr("Coinwise cannot read its settings file (%1):\n%2\n\n"
                  "It starts with its first settings; changes apply until the program ends, "
                  "but may not be saved.")
                   .arg(reason, m_preferences.location());
    }
    QMessageBox box(QMessageBox::Information, settings::kApplication, text, QMessageBox::Ok, this);
    // Plain text, since the message holds the settings file's location.
    box.setTextFormat(Qt::PlainText);
    look::nameIcon(box);
    box.exec();
}

} // namespace coinwise
