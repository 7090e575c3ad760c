// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "buildinfo.h"
#include "core/applyrates.h"
#include "core/currencies.h"
#include "core/listconversion.h"
#include "locale/currencylookup.h"
#include "locale/listdates.h"
#include "locale/listwording.h"
#include "locale/qtbridge.h"
#include "locale/translations.h"
#include "rates/ecbsource.h"
#include "rates/historystore.h"
#include "rates/ratesservice.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace coinwise {

namespace {

// Option names shared by the parser setup in the constructor and by every value() or isSet()
// lookup below, so renaming one here changes both sides at once.
const QString kDate = QStringLiteral("date");
const QString kTo = QStringLiteral("to");
const QString kFormat = QStringLiteral("format");
const QString kColumns = QStringLiteral("columns");
const QString kHistory = QStringLiteral("history");
const QString kApply = QStringLiteral("apply");

// JSON's own quoting, for texts in machine-readable output.
QString jsonText(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// A number for JSON: the plain text as it stands, or null.
QString jsonNumber(const std::string &plain)
{
    // The text goes in unquoted, so it must already be a JSON number, with a decimal point and no
    // grouping, as Line::plain holds it. An empty text means no value and becomes null.
    return plain.empty() ? QStringLiteral("null") : fromCore(plain);
}

// Each cell passes through csvField with ',' as the separator before the cells are joined by
// commas, so a cell that contains a comma cannot split the line.
QString csvLine(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields << fromCore(csvField(toCore(cell), ','));
    return fields.join(QLatin1Char(','));
}

QString jsonDate(const std::optional<Date> &date)
{
    // A date becomes a quoted ISO text; no date becomes JSON null, not an empty string.
    return date ? jsonText(fromCore(isoText(*date))) : QStringLiteral("null");
}

// One currency of the output: what `convert` and `rates` print a line for.
struct Line {
    // The ISO code kept as core text; it fills the third table column and the first CSV and JSON
    // field.
    std::string code;
    QString name;
    QString shown;     // as the user's locale writes it
    std::string plain; // with a decimal point, no grouping; empty for none
};

// The lines in the three forms; valueKey names the number in CSV and JSON.
QList<QStringList> tableRows(const std::vector<Line> &lines)
{
    // Cells in the order name, shown value, code; callers pass {false, true, false} to print() so
    // that only the number column is right-aligned.
    QList<QStringList> rows;
    for (const Line &line : lines)
        rows.append({line.name, line.shown, fromCore(line.code)});
    return rows;
}

QString csvLines(const std::vector<Line> &lines, const QString &valueKey)
{
    // The header names the third column after valueKey ("amount" for convert, "rate" for rates);
    // each row uses the plain text, so a line without a value gets an empty field.
    QString text = QStringLiteral("currency,name,") + valueKey + QLatin1Char('\n');
    for (const Line &line : lines)
        text += csvLine({fromCore(line.code), line.name, fromCore(line.plain)}) + QLatin1Char('\n');
    return text;
}

QString jsonLines(const std::vector<Line> &lines, const QString &valueKey)
{
    QStringList items;
    for (const Line &line : lines) {
        // Yields the objects joined by commas but without brackets; callers wrap the result in [ ]
        // inside their own template.
        items << QStringLiteral("{\"currency\":%1,\"name\":%2,\"%3\":%4}")
                     .arg(jsonText(fromCore(line.code)), jsonText(line.name), valueKey,
                          jsonNumber(line.plain));
    }
    return items.join(QLatin1Char(','));
}

} // namespace

// The number locale is derived once from the QLocale and used for all reading and writing of
// amounts; an empty cache folder falls back to the platform's writable cache location.
Cli::Cli(QTextStream &out, QTextStream &err, SettingsStore &store, const QLocale &locale,
         const QString &cacheFolder, const QString &pluginFolder)
    : m_out(out)
    , m_err(err)
    , m_store(store)
    , m_locale(locale)
    , m_numbers(numberLocaleFrom(locale))
    , m_cacheFolder(cacheFolder.isEmpty()
                        ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                        : cacheFolder)
    , m_pluginFolder(pluginFolder)
{
    // The usage text, including the exit codes 0, 1 and 2, is shown by --help through the parser's
    // helpText().
    m_parser.setApplicationDescription(
        //: The commands of coinwise-cli; their names and the words in capitals
        //: stay as they are.
        tr("Coinwise on the command line.\n\n"
           "Commands:\n"
           "  convert AMOUNT CODE   the amount in the currencies of your buttons\n"
           "  convert-list FILE     a CSV or tab-separated list of dates, amounts and\n"
           "                        currencies, each at its day's rates\n"
           "  rates                 the rates in use, or of a day (--date)\n"
           "  update                fetch today's rates into the history held\n"
           "  import FILE           read a rate file of the bank's into the history held\n\n"
           "Exit status: 0 done, 1 bad input, 2 no rates held for the day."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("command"), tr("The command and its arguments."),
                                   QStringLiteral("command [arguments]"));
    // date, to, format and columns take a value (the third entry names it in the help); history
    // and apply are flags that take none.
    m_parser.addOptions({
        {kDate, tr("The day whose rates to use: 2021-03-04, or as your locale writes dates."),
         QStringLiteral("D")},
        {kTo, tr("The currencies to convert to, by code or name, separated by commas."),
         QStringLiteral("CODE,...")},
        {kFormat,
         tr("table (the default, in your locale's numbers), csv or json (with a decimal point)."),
         QStringLiteral("table|csv|json")},
        {kColumns,
         tr("convert-list: the numbers of the date, amount and currency columns, counted from 1."),
         QStringLiteral("D,A,C")},
        {kHistory, tr("update: the bank's rates of every working day since 1999 (about 1 MB).")},
        {kApply, tr("update, import: put the newest rates read into use, as the window does.")},
    });
}

Cli::~Cli() = default;

int Cli::run(const QStringList &arguments)
{
    // With no arguments at all the program is named coinwise-cli; otherwise the file name of the
    // first argument is used in the hint, so a full path does not appear.
    const QString program = arguments.isEmpty() ? QStringLiteral("coinwise-cli")
                                                : QFileInfo(arguments.constFirst()).fileName();
    //: %1 is the program's name.
    const QString hint = tr("Try “%1 --help”.").arg(program);
    // Parse errors go through fail() with its default exit code, with the hint on a second line.
    if (!m_parser.parse(arguments))
        return fail(m_parser.errorText() + QLatin1Char('\n') + hint);
    // Help and version are answered before --format or the command is looked at, so `--help` still
    // works alongside a bad format or command.
    if (m_parser.isSet(QStringLiteral("help"))) {
        m_out << m_parser.helpText();
        return Success;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        m_out << program << ' ' << kVersionMajor << '.' << kVersionMinor << '.' << kVersionRevision
              << '\n';
        return Success;
    }
    // An empty value or "table" leaves m_format as it stands; any other text than csv or json is
    // rejected before a command runs.
    const QString format = m_parser.value(kFormat);
    if (format == QLatin1String("csv"))
        m_format = Format::Csv;
    else if (format == QLatin1String("json"))
        m_format = Format::Json;
    else if (!format.isEmpty() && format != QLatin1String("table"))
        //: %1 is what the user gave; table, csv and json stay as they are.
        return fail(tr("“%1” is no format: use table, csv or json.").arg(format));

    QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty())
        return fail(tr("Name a command: convert, convert-list, rates, update or import.")
                    + QLatin1Char('\n') + hint);
    // takeFirst() removes the command, so each handler sees only its own arguments.
    const QString command = positional.takeFirst();
    // Every known command replaces this value. A handler returns -1 when its argument count is
    // wrong, and that case is turned into a message with the hint here.
    int exit = BadInput;
    bool known = true;
    if (command == QLatin1String("convert"))
        exit = convert(positional);
    else if (command == QLatin1String("convert-list"))
        exit = convertList(positional);
    else if (command == QLatin1String("rates"))
        exit = rates(positional);
    else if (command == QLatin1String("update") || command == QLatin1String("import"))
        exit = fetch(positional, command == QLatin1String("import"));
    else
        known = false;
    if (!known)
        //: %1 is what the user gave.
        return fail(tr("There is no command “%1”.").arg(command) + QLatin1Char('\n') + hint);
    if (exit == -1)
        //: %1 is a command's name.
        return fail(tr("Wrong arguments for %1.").arg(command) + QLatin1Char('\n') + hint);
    // Flushed so that all output is written before the exit code is returned to the caller.
    m_out.flush();
    return exit;
}

Board &Cli::board()
{
    // Built lazily on the first call: the preferences are loaded over the design settings of this
    // number locale. Every later call returns the same board, and applyDay() relies on
    // m_preferences having been created here.
    if (!m_board) {
        m_preferences = std::make_unique<Preferences>(m_store, m_locale);
        m_board = std::make_unique<Board>(m_numbers, m_preferences->load(designSettings(m_numbers)));
    }
    return *m_board;
}

const RateHistory &Cli::history()
{
    // Loaded once, on the first call. A load error is only written to stderr; the (possibly empty)
    // history is still returned, so callers go on and report missing days themselves.
    if (!m_history) {
        m_history.emplace(m_cacheFolder);
        QString error;
        if (!m_history->load(&error))
            note(error);
    }
    return m_history->history();
}

// Returns the code so that callers can write `return fail(...)` in one step.
int Cli::fail(const QString &message, int code)
{
    note(message);
    return code;
}

void Cli::note(const QString &message)
{
    // Flushed after every message so that it appears at once, even when the program stops soon
    // after.
    m_err << message << '\n';
    m_err.flush();
}

std::optional<std::string> Cli::currencyCode(const QString &text)
{
    // Codes accepted: those bankCurrencyCodes gives for an empty history, plus every button's
    // code; names accepted: the buttons' own names, mapped to their codes. The lookup is built
    // again on each call.
    const std::string written = toCore(text.trimmed());
    std::vector<std::pair<QString, std::string>> ownNames;
    std::vector<std::string> codes = bankCurrencyCodes(RateHistory());
    for (int s = 0; s < kSlotCount; ++s) {
        codes.push_back(board().code(s));
        if (board().hasOwnName(s))
            ownNames.emplace_back(fromCore(board().name(s)), board().code(s));
    }
    const CurrencyLookup lookup(codes, ownNames);
    ListReaders readers;
    readers.codeOfName = [&lookup](std::string_view name) { return lookup.codeOf(name); };
    std::optional<std::string> code = readCurrency(written, readers);
    // An unknown currency is reported here with the text as typed, so callers only test the
    // optional and need not print anything themselves.
    if (!code) {
        ListRow row;
        row.problem = RowProblem::UnknownCurrency;
        fail(ListWording(m_locale, {}, ListWording::Style::Screen).problem(row, written));
    }
    return code;
}

std::optional<std::vector<std::string>> Cli::targetCodes()
{
    std::vector<std::string> codes;
    // --to is split on commas with empty parts dropped, so "USD,,GBP" gives two codes; without
    // --to the list is empty, which convert reads as every button and convertList as the base
    // currency.
    for (const QString &part : m_parser.value(kTo).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<std::string> code = currencyCode(part);
        // The first unknown entry stops the loop; currencyCode() has already reported it.
        if (!code)
            return std::nullopt;
        codes.push_back(*code);
    }
    return codes;
}

std::optional<Date> Cli::optionDate()
{
    const ListDates dates(m_locale);
    const std::string written = toCore(m_parser.value(kDate).trimmed());
    const DateReading reading = dates.read(written);
    // DateProblem values are mapped to RowProblem so that ListWording phrases the error the same
    // way as for a list row. A readable date before kFirstBankDay is rejected as well; success
    // relies on ListRow starting with no problem.
    ListRow row;
    if (reading.problem == DateProblem::NoSuchDay)
        row.problem = RowProblem::NoSuchDay;
    else if (reading.problem == DateProblem::Ambiguous)
        row.problem = RowProblem::AmbiguousDate;
    else if (reading.problem == DateProblem::Unreadable)
        row.problem = RowProblem::UnreadableDate;
    else if (reading.date < kFirstBankDay)
        row.problem = RowProblem::BeforeFirstDay;
    if (row.problem == RowProblem::None)
        return reading.date;
    fail(ListWording(m_locale, {}, ListWording::Style::Screen, &dates).problem(row, written));
    return std::nullopt;
}

void Cli::print(const QList<QStringList> &rows, const QList<bool> &rightAligned)
{
    // First pass: each column's width is the longest cell in it over all rows; rows may differ in
    // length, and widths grows whenever a longer row appears.
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], row.at(i).size());
        }
    }
    for (const QStringList &row : rows) {
        QString line;
        // Columns are separated by two spaces. For example, widths 5 and 3 with only the second
        // right-aligned turn {"ab","7"} into "ab" plus seven spaces plus "7".
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            const bool right = i < rightAligned.size() && rightAligned.at(i);
            line += right ? row.at(i).rightJustified(widths.at(i)) : row.at(i).leftJustified(widths.at(i));
        }
        // Trailing spaces, which left-justifying the last column leaves, are cut from every line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        m_out << line << '\n';
    }
}

