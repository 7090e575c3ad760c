// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/ratehistory.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace coinwise {

// Tools > Currencies: which currency each button stands for, chosen from the
// catalogue and the codes of the history held, searched by name or code in
// the user's language. The base buttons keep theirs.
class CurrenciesDialog : public QDialog
{
    Q_OBJECT

public:
    CurrenciesDialog(const Board &board, const RateHistory &history, QWidget *parent = nullptr);

    const Codes &codes() const { return m_codes; }

    // Puts the currency on the button selected in the list.
    void choose(const QString &code);
    void restoreOriginal();

private:
    void fillCatalogue(const RateHistory &history);
    void filter(const QString &text);
    void renderButton(int slot);
    void selectCurrentCode();

    const Board &m_board;
    Codes m_codes;
    QListWidget *m_buttons = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_catalogue = nullptr;
};

} // namespace coinwise
