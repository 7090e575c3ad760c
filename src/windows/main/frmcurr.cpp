#include "windows/main/frmcurr.h"

#include "core/displayformat.h"
#include "settings/settingsstore.h"
#include "widgets/flip/flipicon.h"
#include "windows/about/frmabout.h"
#include "windows/about/helpviewer.h"
#include "windows/main/clicksound.h"
#include "windows/main/currencybutton.h"
#include "windows/main/numberlocale_qt.h"
#include "windows/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace coinwise {

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(192, 255, 192);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr int kClientWidth = 9300;
constexpr int kClientHeight = 5865;
constexpr int kFrameTop = 585;

// The roll-open: from a strip little higher than a title bar, in steps of
// 100 twips, paced so that it is seen as a short animation.
constexpr int kCollapsedTwips = 405;
constexpr int kRollStepTwips = 100;
constexpr int kRollStepMs = 8;

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPixmap slotPicture(int slot)
{
    const std::string_view id = slotTable()[slot].pictureId;
    if (id == "eu")
        return QPixmap(QStringLiteral(":/euro.png"));
    return QPixmap(QStringLiteral(":/flags/%1.png").arg(fromCore(id)));
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

// The slot grid: three columns of eight, in twips of the client area.
QRect buttonRect(int slot)
{
    const int column = slot / 8;
    const int row = slot % 8;
    return twipsRect(90 + 3060 * column, 765 + 630 * row - kFrameTop, 1400, 600);
}

QRect boxRect(int slot)
{
    const int column = slot / 8;
    const int row = slot % 8;
    return twipsRect(1530 + 3060 * column, 900 + 630 * row - kFrameTop, 1545, 375);
}

// On Linux a line edit claims Ctrl+E, Ctrl+U and the like for its own
// editing; in this window the menu's shortcuts come first, in any box.
class MenuShortcutsFirst : public QObject
{
public:
    MenuShortcutsFirst(const QMenuBar *menus, QObject *parent)
        : QObject(parent)
        , m_menus(menus)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : m_menus->findChildren<QAction *>()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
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

frmCurr::frmCurr(SettingsStore &store, const NumberLocale &locale, const QString &soundFile,
                 QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_locale(locale)
    , m_sound(new ClickSound(soundFile, this))
    , m_displayFormat(kTwoDecimalsPattern)
{
    setObjectName(QStringLiteral("frmCurr"));
    setWindowIcon(QIcon(QStringLiteral(":/euro.png")));

    setWindowTitle(settings::kApplication + tr(" Freeware Version"));

    // The client area may be squeezed while the window rolls open; its
    // controls keep their places and the window is clipped instead.
    auto *client = new QWidget(this);
    client->setFixedWidth(pixels(kClientWidth));
    setCentralWidget(client);

    createMenus();
    createTopStrip(client);
    createSlots(client);
    createReadOut(client);
    setTabOrder();
    auto *shortcutsFirst = new MenuShortcutsFirst(menuBar(), this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(shortcutsFirst);
    m_about = new frmAbout(this);
    restoreSettings();
    setFixedSize(pixels(kClientWidth), fullHeight());
}

frmCurr::~frmCurr() = default;

void frmCurr::createMenus()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                          const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnufile"));
    m_exitAction = addItem(fileMenu, "mnuexit", tr("E&xit"));
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("mnutools"));
    m_editAction = addItem(toolsMenu, "EditMenu", tr("&Edit Mode"), QKeySequence(tr("Ctrl+E")));
    m_normalAction = addItem(toolsMenu, "NormalMenu", tr("&Normal Mode"),
                             QKeySequence(tr("Ctrl+N")));
    m_normalAction->setEnabled(false);
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep1"));
    m_integersAction = addItem(toolsMenu, "IntegerMenu", tr("&Integers Only"),
                               QKeySequence(tr("Ctrl+I")));
    m_oneDecimalAction = addItem(toolsMenu, "OneMenu", tr("&1 Decimal"), QKeySequence(Qt::Key_F11));
    m_twoDecimalsAction = addItem(toolsMenu, "TwoMenu", tr("&2 Decimals"),
                                  QKeySequence(Qt::Key_F12));
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sep2"));
    m_switchAction = addItem(toolsMenu, "MnuSwit", tr("Switch to &US Dollar Base"),
                             QKeySequence(tr("Ctrl+U")));

    for (QAction *action : {m_integersAction, m_oneDecimalAction, m_twoDecimalsAction, m_switchAction})
        action->setCheckable(true);
    m_twoDecimalsAction->setChecked(true);

    connect(m_integersAction, &QAction::triggered, this,
            [this] { setDisplayFormat(kIntegersPattern); });
    connect(m_oneDecimalAction, &QAction::triggered, this,
            [this] { setDisplayFormat(kOneDecimalPattern); });
    connect(m_twoDecimalsAction, &QAction::triggered, this,
            [this] { setDisplayFormat(kTwoDecimalsPattern); });
    connect(m_switchAction, &QAction::triggered, this, &frmCurr::switchBaseMode);
    connect(m_editAction, &QAction::triggered, this, &frmCurr::enterEditMode);
    connect(m_normalAction, &QAction::triggered, this, &frmCurr::leaveEditMode);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuhelp"));
    m_helpAction = addItem(helpMenu, "mnuh", tr("&Coinwise Help..."), QKeySequence(Qt::Key_F1));
    m_aboutAction = addItem(helpMenu, "mnuabout", tr("&About Coinwise..."));
    connect(m_helpAction, &QAction::triggered, this, &frmCurr::showHelp);
    connect(m_aboutAction, &QAction::triggered, this, &frmCurr::showAbout);
}

void frmCurr::createTopStrip(QWidget *client)
{
    m_prompt = new QLabel(client);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setGeometry(twipsRect(450, 225, 2535, 255));

    m_amount = new QLineEdit(QStringLiteral("1"), client);
    m_amount->setObjectName(QStringLiteral("Text1"));
    m_amount->setGeometry(twipsRect(3240, 135, 3105, 375));
    m_amount->setToolTip(tr("Make a conversion and then While the cursor is inside a text box "
                            "Press and Hold {F9}"));
    m_amount->installEventFilter(this);
    m_amount->setAccessibleName(tr("Amount"));
    m_prompt->setAccessibleDescription(tr("The currency of the last conversion"));

    auto *square = new QFrame(client);
    square->setObjectName(QStringLiteral("Shape1"));
    square->setGeometry(twipsRect(8190, 0, 570, 570));
    square->setFrameStyle(QFrame::Box | QFrame::Plain);
    square->setAutoFillBackground(true);
    QPalette squarePalette = square->palette();
    squarePalette.setColor(QPalette::Window, kWhite);
    square->setPalette(squarePalette);

    // The coin turns between the base currency and the last source currency.
    const QSize iconSize = twipsRect(0, 0, 480, 480).size();
    m_flipIcon = new FlipIcon(QStringLiteral("Timer1"), iconSize, iconSize, client);
    m_flipIcon->move(twipsRect(8235, 45, 480, 480).topLeft());
    m_flipIcon->setFront(QPixmap(QStringLiteral(":/euro.png")));
    m_flipIcon->setBack(QPixmap(QStringLiteral(":/dollar.png")));
    m_flipIcon->start();
}

void frmCurr::createSlots(QWidget *client)
{
    m_frame = new QFrame(client);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setGeometry(twipsRect(0, kFrameTop, 9285, 5280));

    // A design rate such as "8.802" would read as 8802 where the point groups
    // thousands, so the boxes start with the locale's own decimal separator.
    const RateTable euroRates = designEuroRates(m_locale);
    const RateTable dollarRates = designDollarRates(m_locale);
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotDefinition &slot = slotTable()[s];

        auto *button = new CurrencyButton(fromCore(tagOfSlot(s)), slotPicture(s), m_frame);
        button->setObjectName(indexedName("Cmd1", s + 1));
        button->setGeometry(buttonRect(s));
        connect(button, &QPushButton::clicked, this, [this, button] { onCurrencyClicked(button); });
        connect(button, &CurrencyButton::rightPressed, this,
                [this, button] { onCurrencyRightPressed(button); });
        connect(button, &CurrencyButton::pointerMoved, this, &frmCurr::refreshRateHints);
        m_buttons[s] = button;

        auto *result = new QLineEdit(m_frame);
        result->setObjectName(indexedName("Text2", s));
        result->setGeometry(boxRect(s));
        result->setMouseTracking(true);
        result->installEventFilter(this);
        m_results[s] = result;

        auto *euroRate = new QLineEdit(fromCore(euroRates[s]), m_frame);
        euroRate->setObjectName(indexedName("Text3", s));
        euroRate->setGeometry(boxRect(s));
        euroRate->hide();
        m_euroRates[s] = euroRate;

        auto *dollarRate = new QLineEdit(fromCore(dollarRates[s]), m_frame);
        dollarRate->setObjectName(indexedName("Text6", s));
        dollarRate->setGeometry(boxRect(s));
        dollarRate->hide();
        m_dollarRates[s] = dollarRate;
        setCaption(s, fromCore(slot.caption));

        if (isFixedRate(BaseMode::Euro, s)) {
            euroRate->setReadOnly(true);
            setBackground(euroRate, palette().color(QPalette::Window));
        } else {
            setBackground(euroRate, kLightYellow);
        }
        if (isFixedRate(BaseMode::Dollar, s)) {
            dollarRate->setReadOnly(true);
            setBackground(dollarRate, kWhite);
        } else {
            setBackground(dollarRate, kLightGreen);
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
    m_readOut->setGeometry(twipsRect(135, 45, 7260, 555));
    m_readOut->setAlignment(Qt::AlignCenter);
    m_readOut->setFocusPolicy(Qt::NoFocus);
    m_readOut->setReadOnly(true);
    m_readOut->setAccessibleName(tr("Large read-out"));
    QFont readOutFont = m_readOut->font();
    readOutFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                             QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    readOutFont.setPointSize(24);
    m_readOut->setFont(readOutFont);
    m_readOut->hide();

    m_readOutPicture = new QLabel(client);
    m_readOutPicture->setObjectName(QStringLiteral("Image1"));
    m_readOutPicture->setGeometry(twipsRect(7515, 45, 480, 480));
    m_readOutPicture->hide();
}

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

void frmCurr::restoreSettings()
{
    m_baseMode = baseModeFromText(
        toCore(load(settings::baseModeKey(), fromCore(baseModeText(BaseMode::Euro)))));
    m_switchAction->setChecked(m_baseMode == BaseMode::Dollar);
    if (m_baseMode == BaseMode::Dollar)
        m_flipIcon->setFront(m_buttons[kDollarSlot]->picture());

    // An unexpected stored format is used as it is, leaving the marks alone.
    m_displayFormat = toCore(load(settings::displayFormatKey(), fromCore(kTwoDecimalsPattern)));
    for (std::string_view pattern : {kIntegersPattern, kOneDecimalPattern, kTwoDecimalsPattern}) {
        if (m_displayFormat == pattern)
            markDisplayFormat(pattern);
    }

    // Rates go into their boxes untested; a conversion tests them when used.
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        for (int s = 0; s < settings::kStoredRateCount; ++s) {
            QLineEdit *box = rateBoxes(table)[s];
            box->setText(load(settings::rateKey(table, s), box->text()));
        }
    }

    // A name is cut to the longest one the rename prompt takes (a line
    // edit's 32767 characters): a huge stored text would otherwise stall
    // every click and tooltip for seconds.
    constexpr int kLongestName = 32767;
    for (int s = 0; s < kSlotCount; ++s)
        setCaption(s, load(settings::nameKey(s), m_buttons[s]->text()).left(kLongestName));
}

int frmCurr::fullHeight() const
{
    return menuBar()->sizeHint().height() + pixels(kClientHeight);
}

void frmCurr::open()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect fullFrame(QPoint(), QSize(width(), fullHeight()));
        fullFrame.moveCenter(screen->availableGeometry().center());
        move(fullFrame.topLeft());
    }
    setFixedHeight(pixels(kCollapsedTwips));
    show();

    // Reads the height back rather than counting, since the window system
    // keeps it in whole pixels; the step bound ends the loop should the
    // window refuse to grow.
    const QPointer<frmCurr> self(this);
    const int finalHeight = fullHeight();
    const int maxSteps = finalHeight * kTwipsPerPixel / kRollStepTwips + 1;
    int heightTwips = kCollapsedTwips;
    for (int step = 0; step <= maxSteps; ++step) {
        heightTwips += kRollStepTwips;
        setFixedHeight(qMin(pixels(heightTwips), finalHeight));

        QEventLoop pause;
        QTimer::singleShot(kRollStepMs, Qt::PreciseTimer, &pause, &QEventLoop::quit);
        pause.exec();
        // Closed, or even destroyed, while rolling: there is nothing left to open.
        if (!self || !isVisible())
            return;
        if (height() >= finalHeight)
            break;
    }
    setFixedHeight(finalHeight);
}

