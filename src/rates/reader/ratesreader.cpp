// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/reader/ratesreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace coinwise {

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

RatesReadResult failure(const QString &name, const QString &what)
{
    return {{}, QCoreApplication::translate("RatesReader", "%1: %2").arg(name, what)};
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// Rate files are ASCII, so the common case needs no UTF-8 encoder.
std::string toStd(QStringView text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.toUtf8().toStdString();
        result += static_cast<char>(c.unicode());
    }
    return result;
}

std::string_view view(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

QString problemText(const DayProblem &problem, const Date &date)
{
    const QString day = fromStd(isoText(date));
    const QString currency = fromStd(problem.currency);
    switch (problem.kind) {
    case DayProblem::Kind::NoSuchDay:
        return QCoreApplication::translate("RatesReader", "the day %1 does not exist").arg(day);
    case DayProblem::Kind::NotACurrencyCode:
        return QCoreApplication::translate("RatesReader", "\"%1\" is no currency code on %2")
            .arg(currency, day);
    case DayProblem::Kind::NotARate:
        return QCoreApplication::translate(
                   "RatesReader",
                   "the rate of %1 on %2 is \"%3\", which is not a positive decimal number")
            .arg(currency, day, fromStd(problem.rate));
    case DayProblem::Kind::TwoRates:
        break;
    }
    return QCoreApplication::translate("RatesReader", "%1 has two rates on %2").arg(currency, day);
}

// Checks each day and that no date comes twice, then sorts oldest first.
RatesReadResult checkedDays(std::vector<DayRates> days, const QString &name)
{
    if (days.empty())
        return failure(name, QCoreApplication::translate("RatesReader", "the file holds no rates"));
    for (const DayRates &day : days) {
        if (const std::optional<DayProblem> problem = dayProblem(day))
            return failure(name, problemText(*problem, day.date));
    }
    std::sort(days.begin(), days.end(),
              [](const DayRates &a, const DayRates &b) { return a.date < b.date; });
    const auto twice = std::adjacent_find(days.begin(), days.end(), [](const DayRates &a, const DayRates &b) {
        return a.date == b.date;
    });
    if (twice != days.end())
        return failure(name,
            QCoreApplication::translate("RatesReader", "the day %1 appears twice")
                .arg(fromStd(isoText(twice->date))));
    return {std::move(days), {}};
}

QByteArrayView withoutBom(QByteArrayView bytes)
{
    return bytes.startsWith(kUtf8Bom) ? bytes.sliced(kUtf8Bom.size()) : bytes;
}

// ---- CSV

QByteArrayView trimmedField(QByteArrayView field)
{
    return field.trimmed();
}

// The fields of a line; the separator the bank writes after the last field
// makes no field of its own.
std::vector<QByteArrayView> fieldsOf(QByteArrayView line)
{
    std::vector<QByteArrayView> fields;
    qsizetype start = 0;
    while (true) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0) {
            const QByteArrayView last = trimmedField(line.sliced(start));
            if (!last.isEmpty() || fields.empty())
                fields.push_back(last);
            return fields;
        }
        fields.push_back(trimmedField(line.sliced(start, comma - start)));
        start = comma + 1;
    }
}

} // namespace

