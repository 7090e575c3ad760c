#include "windows/main/frmcurr.h"

#include "core/displayformat.h"
#include "settings/settingsstore.h"
#include "windows/main/clicksound.h"
#include "windows/main/currencybutton.h"
#include "windows/main/numberlocale_qt.h"
#include "windows/twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>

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

    auto *client = new QWidget(this);
    client->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    setCentralWidget(client);

    createMenus();
    createTopStrip(client);
    createSlots(client);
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

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuhelp"));
    m_helpAction = addItem(helpMenu, "mnuh", tr("&Coinwise Help..."), QKeySequence(Qt::Key_F1));
    m_aboutAction = addItem(helpMenu, "mnuabout", tr("&About Coinwise..."));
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

    auto *square = new QFrame(client);
    square->setObjectName(QStringLiteral("Shape1"));
    square->setGeometry(twipsRect(8190, 0, 570, 570));
    square->setFrameStyle(QFrame::Box | QFrame::Plain);
    square->setAutoFillBackground(true);
    QPalette squarePalette = square->palette();
    squarePalette.setColor(QPalette::Window, kWhite);
    square->setPalette(squarePalette);

    m_forward = new QLabel(client);
    m_forward->setObjectName(QStringLiteral("picForward"));
    m_forward->hide();
    m_backward = new QLabel(client);
    m_backward->setObjectName(QStringLiteral("picBackward"));
    m_backward->hide();

    m_display = new QLabel(client);
    m_display->setObjectName(QStringLiteral("picDisplay"));
    m_display->setGeometry(twipsRect(8235, 45, 480, 480));

    setForwardPicture(QPixmap(QStringLiteral(":/euro.png")));
    setBackwardPicture(QPixmap(QStringLiteral(":/dollar.png")));
}

void frmCurr::createSlots(QWidget *client)
{
    m_frame = new QFrame(client);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setGeometry(twipsRect(0, kFrameTop, 9285, 5280));

    for (int s = 0; s < kSlotCount; ++s) {
        const SlotDefinition &slot = slotTable()[s];

        auto *button = new CurrencyButton(fromCore(tagOfSlot(s)), slotPicture(s), m_frame);
        button->setObjectName(indexedName("Cmd1", s + 1));
        button->setText(fromCore(slot.caption));
        button->setGeometry(buttonRect(s));
        connect(button, &QPushButton::clicked, this, [this, button] { onCurrencyClicked(button); });
        m_buttons[s] = button;

        auto *result = new QLineEdit(m_frame);
        result->setObjectName(indexedName("Text2", s));
        result->setGeometry(boxRect(s));
        m_results[s] = result;

        auto *euroRate = new QLineEdit(fromCore(slot.euroRate), m_frame);
        euroRate->setObjectName(indexedName("Text3", s));
        euroRate->setGeometry(boxRect(s));
        euroRate->hide();
        m_euroRates[s] = euroRate;

        auto *dollarRate = new QLineEdit(fromCore(slot.dollarRate), m_frame);
        dollarRate->setObjectName(indexedName("Text6", s));
        dollarRate->setGeometry(boxRect(s));
        dollarRate->hide();
        m_dollarRates[s] = dollarRate;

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
    setBackwardPicture(source->picture());
}

void frmCurr::switchBaseMode()
{
    m_baseMode = m_baseMode == BaseMode::Dollar ? BaseMode::Euro : BaseMode::Dollar;
    m_switchAction->setChecked(m_baseMode == BaseMode::Dollar);
    setForwardPicture(m_buttons[baseSlot(m_baseMode)]->picture());
    save(settings::baseModeKey(), fromCore(baseModeText(m_baseMode)));
    setBackwardPicture(m_buttons[kDollarSlot]->picture());
}

void frmCurr::setDisplayFormat(std::string_view pattern)
{
    m_displayFormat = pattern;
    save(settings::displayFormatKey(), fromCore(pattern));
    m_integersAction->setChecked(pattern == kIntegersPattern);
    m_oneDecimalAction->setChecked(pattern == kOneDecimalPattern);
    m_twoDecimalsAction->setChecked(pattern == kTwoDecimalsPattern);
}

RateTable frmCurr::ratesInForce() const
{
    const auto &boxes = m_baseMode == BaseMode::Dollar ? m_dollarRates : m_euroRates;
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

void frmCurr::setForwardPicture(const QPixmap &picture)
{
    m_forward->setPixmap(picture);
    m_display->setPixmap(picture);
}

void frmCurr::setBackwardPicture(const QPixmap &picture)
{
    m_backward->setPixmap(picture);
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
                       "The change applies now, but it will not be kept after the program ends.")
                        .arg(m_store.location()),
                    QMessageBox::Ok, this);
    box.exec();
}

} // namespace coinwise
