#pragma once

#include "core/applyrates.h"
#include "core/board.h"

#include <QDialog>

class QTableWidget;

namespace coinwise {

// Asks before a day's rates replace the tables: lists every rate that
// changes, old and new, with the day, the source and what is left alone.
class RatesConfirmDialog : public QDialog
{
    Q_OBJECT

public:
    RatesConfirmDialog(const QString &dayAndSource, const RatesUpdate &update, const Board &board,
                       QWidget *parent = nullptr);

    QTableWidget *changesTable() const { return m_table; }

    // Why a rate was left as it was, in the user's language.
    static QString noteText(const RateNote &note, const Board &board);

private:
    QTableWidget *m_table = nullptr;
};

} // namespace coinwise