int Cli::convert(const QStringList &arguments)
{
    // Exactly AMOUNT and CODE; any other count gives -1, which run() turns into the
    // wrong-arguments message.
    if (arguments.size() != 2)
        return -1;
    const std::string amountText = toCore(arguments.at(0));
    // The amount is read in the user's locale numbers, so "1.234,5" is accepted under German
    // settings and rejected under English.
    const std::optional<double> amount = toNumber(amountText, m_numbers);
    const ListWording wording(m_locale, {}, ListWording::Style::Screen);
    if (!amount) {
        ListRow row;
        row.problem = RowProblem::UnreadableAmount;
        return fail(wording.problem(row, amountText));
    }
    const std::optional<std::string> source = currencyCode(arguments.at(1));
    // Targets are read only when the source was found, so at most one unknown-currency message is
    // printed.
    const std::optional<std::vector<std::string>> given = source ? targetCodes() : std::nullopt;
    if (!given)
        return BadInput;
    const Board &buttons = board();
    std::vector<std::string> targets = *given;
    if (targets.empty())
        targets.assign(buttons.codes().begin(), buttons.codes().end());
    // The index of the code among the board's buttons, or -1 when no button holds it.
    const auto slotOf = [&buttons](const std::string &code) {
        const auto found = std::find(buttons.codes().begin(), buttons.codes().end(), code);
        return found == buttons.codes().end() ? -1 : static_cast<int>(found - buttons.codes().begin());
    };
    const std::string &pattern = buttons.displayFormat().pattern();
    // A currency on a button uses the button's name, which may be the user's own; any other
    // currency uses its general name.
    const auto nameOf = [&](const std::string &code) {
        const int slot = slotOf(code);
        return slot >= 0 ? currencyName(buttons, slot) : currencyNameOf(code);
    };

    std::optional<Date> day;
    if (m_parser.isSet(kDate)) {
        day = optionDate();
        if (!day)
            return BadInput;
    }
    std::vector<Line> lines;
    // The window's way is taken only without --date and when the source and every target sit on
    // buttons; for example `convert 10 EUR --to USD` uses the rates in force, while adding --date
    // or a currency without a button switches to the bank's history.
    const bool onButtons = !day && slotOf(*source) >= 0
                           && std::all_of(targets.begin(), targets.end(),
                                          [&](const std::string &code) { return slotOf(code) >= 0; });
    std::optional<Date> used;
    if (onButtons) {
        // The rates in use, as the window converts with them.
        Board converted = buttons;
        // The amount text is converted as typed, as the window does; the results come back as
        // locale text and are read again to get the plain form, which stays empty when they cannot
        // be read.
        converted.convert(slotOf(*source), amountText);
        for (const std::string &code : targets) {
            const std::string &shown = converted.result(slotOf(code));
            const std::optional<double> value = toNumber(shown, m_numbers);
            lines.push_back({code, nameOf(code), fromCore(shown),
                             value ? plainResultText(*value, pattern) : std::string()});
        }
        // A date is reported only when the board's rates came from the bank; own or design rates
        // give JSON date null.
        if (converted.origin().source == RatesSource::Bank)
            used = converted.origin().date;
    } else {
        // The bank's rates of the day asked for; else of the day in use, or
        // the newest held.
        const RateHistory &days = history();
        std::vector<std::string> codes = targets;
        codes.push_back(*source);
        // Every currency involved, the source included, must be one the bank publishes; the first
        // that is not ends the command with its message.
        for (const std::string &code : codes) {
            if (!isBankCurrency(code, days)) {
                ListRow row;
                row.problem = RowProblem::NeverPublished;
                row.currency = code;
                return fail(wording.problem(row, {}));
            }
        }
        // The day falls back in this order: --date, the day of the bank rates in use, then the
        // newest day held; with none of them the result is NotHeld.
        if (!day && buttons.origin().source == RatesSource::Bank)
            day = buttons.origin().date;
        if (!day && !days.empty())
            day = days.days().back().date;
        const DayChoice choice = day ? chooseDay(days, *day) : DayChoice{nullptr, {}, RowProblem::NotHeld};
        ListRow row;
        row.problem = choice.problem;
        row.currency = *source;
        if (choice.problem == RowProblem::None) {
            used = choice.day->date;
            // When chooseDay() picked a day other than the one asked for, the day used and the
            // reason are noted on stderr, while the results still go to stdout.
            if (choice.reason != DayReason::OwnDay) {
                //: %1 is a date, %2 why that day's rates were used.
                note(tr("Rates of %1: %2")
                         .arg(m_locale.toString(toQDate(*used), QLocale::LongFormat),
                              wording.reason(choice.reason)));
            }
            const std::optional<std::string> rate = euroRateOn(*source, *choice.day);
            // A missing or unreadable source rate on the chosen day turns into NotPublishedOnDay,
            // which ends with exit code NoRatesHeld below.
            if (!rate || !rateValue(*rate)) {
                row.used = *used;
                row.problem = RowProblem::NotPublishedOnDay;
            }
        }
        // With no rates held at all, the message also names the command that downloads the full
        // history.
        if (row.problem == RowProblem::NotHeld) {
            return fail(wording.problem(row, {}) + QLatin1Char('\n')
                            //: %1 is the program's name; "update --history" stays as it is.
                            + tr("“%1 update --history” downloads the bank's rates of "
                                 "every working day since 1999.")
                                  .arg(QStringLiteral("coinwise-cli")),
                        NoRatesHeld);
        }
        if (row.problem != RowProblem::None)
            return fail(wording.problem(row, {}),
                        row.problem == RowProblem::NotPublishedOnDay ? NoRatesHeld : BadInput);
        // Reached only after the source rate was found and read on this day above.
        const double sourceRate = *rateValue(*euroRateOn(*source, *choice.day));
        for (const std::string &code : targets) {
            const std::optional<std::string> text = euroRateOn(code, *choice.day);
            const std::optional<double> rate = text ? rateValue(*text) : std::nullopt;
            Line line{code, nameOf(code), {}, {}};
            if (rate) {
                // Cross rates go through the euro: with USD at 1.25 and GBP at 0.85 per euro, 100
                // USD is 100 / 1.25 = 80 EUR and 80 * 0.85 = 68 GBP, then rounded as the display
                // pattern shows it.
                const double value = roundedAs(*amount / sourceRate * *rate, pattern);
                line.shown = fromCore(resultText(value, pattern, m_numbers));
                line.plain = plainResultText(value, pattern);
            } else {
                //: %1 is a currency code.
                note(ListWording::tr("No rate for %1 on that day.").arg(fromCore(code)));
            }
            // A target without a rate keeps its line with empty texts, so the table shows a blank
            // cell, JSON gets null, and the exit code stays Success.
            lines.push_back(std::move(line));
        }
    }

    switch (m_format) {
    case Format::Table:
        print(tableRows(lines), {false, true, false});
        break;
    case Format::Csv:
        m_out << csvLines(lines, QStringLiteral("amount"));
        break;
    case Format::Json:
        // The amount goes into JSON as toText() writes it with a default NumberLocale, the same
        // form used for plain texts elsewhere in this file; when toText gives no text it is
        // written as null.
        m_out << QStringLiteral("{\"amount\":%1,\"currency\":%2,\"date\":%3,\"results\":[%4]}\n")
                     .arg(fromCore(toText(*amount, NumberLocale{}).value_or("null")),
                          jsonText(fromCore(*source)), jsonDate(used),
                          jsonLines(lines, QStringLiteral("amount")));
        break;
    }
    return Success;
}