RatesReadResult readRatesCsv(const QByteArray &bytes, const QString &name)
{
    QByteArrayView rest = withoutBom(bytes);
    int lineNumber = 0;
    auto nextLine = [&rest, &lineNumber]() {
        ++lineNumber;
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };

    const std::vector<QByteArrayView> header = fieldsOf(nextLine());
    if (header.empty() || header.front() != "Date")
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the file is not a rate file of the European Central Bank"));
    std::vector<std::string> currencies;
    for (std::size_t column = 1; column < header.size(); ++column) {
        const std::string currency(view(header[column]));
        if (!isCurrencyCode(currency))
            return failure(name,
                QCoreApplication::translate("RatesReader", "the heading \"%1\" is no currency code")
                    .arg(fromStd(currency)));
        if (std::find(currencies.begin(), currencies.end(), currency) != currencies.end())
            return failure(name,
                QCoreApplication::translate("RatesReader", "the currency %1 has two columns")
                    .arg(fromStd(currency)));
        currencies.push_back(currency);
    }

    std::vector<DayRates> days;
    while (!rest.isEmpty()) {
        const QByteArrayView line = nextLine();
        if (line.trimmed().isEmpty())
            continue;
        const std::vector<QByteArrayView> fields = fieldsOf(line);
        const QString where =
            QCoreApplication::translate("RatesReader", "line %1: ").arg(lineNumber);
        if (fields.size() != header.size())
            return failure(name, where + QCoreApplication::translate(
                                             "RatesReader", "%1 fields where the heading has %2")
                                             .arg(fields.size())
                                             .arg(header.size()));
        const std::string_view dateText = view(fields.front());
        std::optional<Date> date = dateFromIso(dateText);
        if (!date)
            date = dateFromLongForm(dateText);
        if (!date)
            return failure(name, where + QCoreApplication::translate("RatesReader", "\"%1\" is no date")
                                             .arg(fromStd(std::string(dateText))));
        DayRates day{*date, {}};
        day.rates.reserve(currencies.size());
        for (std::size_t column = 1; column < fields.size(); ++column) {
            if (fields[column] == "N/A")
                continue; // no rate for that currency that day
            day.rates.push_back({currencies[column - 1], std::string(view(fields[column]))});
        }
        days.push_back(std::move(day));
    }
    return checkedDays(std::move(days), name);
}

// ---- XML

RatesReadResult readRatesXml(const QByteArray &bytes, const QString &name)
{
    QXmlStreamReader xml(bytes);
    std::vector<DayRates> days;
    int cubeDepth = 0; // Cube elements open around the reader
    int dayDepth = 0;  // the depth of the open day's Cube, 0 outside any day
    bool sawRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Rate files have none; a DTD could declare entities that expand without end.
            return failure(name,
                QCoreApplication::translate(
                    "RatesReader", "the file declares a document type, which rate files never do"));
        case QXmlStreamReader::StartElement: {
            if (!sawRoot) {
                sawRoot = true;
                if (xml.name() != u"Envelope")
                    return failure(name,
                        QCoreApplication::translate("RatesReader",
                            "the file is not a rate file of the European Central Bank"));
                break;
            }
            if (xml.name() != u"Cube")
                break;
            ++cubeDepth;
            QStringView time;
            QStringView currency;
            QStringView rate;
            bool hasTime = false;
            bool hasCurrency = false;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                if (attribute.name() == u"time") {
                    time = attribute.value();
                    hasTime = true;
                } else if (attribute.name() == u"currency") {
                    currency = attribute.value();
                    hasCurrency = true;
                } else if (attribute.name() == u"rate") {
                    rate = attribute.value();
                }
            }
            if (hasTime) {
                if (dayDepth > 0)
                    return failure(name,
                        QCoreApplication::translate("RatesReader", "line %1: a day inside a day")
                            .arg(xml.lineNumber()));
                const std::optional<Date> date = dateFromIso(toStd(time));
                if (!date)
                    return failure(name,
                        QCoreApplication::translate("RatesReader", "line %1: \"%2\" is no date")
                            .arg(xml.lineNumber())
                            .arg(time.toString()));
                const std::size_t usualCount = days.empty() ? 0 : days.back().rates.size();
                days.push_back({*date, {}});
                days.back().rates.reserve(usualCount);
                dayDepth = cubeDepth;
            } else if (hasCurrency) {
                if (dayDepth == 0)
                    return failure(name,
                        QCoreApplication::translate("RatesReader", "line %1: a rate outside any day")
                            .arg(xml.lineNumber()));
                days.back().rates.push_back(CurrencyRate{toStd(currency), toStd(rate)});
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (xml.name() == u"Cube" && cubeDepth > 0) {
                if (cubeDepth == dayDepth)
                    dayDepth = 0;
                --cubeDepth;
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the file is not well-formed XML (line %1, column %2: %3)")
                .arg(xml.lineNumber())
                .arg(xml.columnNumber())
                .arg(xml.errorString()));
    return checkedDays(std::move(days), name);
}

// ---- zip

namespace {

struct ArchiveDeleter {
    void operator()(archive *a) const { archive_read_free(a); }
};

// An entry's path stays inside the folder the zip unpacks into: not absolute,
// no drive letter, no ".." step, with either slash.
bool staysInside(const QString &path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'\\') ||
        (path.size() >= 2 && path[1] == u':'))
        return false;
    const QStringList steps = QString(path).replace(u'\\', u'/').split(u'/');
    return !steps.contains(QStringLiteral(".."));
}

} // namespace

