// SPDX-License-Identifier: GPL-3.0-or-later
// coinwise-cli: the converter on the command line, from the same settings,
// history and rules as the window. It reads the settings and changes them
// only when told to (--apply); it goes online only for `update`.
#pragma once

#include "core/board.h"
#include "core/ratehistory.h"
#include "rates/historystore.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QObject>
#include <QTextStream>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace coinwise {

class RatesService;
struct RatesDescription;

class Cli : public QObject
{
    Q_OBJECT

public:
    enum Exit { Success = 0, BadInput = 1, NoRatesHeld = 2 };

    // The settings are read from the store; the history from cacheFolder (the
    // user's cache folder when empty), the reader plugin from pluginFolder
    // (the program's own when empty).
    Cli(QTextStream &out, QTextStream &err, SettingsStore &store, const QLocale &locale,
        const QString &cacheFolder = {}, const QString &pluginFolder = {});
    ~Cli() override;

    // The whole command line, the program's name first.
    int run(const QStringList &arguments);

private:
    enum class Format { Table, Csv, Json };

    int convert(const QStringList &arguments);
    int convertList(const QStringList &arguments);
    int rates(const QStringList &arguments);
    int fetch(const QStringList &arguments, bool import);
    int applyDay(const DayRates &day, const RatesDescription &description);

    // What each command needs, read when first needed.
    Board &board();
    const RateHistory &history();

    std::optional<std::string> currencyCode(const QString &text);
    std::optional<std::vector<std::string>> targetCodes();
    std::optional<Date> optionDate();
    int fail(const QString &message, int code = BadInput);
    void note(const QString &message);
    void print(const QList<QStringList> &rows, const QList<bool> &rightAligned);

    QTextStream &m_out;
    QTextStream &m_err;
    SettingsStore &m_store;
    QLocale m_locale;
    NumberLocale m_numbers;
    QString m_cacheFolder;
    QString m_pluginFolder;
    QCommandLineParser m_parser;
    Format m_format = Format::Table;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Board> m_board;
    std::optional<HistoryStore> m_history;
};

} // namespace coinwise