int Cli::rates(const QStringList &arguments)
{
    // rates takes no positional arguments; the day comes only from --date.
    if (!arguments.isEmpty())
        return -1;
    const Board &buttons = board();
    std::vector<Line> lines;
    std::optional<Date> used;
    // The header names the euro unless the rates in force are used below, where the board's base
    // mode decides.
    QString base = currencyNameOf(slotTable()[baseSlot(BaseMode::Euro)].code);
    QString origin;
    if (m_parser.isSet(kDate)) {
        const std::optional<Date> day = optionDate();
        if (!day)
            return BadInput;
        const DayChoice choice = chooseDay(history(), *day);
        if (choice.problem != RowProblem::None) {
            ListRow row;
            row.problem = choice.problem;
            // Any problem with the chosen day ends with NoRatesHeld, while an unreadable --date
            // has already returned BadInput above.
            return fail(ListWording(m_locale, {}, ListWording::Style::Screen).problem(row, {}),
                        NoRatesHeld);
        }
        used = choice.day->date;
        if (choice.reason != DayReason::OwnDay) {
            note(tr("Rates of %1: %2")
                     .arg(m_locale.toString(toQDate(*used), QLocale::LongFormat),
                          ListWording(m_locale, {}, ListWording::Style::Screen).reason(choice.reason)));
        }
        // Every bank currency with a rate on that day is listed; the plain rate is shown in the
        // user's numbers, or as it stands when it cannot be rewritten.
        for (const std::string &code : bankCurrencyCodes(history())) {
            const std::optional<std::string> rate = euroRateOn(code, *choice.day);
            if (!rate)
                continue;
            lines.push_back({code, currencyNameOf(code),
                             fromCore(relocalizeNumber(*rate, NumberLocale{}, m_numbers).value_or(*rate)),
                             *rate});
        }
    } else {
        // The table in force, as the window's rate hints give it.
        const BaseMode mode = buttons.baseMode();
        base = currencyName(buttons, baseSlot(mode));
        for (int s = 0; s < kSlotCount; ++s) {
            const std::string &rate = buttons.ratesInForce()[s];
            // The rates in force are held as locale text, so the plain form is made by rewriting
            // them the other way; if that fails, plain stays empty and JSON shows null.
            const std::optional<std::string> plain = relocalizeNumber(rate, m_numbers, NumberLocale{});
            lines.push_back({buttons.code(s), currencyName(buttons, s), fromCore(rate),
                             plain.value_or(std::string())});
        }
        // The bank case sets only the date; the dated label is built below, once for both
        // branches.
        switch (buttons.origin().source) {
        case RatesSource::Bank:
            used = buttons.origin().date;
            break;
        case RatesSource::Own:
            origin = tr("Your own rates");
            break;
        case RatesSource::Design:
            origin = tr("The rates Coinwise came with");
            break;
        }
    }
    if (used) {
        //: %1 is a date.
        origin = tr("Rates of %1 (European Central Bank)")
                     .arg(m_locale.toString(toQDate(*used), QLocale::LongFormat));
    }

    switch (m_format) {
    case Format::Table: {
        //: %1 is the name of the base currency: Euro or US Dollar.
        m_out << tr("Units per %1").arg(base) << " – " << origin << '\n';
        print(tableRows(lines), {false, true, false});
        break;
    }
    case Format::Csv:
        m_out << csvLines(lines, QStringLiteral("rate"));
        break;
    case Format::Json: {
        const QString entries = jsonLines(lines, QStringLiteral("rate"));
        // USD appears as the base only for the board's dollar mode without --date; the rates of a
        // chosen day are always per euro.
        const bool dollarBase = !m_parser.isSet(kDate) && buttons.baseMode() == BaseMode::Dollar;
        m_out << QStringLiteral("{\"base\":%1,\"date\":%2,\"rates\":[%3]}\n")
                     .arg(jsonText(QLatin1String(dollarBase ? "USD" : "EUR")), jsonDate(used),
                          entries);
        break;
    }
    }
    return Success;
}