RatesReadResult readRatesZip(const QByteArray &bytes, const QString &name)
{
    std::unique_ptr<archive, ArchiveDeleter> zip(archive_read_new());
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_memory(zip.get(), bytes.constData(), static_cast<size_t>(bytes.size())) != ARCHIVE_OK)
        return failure(name,
            QCoreApplication::translate("RatesReader", "the zip file cannot be opened (%1)")
                .arg(QString::fromUtf8(archive_error_string(zip.get()))));
    auto zipError = [&zip, &name](const QString &what) {
        const char *detail = archive_error_string(zip.get());
        return failure(name, detail ? QStringLiteral("%1 (%2)").arg(what, QString::fromUtf8(detail)) : what);
    };

    QString csvName;
    QByteArray csv;
    archive_entry *entry = nullptr;
    while (true) {
        const int status = archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return zipError(QCoreApplication::translate("RatesReader", "the zip file is damaged"));
        const char *utf8Path = archive_entry_pathname_utf8(entry);
        const char *rawPath = utf8Path ? utf8Path : archive_entry_pathname(entry);
        const QString path = rawPath ? QString::fromUtf8(rawPath) : QString();
        if (!staysInside(path))
            return failure(name,
                QCoreApplication::translate(
                    "RatesReader", "the zip file holds \"%1\", a path outside its folder")
                    .arg(path));
        if (archive_entry_filetype(entry) != AE_IFREG || !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            continue;
        if (!csvName.isEmpty())
            return failure(name,
                QCoreApplication::translate(
                    "RatesReader", "the zip file holds more than one CSV file (%1, %2)")
                    .arg(csvName, path));
        csvName = path;
        // The sizes in the zip's headers may lie: count what actually unpacks.
        char block[64 * 1024];
        while (true) {
            const la_ssize_t size = archive_read_data(zip.get(), block, sizeof block);
            if (size < 0)
                return zipError(
                    QCoreApplication::translate("RatesReader", "%1 in the zip file cannot be unpacked")
                        .arg(path));
            if (size == 0)
                break;
            if (csv.size() + size > kMaxRatesFileBytes)
                return failure(name,
                    QCoreApplication::translate("RatesReader",
                        "%1 in the zip file unpacks to more than %2 MB, "
                        "far more than any rate file")
                        .arg(path)
                        .arg(kMaxRatesFileBytes / (1024 * 1024)));
            csv.append(block, size);
        }
    }
    if (csvName.isEmpty())
        return failure(
            name, QCoreApplication::translate("RatesReader", "the zip file holds no CSV file"));
    return readRatesCsv(csv, name + u'/' + csvName);
}

// ---- detection

RatesReadResult readRates(const QByteArray &bytes, const QString &name)
{
    if (bytes.isEmpty())
        return failure(name, QCoreApplication::translate("RatesReader", "the file is empty"));
    if (bytes.size() > kMaxRatesFileBytes)
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the file is larger than %1 MB, far larger than any rate file")
                .arg(kMaxRatesFileBytes / (1024 * 1024)));
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return readRatesZip(bytes, name);
    const QByteArrayView text = withoutBom(bytes).trimmed();
    if (text.startsWith('<'))
        return readRatesXml(bytes, name);
    if (text.startsWith("Date"))
        return readRatesCsv(bytes, name);
    return failure(name,
        QCoreApplication::translate(
            "RatesReader", "the file is not a rate file of the European Central Bank"));
}

RatesReadResult readRatesFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(name,
            QCoreApplication::translate("RatesReader", "the file cannot be read (%1)")
                .arg(file.errorString()));
    if (file.size() > kMaxRatesFileBytes)
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the file is larger than %1 MB, far larger than any rate file")
                .arg(kMaxRatesFileBytes / (1024 * 1024)));
    // One byte beyond the cap tells a file that grew since from one that fits.
    return readRates(file.read(kMaxRatesFileBytes + 1), name);
}

} // namespace coinwise
