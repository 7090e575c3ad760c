// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/currencies/currenciesdialog.h"

#include "core/currencies.h"
#include "locale/currencynames.h"
#include "locale/qtbridge.h"
#include "locale/translations.h"
#include "windows/look.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <set>

namespace coinwise {

namespace {

// The two base slots are fixed: their rows are disabled and choose() ignores them.
bool isBaseSlot(int slot)
{
    return slot == baseSlot(BaseMode::Euro) || slot == baseSlot(BaseMode::Dollar);
}

} // namespace

// m_codes starts as the board's codes and is the only thing the dialog changes.
CurrenciesDialog::CurrenciesDialog(const Board &board, const RateHistory &history, QWidget *parent)
    : QDialog(parent)
    , m_board(board)
    , m_codes(board.codes())
{
    setObjectName(QStringLiteral("frmCurrencies"));
    setWindowTitle(tr("Currencies"));
    auto *layout = new QGridLayout(this);

    auto *buttonsLabel = new QLabel(tr("&Buttons:"), this);
    m_buttons = new QListWidget(this);
    m_buttons->setObjectName(QStringLiteral("lstButtons"));
    m_buttons->setIconSize(QSize(32, 32));
    buttonsLabel->setBuddy(m_buttons);
    // Row s is slot s, which renderButton, selectCurrentCode and choose all rely on; each item is
    // created before renderButton looks it up.
    for (int s = 0; s < kSlotCount; ++s) {
        auto *item = new QListWidgetItem(m_buttons);
        if (isBaseSlot(s))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        renderButton(s);
    }

    auto *searchLabel = new QLabel(tr("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(tr("Name or ISO code"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    m_catalogue = new QListWidget(this);
    m_catalogue->setObjectName(QStringLiteral("lstCurrencies"));
    m_catalogue->setAccessibleName(tr("Currencies"));
    m_catalogue->setIconSize(QSize(32, 32));
    // Filled before the signals are connected, so filling starts no filtering or choosing.
    fillCatalogue(history);

    auto *original = new QPushButton(tr("&Original currencies"), this);
    original->setObjectName(QStringLiteral("cmdOriginal"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // ResetRole places the button with the reset buttons of the box rather than with OK and
    // Cancel.
    buttons->addButton(original, QDialogButtonBox::ResetRole);

    layout->addWidget(buttonsLabel, 0, 0);
    layout->addWidget(m_buttons, 1, 0, 2, 1);
    layout->addWidget(searchLabel, 0, 1);
    layout->addWidget(m_search, 1, 1);
    layout->addWidget(m_catalogue, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    resize(640, 520);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(original, &QPushButton::clicked, this, &CurrenciesDialog::restoreOriginal);
    connect(m_search, &QLineEdit::textChanged, this, &CurrenciesDialog::filter);
    connect(m_buttons, &QListWidget::currentRowChanged, this,
            &CurrenciesDialog::selectCurrentCode);
    // Activation (double-click or Enter) and a single click both choose, so either one changes the
    // button.
    connect(m_catalogue, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem *item) { choose(item->data(Qt::UserRole).toString()); });
    connect(m_catalogue, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { choose(item->data(Qt::UserRole).toString()); });
    // Set after the connections, so that this row change reaches selectCurrentCode.
    m_buttons->setCurrentRow(0);
}

void CurrenciesDialog::fillCatalogue(const RateHistory &history)
{
    // The catalogue, and any code the bank began to publish since.
    std::set<std::string> codes;
    // The std::set removes codes found both in the catalogue and in the history; the order comes
    // from the later sort by name.
    for (const Currency &currency : currencyCatalogue())
        codes.insert(std::string(currency.code));
    for (const DayRates &day : history.days()) {
        for (const CurrencyRate &rate : day.rates)
            codes.insert(rate.currency);
    }
    // Full names, not the buttons' short ones ("Port.Escudo").
    const QString language = currentLanguage();
    QList<QPair<QString, QString>> named;
    for (const std::string &code : codes)
        named.append({currencyDisplayName(code, language), fromCore(code)});
    // Sorted by the shown names in the user's locale; std::sort leaves equal names in no fixed
    // order.
    std::sort(named.begin(), named.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto &[name, code] : named) {
        auto *item = new QListWidgetItem(look::currencyPicture(toCore(code)),
                                         QStringLiteral("%1 (%2)").arg(name, code), m_catalogue);
        // The bare code is kept in UserRole, so choosing never has to parse the shown text.
        item->setData(Qt::UserRole, code);
    }
}

void CurrenciesDialog::filter(const QString &text)
{
    // An empty or blank search matches every item, since every string contains the empty string;
    // the shown text "Name (CODE)" lets a search match either the name or the code.
    const QString wanted = text.trimmed();
    for (int row = 0; row < m_catalogue->count(); ++row) {
        QListWidgetItem *item = m_catalogue->item(row);
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void CurrenciesDialog::renderButton(int slot)
{
    ButtonLabel label = m_board.label(slot);
    // The code is replaced in a copy of the label, so currencyName names the chosen currency
    // rather than the board's; slot 2 with USD reads "3. … (USD)".
    label.code = m_codes[slot];
    QListWidgetItem *item = m_buttons->item(slot);
    item->setIcon(look::currencyPicture(m_codes[slot]));
    item->setText(QStringLiteral("%1. %2 (%3)")
                      .arg(slot + 1)
                      .arg(currencyName(slot, label), fromCore(m_codes[slot])));
}

void CurrenciesDialog::selectCurrentCode()
{
    const int slot = m_buttons->currentRow();
    // currentRow is -1 when no row is current, and the catalogue is then disabled like it is for
    // base slots.
    const bool changeable = slot >= 0 && !isBaseSlot(slot);
    m_catalogue->setEnabled(changeable);
    if (!changeable)
        return;
    const QString code = fromCore(m_codes[slot]);
    // A code not in the catalogue leaves the catalogue's current row as it was.
    for (int row = 0; row < m_catalogue->count(); ++row) {
        if (m_catalogue->item(row)->data(Qt::UserRole).toString() == code) {
            m_catalogue->setCurrentRow(row);
            m_catalogue->scrollToItem(m_catalogue->item(row));
            return;
        }
    }
}

void CurrenciesDialog::choose(const QString &code)
{
    const int slot = m_buttons->currentRow();
    // Nothing changes with no current row, on a base slot, or for a code that isCurrencyCode
    // rejects.
    if (slot < 0 || isBaseSlot(slot) || !isCurrencyCode(toCore(code)))
        return;
    m_codes[slot] = toCore(code);
    renderButton(slot);
}

void CurrenciesDialog::restoreOriginal()
{
    // Every slot, including the base slots, takes its design code; then every row is redrawn and
    // the catalogue follows the current row again.
    m_codes = designCodes();
    for (int s = 0; s < kSlotCount; ++s)
        renderButton(s);
    selectCurrentCode();
}

} // namespace coinwise