int Cli::convertList(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return -1;
    QFile file(arguments.constFirst());
    // The size is checked before the file is opened or read, so a file over kMaxListBytes is
    // rejected without loading it.
    if (file.size() > static_cast<qint64>(kMaxListBytes))
        return fail(ListWording::listProblem(ListProblem::TooLarge, 0));
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is a file name, %2 why it cannot be read.
        return fail(tr("%1 cannot be read: %2").arg(file.fileName(), file.errorString()));
    const QByteArray bytes = file.readAll();
    // The parsed table, or the first problem with the line it was found on.
    const ListReading reading = readList({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    if (reading.problem != ListProblem::None)
        return fail(ListWording::listProblem(reading.problem, reading.line));
    const ListTable &table = reading.table;

    const std::optional<std::vector<std::string>> given = targetCodes();
    if (!given)
        return BadInput;
    std::vector<std::string> targets = *given;
    // With no --to, the list is converted into the base currency of the board's current mode.
    if (targets.empty())
        targets.push_back(slotTable()[baseSlot(board().baseMode())].code.data());

    const RateHistory &days = history();
    std::vector<std::pair<QString, std::string>> ownNames;
    for (int s = 0; s < kSlotCount; ++s) {
        if (board().hasOwnName(s))
            ownNames.emplace_back(fromCore(board().name(s)), board().code(s));
    }
    // Unlike currencyCode(), only the codes the held history publishes and the buttons' own names
    // are accepted here.
    const CurrencyLookup lookup(bankCurrencyCodes(days), ownNames);
    ListDates dates(m_locale);
    ListReaders readers;
    readers.numbers = m_numbers;
    readers.date = [&dates](std::string_view text) { return dates.read(text); };
    readers.codeOfName = [&lookup](std::string_view name) { return lookup.codeOf(name); };

    // The guessed columns stand unless --columns overrides them. "1,3,2" becomes date 0, amount 2,
    // currency 1; a part that is not a number reads as 0, becomes -1, and is rejected along with
    // any count other than three.
    ListColumns columns = guessColumns(table, firstRowIsHeadings(table), readers);
    if (m_parser.isSet(kColumns)) {
        const QStringList numbers = m_parser.value(kColumns).split(QLatin1Char(','));
        std::array<int, 3> chosen{-1, -1, -1};
        for (qsizetype i = 0; i < numbers.size() && i < 3; ++i)
            chosen[i] = numbers.at(i).trimmed().toInt() - 1;
        if (numbers.size() != 3 || std::any_of(chosen.begin(), chosen.end(), [](int c) { return c < 0; }))
            return fail(tr("--columns takes the numbers of the date, amount and currency columns, "
                           "such as 1,3,2."));
        columns.date = chosen[0];
        columns.amount = chosen[1];
        columns.currency = chosen[2];
    }
    if (columns.date < 0 || columns.amount < 0 || columns.currency < 0)
        return fail(tr("Coinwise cannot tell which columns hold the dates, the amounts and the "
                       "currencies: name them with --columns."));
    // Must come before the conversion: readers.date reads through this same dates object, so the
    // day-month order it learns from the date column applies to every row.
    dates.learnOrder(table, columns.date, columns.headings);

    const std::string &pattern = board().displayFormat().pattern();
    const ListConversion conversion = coinwise::convertList(table, columns, targets, days, readers, pattern);
    // Sheet style is used for the table; CSV and JSON get Plain wording.
    const ListWording wording(m_locale, pattern,
                              m_format == Format::Table ? ListWording::Style::Sheet : ListWording::Style::Plain,
                              &dates);
    switch (m_format) {
    case Format::Table: {
        QList<QStringList> rows{wording.headings(conversion)};
        for (std::size_t row = 0; row < conversion.rows.size(); ++row)
            rows.append(wording.cells(conversion, row, table, columns));
        rows.append(wording.totals(conversion));
        // Five fixed columns, then two right-aligned ones for each target.
        QList<bool> right{true, false, true, false, false};
        for (std::size_t t = 0; t < targets.size(); ++t)
            right << true << true;
        print(rows, right);
        break;
    }
    case Format::Csv:
        wording.write(conversion, table, columns, ',', [this](const QString &line) { m_out << line; });
        break;
    case Format::Json: {
        QStringList rows;
        for (std::size_t row = 0; row < conversion.rows.size(); ++row) {
            const ListRow &entry = conversion.rows[row];
            const QStringList cells = wording.cells(conversion, row, table, columns);
            QStringList results;
            for (std::size_t t = 0; t < targets.size(); ++t) {
                // NaN marks a row without a rate or result; such values become JSON null instead
                // of "nan".
                const double rate = conversion.rate(row, t);
                const double result = conversion.result(row, t);
                results << QStringLiteral("{\"currency\":%1,\"rate\":%2,\"amount\":%3}")
                               .arg(jsonText(fromCore(targets[t])),
                                    jsonNumber(std::isnan(rate) ? std::string()
                                                                : tenDigitText(rate, NumberLocale{}).value_or("")),
                                    jsonNumber(std::isnan(result) ? std::string() : plainResultText(result, pattern)));
            }
            // ratesOf is given only for converted rows, so a row with a problem shows null even if
            // it carries a date.
            const bool converted = entry.problem == RowProblem::None;
            rows << QStringLiteral("{\"row\":%1,\"date\":%2,\"currency\":%3,\"ratesOf\":%4,"
                                   "\"results\":[%5],\"note\":%6}")
                        .arg(QString::number(entry.line), jsonText(cells.at(1)), jsonText(cells.at(3)),
                             converted ? jsonDate(entry.used) : QStringLiteral("null"),
                             results.join(QLatin1Char(',')), jsonText(cells.constLast()));
        }
        QStringList totals;
        for (std::size_t t = 0; t < targets.size(); ++t) {
            totals << QStringLiteral("{\"currency\":%1,\"amount\":%2}")
                          .arg(jsonText(fromCore(targets[t])),
                               jsonNumber(plainResultText(conversion.totals[t], pattern)));
        }
        m_out << QStringLiteral("{\"rows\":[%1],\"totals\":[%2],\"converted\":%3}\n")
                     .arg(rows.join(QLatin1Char(',')), totals.join(QLatin1Char(',')),
                          QString::number(conversion.convertedRows));
        break;
    }
    }

    // Problem rows are reported on stderr after the output. The exit code is NoRatesHeld only
    // while every problem so far is NotHeld; rows NotHeld, UnreadableAmount, NotHeld give
    // NoRatesHeld, BadInput, BadInput in turn.
    int exit = Success;
    for (std::size_t row = 0; row < conversion.rows.size(); ++row) {
        const ListRow &entry = conversion.rows[row];
        if (entry.problem == RowProblem::None)
            continue;
        // When the first table row holds headings, the conversion's rows are one behind the
        // table's, so the index is shifted before the faulty cell is looked up.
        const std::size_t tableRow = row + (columns.headings ? 1 : 0);
        //: %1 is a row number of the list, %2 what is wrong with it.
        note(tr("Row %1: %2")
                 .arg(entry.line)
                 .arg(wording.problem(entry, ListWording::faultyCell(entry, tableRow, table, columns))));
        exit = entry.problem == RowProblem::NotHeld && exit != BadInput ? NoRatesHeld : BadInput;
    }
    return exit;
}

int Cli::fetch(const QStringList &arguments, bool import)
{
    // import needs exactly the file to read; update takes no positional argument.
    if (arguments.size() != (import ? 1 : 0))
        return -1;
    RatesService service(std::make_unique<EcbSource>(m_pluginFolder), m_cacheFolder);
    // The local loop runs until a handler calls finish(); exit collects the codes set by the
    // handlers.
    QEventLoop loop;
    int exit = Success;
    // A signal may come before the loop runs: the quit waits for it.
    const auto finish = [&](int code) {
        // The larger code wins, so a failure reported earlier is not undone by a later success.
        exit = std::max(exit, code);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    const auto report = [&](const QString &fileName) {
        // The span of the held history is printed after any successful read; an empty history
        // prints nothing.
        const RateHistory &days = service.history();
        if (days.empty())
            return;
        //: %1 is a file name, %2 and %3 dates.
        m_out << tr("Rates read from %1. The history held runs from %2 to %3.")
                     .arg(fileName,
                          m_locale.toString(toQDate(days.days().front().date), QLocale::LongFormat),
                          m_locale.toString(toQDate(days.days().back().date), QLocale::LongFormat))
              << '\n';
    };
    const bool apply = m_parser.isSet(kApply);
    const auto applyNewest = [&](const QString &fileName) -> int {
        // Without --apply, or with nothing held, nothing is applied and the result is Success.
        if (!apply || service.history().empty())
            return Success;
        const DayRates &newest = service.history().days().back();
        return applyDay(newest, service.describe(newest, fileName));
    };
    connect(&service, &RatesService::failed, this, [&](const QString &message) {
        // A failed import is the user's bad input; a failed download means no rates could be had.
        finish(fail(message, import ? BadInput : NoRatesHeld));
    });
    connect(&service, &RatesService::historyProblem, this,
            [&](const QString &message) { exit = fail(message, NoRatesHeld); });
    connect(&service, &RatesService::cancelled, this, [&] { finish(NoRatesHeld); });
    connect(&service, &RatesService::dayReady, this,
            [&](const DayRates &day, const RatesDescription &description) {
                report(description.fileName);
                finish(apply ? applyDay(day, description) : Success);
            });
    connect(&service, &RatesService::severalDaysRead, this, [&](const Date &, const QString &fileName) {
        report(fileName);
        finish(applyNewest(fileName));
    });
    connect(&service, &RatesService::historyReady, this, [&] {
        report(service.source().historyFile());
        finish(applyNewest(service.source().historyFile()));
    });
    // Exactly one of the three operations is started; its signals arrive while loop.exec() runs.
    if (import)
        service.importFile(arguments.constFirst());
    else if (m_parser.isSet(kHistory))
        service.fetchHistory();
    else
        service.updateToday();
    loop.exec();
    return exit;
}

int Cli::applyDay(const DayRates &day, const RatesDescription &description)
{
    // Calling board() here also makes sure m_preferences exists before it is used below.
    Board &tables = board();
    const RatesUpdate update =
        applyDayRates(day, tables.rates(BaseMode::Euro), tables.rates(BaseMode::Dollar),
                      tables.codes(), tables.renamedWithoutCurrency(), m_numbers);
    // Both the euro and the dollar tables are replaced, with a bank origin that carries the day,
    // the file's name and the day chosen.
    tables.applyRates({update.euroRates, update.dollarRates,
                       RatesOrigin{RatesSource::Bank, day.date, toCore(description.fileName),
                                   description.chosenDay}});
    m_preferences->setRates(tables.rates(BaseMode::Euro), tables.rates(BaseMode::Dollar));
    m_preferences->setRatesOrigin(tables.origin());
    m_preferences->setBeforeUpdate(tables.beforeUpdate());
    // The board already holds the new rates in memory when saving fails; the failure is reported
    // with fail()'s default exit code.
    if (!m_preferences->save())
        //: %1 is the settings file's path.
        return fail(tr("Coinwise could not save the rates to its settings file %1.")
                        .arg(m_preferences->location()));
    //: %1 is a date.
    m_out << tr("The rates of %1 are now in use.")
                 .arg(m_locale.toString(toQDate(day.date), QLocale::LongFormat))
          << '\n';
    return Success;
}

} // namespace coinwise
