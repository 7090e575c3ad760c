// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/ratesconfirmdialog.h"

#include "locale/qtbridge.h"
#include "locale/translations.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace coinwise {

namespace {

// A scroll bar reads as part of what it scrolls.
void nameScrollBars(QAbstractScrollArea *area)
{
    area->verticalScrollBar()->setAccessibleName(area->accessibleName());
    area->horizontalScrollBar()->setAccessibleName(area->accessibleName());
}

} // namespace

QString RatesConfirmDialog::noteText(const RateNote &note, const Board &board)
{
    const QString currency = note.slot >= 0 ? currencyName(board, note.slot) : QString();
    switch (note.kind) {
    case RateNote::Kind::NoDollarRate:
        return tr("The bank published no US dollar rate that day: the US dollar table stays "
                  "as it is.");
    case RateNote::Kind::Renamed:
        //: %1 is the name on a currency's button, its own or one the user typed.
        return tr("Rates kept for %1: you gave the button a name of your own, so it may stand "
                  "for another currency.")
            .arg(currency);
    case RateNote::Kind::NotPublished:
        break;
    }
    //: %1 is the name on a currency's button, its own or one the user typed.
    return tr("Rates kept for %1: the bank published no rate for this currency that day.")
        .arg(currency);
}

RatesConfirmDialog::RatesConfirmDialog(const QString &dayAndSource, const RatesUpdate &update,
                                       const Board &board, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfirmRates"));
    setWindowTitle(tr("Apply Rates"));
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(this);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setText(update.changes.empty()
                         ? tr("%1\nNo rate changes.").arg(dayAndSource)
                         : tr("%1\nThese rates change:").arg(dayAndSource));
    layout->addWidget(heading);

    auto *table = new QTableWidget(static_cast<int>(update.changes.size()), 4, this);
    table->setObjectName(QStringLiteral("changes"));
    table->setHorizontalHeaderLabels(
        {tr("Currency"), tr("Rate table"), tr("Old rate"), tr("New rate")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows move between cells; Tab leaves the table for the notes and the buttons.
    table->setTabKeyNavigation(false);
    table->setAccessibleName(tr("Rate changes"));
    nameScrollBars(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        const RateChange &change = update.changes[row];
        const QStringList cells{currencyName(board, change.slot),
                                change.table == BaseMode::Dollar ? tr("per US dollar")
                                                                 : tr("per Euro"),
                                fromCore(change.oldText), fromCore(change.newText)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Room for a dozen rows: the list is what the user is asked about.
    table->setMinimumSize(520, 320);
    layout->addWidget(table);

    QStringList notes;
    for (const RateNote &note : update.notes)
        notes.append(noteText(note, board));
    if (!notes.isEmpty()) {
        // As many notes as currencies left alone: a box that scrolls rather
        // than a label that could run out of room.
        auto *notesBox = new QPlainTextEdit(notes.join(QLatin1Char('\n')), this);
        notesBox->setObjectName(QStringLiteral("notes"));
        notesBox->setReadOnly(true);
        notesBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard
                                          | Qt::TextSelectableByMouse);
        notesBox->setTabChangesFocus(true);
        notesBox->setAccessibleName(tr("Rates left as they are"));
        nameScrollBars(notesBox);
        notesBox->setMaximumHeight(notesBox->fontMetrics().lineSpacing() * 6);
        layout->addWidget(notesBox);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own texts have no access keys on every desktop.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace coinwise