void frmCurr::closeEvent(QCloseEvent *event)
{
    // The splash and the About window go first, whatever becomes of this one.
    if (m_splash)
        m_splash->close();
    m_about->close();

    if (inEditMode()) {
        event->ignore();
        QMessageBox box(QMessageBox::Information, settings::kApplication,
                        tr("Sorry, Can't Exit while in Edit Mode"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    event->accept();
}

bool frmCurr::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9)
            showReadOut(box);
        break;
    case QEvent::KeyRelease:
        // Auto-repeat sends releases while the key is still held.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            hideReadOut();
        break;
    case QEvent::MouseMove:
        if (box != m_amount)
            refreshResultTips();
        break;
    case QEvent::FocusIn:
        // A new amount replaces the old one, however the box was reached.
        if (box == m_amount) {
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

void frmCurr::showReadOut(const QLineEdit *source)
{
    m_readOut->show();
    m_readOut->raise();
    if (source == m_amount) {
        m_readOut->setText(source->text());
        return;
    }
    m_readOutPicture->show();
    m_readOutPicture->raise();
    m_readOut->setText(source->text());
    const auto slot = std::find(m_results.cbegin(), m_results.cend(), source) - m_results.cbegin();
    m_readOutPicture->setPixmap(m_buttons[slot]->picture());
    m_readOutPicture->setAccessibleName(m_buttons[slot]->accessibleName());
}

void frmCurr::hideReadOut()
{
    m_readOut->hide();
    m_readOutPicture->hide();
}

void frmCurr::refreshResultTips()
{
    for (QLineEdit *box : m_results)
        box->setToolTip(box->text());
}

void frmCurr::refreshRateHints()
{
    const QString prefix = m_baseMode == BaseMode::Dollar ? tr("One US Dollar = ")
                                                          : tr("One EURO = ");
    const auto &rates = rateBoxes(m_baseMode);
    for (int s = 0; s < kSlotCount; ++s)
        m_buttons[s]->setToolTip(prefix + rates[s]->text() + QLatin1Char(' ') + m_buttons[s]->text());
}

QString frmCurr::displayFormat() const
{
    return fromCore(m_displayFormat);
}

void frmCurr::onCurrencyClicked(const CurrencyButton *button)
{
    m_sound->play();
    if (const auto slot = slotFromTag(toCore(button->tag())))
        convertFrom(*slot);
}

void frmCurr::convertFrom(int slot)
{
    ConversionInput input;
    input.amount = toCore(m_amount->text());
    input.mode = m_baseMode;
    input.rates = ratesInForce();
    input.displayFormat = m_displayFormat;
    input.previousResults = resultTexts();

    const ConversionOutcome outcome = convert(slot, input, m_locale);
    if (!outcome.amountAccepted) {
        m_amount->clear();
        showPrompt(fromCore(kAmountPrompt), kRed);
        return;
    }
    for (int k = 0; k < kSlotCount; ++k)
        m_results[k]->setText(fromCore(outcome.results[k]));

    const CurrencyButton *source = m_buttons[slot];
    showPrompt(fromCore(sourceLabel(slot, toCore(source->text()))), kBlue);
    m_flipIcon->setBack(source->picture());
}

void frmCurr::switchBaseMode()
{
    m_baseMode = m_baseMode == BaseMode::Dollar ? BaseMode::Euro : BaseMode::Dollar;
    m_switchAction->setChecked(m_baseMode == BaseMode::Dollar);
    m_flipIcon->setFront(m_buttons[baseSlot(m_baseMode)]->picture());
    save(settings::baseModeKey(), fromCore(baseModeText(m_baseMode)));
    m_flipIcon->setBack(m_buttons[kDollarSlot]->picture());
}

void frmCurr::setDisplayFormat(std::string_view pattern)
{
    m_displayFormat = pattern;
    save(settings::displayFormatKey(), fromCore(pattern));
    markDisplayFormat(pattern);
}

void frmCurr::enterEditMode()
{
    if (inEditMode())
        return;
    m_editTable = m_baseMode;
    m_normalAction->setEnabled(true);
    m_editAction->setEnabled(false);
    m_exitAction->setEnabled(false);
    for (QLineEdit *box : rateBoxes(m_baseMode))
        box->show();
    for (QLineEdit *box : m_results)
        box->hide();
    m_amount->hide();
    m_prompt->hide();
}

void frmCurr::leaveEditMode()
{
    if (!inEditMode())
        return;
    // The table on screen is the one tested and saved, even after a switch of
    // the base mode: what the user typed must not be lost unseen.
    const BaseMode table = *m_editTable;
    const QColor passColour = table == BaseMode::Dollar ? kLightGreen : kLightYellow;
    for (int s = 0; s < settings::kStoredRateCount; ++s) {
        QLineEdit *box = rateBoxes(table)[s];
        if (!isNumeric(toCore(box->text()), m_locale)) {
            setBackground(box, kRed);
            QMessageBox message(QMessageBox::NoIcon, settings::kApplication,
                                tr("Please enter a number"), QMessageBox::Ok, this);
            message.exec();
            return;
        }
        save(settings::rateKey(table, s), box->text());
        if (!isFixedRate(table, s))
            setBackground(box, passColour);
    }

    m_editTable.reset();
    for (BaseMode anyTable : {BaseMode::Euro, BaseMode::Dollar}) {
        for (QLineEdit *box : rateBoxes(anyTable))
            box->hide();
    }
    for (QLineEdit *box : m_results)
        box->show();
    m_amount->show();
    m_prompt->show();
    m_normalAction->setEnabled(false);
    m_editAction->setEnabled(true);
    m_exitAction->setEnabled(true);
}

void frmCurr::onCurrencyRightPressed(const CurrencyButton *button)
{
    if (const auto slot = slotFromTag(toCore(button->tag())))
        renameCurrency(*slot);
}

void frmCurr::renameCurrency(int slot)
{
    CurrencyButton *button = m_buttons[slot];
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("New Currency"),
                                               tr("Please enter new currency."), QLineEdit::Normal,
                                               button->text(), &accepted);
    // Cancel keeps the name; only an answer given with OK renames.
    if (!accepted)
        return;
    setCaption(slot, name);
    save(settings::nameKey(slot), button->text());
}

void frmCurr::setCaption(int slot, const QString &caption)
{
    m_buttons[slot]->setText(caption);

    // Screen readers name the slot's controls after its currency; a button
    // without caption still needs a name, so it keeps its design one.
    QString currency = caption;
    if (currency.isEmpty())
        currency = slot == kEuroSlot ? tr("Euro") : fromCore(slotTable()[slot].caption);
    m_buttons[slot]->setAccessibleName(currency);
    m_results[slot]->setAccessibleName(tr("%1 amount").arg(currency));
    m_euroRates[slot]->setAccessibleName(tr("%1 per Euro").arg(currency));
    m_dollarRates[slot]->setAccessibleName(tr("%1 per US dollar").arg(currency));
}

const std::array<QLineEdit *, kSlotCount> &frmCurr::rateBoxes(BaseMode table) const
{
    return table == BaseMode::Dollar ? m_dollarRates : m_euroRates;
}

RateTable frmCurr::ratesInForce() const
{
    const auto &boxes = rateBoxes(m_baseMode);
    RateTable rates;
    for (int k = 0; k < kSlotCount; ++k)
        rates[k] = toCore(boxes[k]->text());
    return rates;
}

ResultTexts frmCurr::resultTexts() const
{
    ResultTexts texts;
    for (int k = 0; k < kSlotCount; ++k)
        texts[k] = toCore(m_results[k]->text());
    return texts;
}

void frmCurr::showPrompt(const QString &text, const QColor &colour)
{
    m_prompt->setText(text);
    QPalette palette = m_prompt->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_prompt->setPalette(palette);
}


void frmCurr::showAbout()
{
    // One About window for the whole run, so its logo turns on from where
    // it stopped.
    m_about->exec();
}

void frmCurr::showHelp()
{
    showHelpContents(this, configuredHelpFile());
}

void frmCurr::markDisplayFormat(std::string_view pattern)
{
    m_integersAction->setChecked(pattern == kIntegersPattern);
    m_oneDecimalAction->setChecked(pattern == kOneDecimalPattern);
    m_twoDecimalsAction->setChecked(pattern == kTwoDecimalsPattern);
}

QString frmCurr::load(const settings::Key &key, const QString &fallback) const
{
    return m_store.read(key.section, key.name, fallback);
}

void frmCurr::save(const settings::Key &key, const QString &value)
{
    if (m_store.write(key.section, key.name, value)) {
        m_saveFailureReported = false;
        return;
    }
    if (m_saveFailureReported)
        return;
    m_saveFailureReported = true;
    QMessageBox box(QMessageBox::Information, settings::kApplication,
                    tr("Coinwise could not save this change to its settings file\n%1\n\n"
                       "The change applies until the program ends, but it may be lost after that.")
                        .arg(m_store.location()),
                    QMessageBox::Ok, this);
    box.exec();
}

} // namespace coinwise
