// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/applyrates.h"
#include "core/board.h"

#include <QDialog>

namespace coinwise {

// Asks before a day's rates replace the tables: lists every rate that
// changes, old and new, with the day, the source and what is left alone.
class RatesConfirmDialog : public QDialog
{
    Q_OBJECT

public:
    RatesConfirmDialog(const QString &dayAndSource, const RatesUpdate &update, const Board &board,
                       QWidget *parent = nullptr);

    // Why a rate was left as it was, in the user's language.
    static QString noteText(const RateNote &note, const Board &board);
};

} // namespace coinwise
