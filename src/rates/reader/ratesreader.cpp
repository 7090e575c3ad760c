// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/reader/ratesreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace coinwise {

namespace {

// The UTF-8 byte order mark, which some editors write before the text.
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

RatesReadResult failure(const QString &name, const QString &what)
{
    // Every message starts with the file's name; the days stay empty and cancelled is false.
    return {{}, QCoreApplication::translate("RatesReader", "%1: %2").arg(name, what), false};
}

RatesReadResult cancelled(const QString &name)
{
    RatesReadResult result =
        failure(name, QCoreApplication::translate("RatesReader", "the reading was cancelled"));
    result.cancelled = true;
    return result;
}

RatesReadResult outOfMemory(const QString &name)
{
    return failure(name,
        QCoreApplication::translate("RatesReader", "there is not enough memory to read the file"));
}

std::string_view view(QByteArrayView bytes)
{
    // A view over the same bytes, not a copy: it is only valid while those bytes live.
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

QString quotedBytes(QByteArrayView bytes)
{
    // The bytes are cut before decoding, so a huge field is never turned whole into a QString. The
    // bound allows four UTF-8 bytes for each of kMostQuoted characters, plus four.
    return quoted(QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), kMostQuoted * 4 + 4))));
}

// Checks each day and that no date comes twice, then puts them oldest first.
RatesReadResult checkedDays(std::vector<DayRates> days, const QString &name, const ReadContext &context)
{
    // An empty list is refused before the loop, so a file with only a heading fails here.
    if (days.empty())
        return failure(name, QCoreApplication::translate("RatesReader", "the file holds no rates"));
    const Date latest = context.latest();
    for (const DayRates &day : days) {
        // The flag is checked once for each day.
        if (context.cancelled())
            return cancelled(name);
        if (const std::optional<DayProblem> problem = dayProblem(day, latest))
            return failure(name, dayProblemText(*problem, day.date));
    }
    auto earlier = [](const DayRates &a, const DayRates &b) { return a.date < b.date; };
    // later orders newest first. Days already in that order are reversed in one pass, and any
    // other order is sorted in full.
    auto later = [](const DayRates &a, const DayRates &b) { return b.date < a.date; };
    // The bank writes newest first: turning that round is cheaper than sorting.
    if (std::is_sorted(days.begin(), days.end(), later))
        std::reverse(days.begin(), days.end());
    else
        std::sort(days.begin(), days.end(), earlier);
    // After sorting, a repeated date sits next to its twin, so one pass finds it: days 3, 1, 3
    // sort to 1, 3, 3, and the second 3 is reported.
    const auto twice = std::adjacent_find(days.begin(), days.end(), [](const DayRates &a, const DayRates &b) {
        return a.date == b.date;
    });
    if (twice != days.end())
        return failure(name,
            QCoreApplication::translate("RatesReader", "the day %1 appears twice")
                .arg(QString::fromStdString(isoText(twice->date))));
    return {std::move(days), {}, false};
}

QByteArrayView withoutBom(QByteArrayView bytes)
{
    // Only one leading mark is removed; a mark anywhere else stays part of the text.
    return bytes.startsWith(kUtf8Bom) ? bytes.sliced(kUtf8Bom.size()) : bytes;
}

// ---- CSV

// The fields of a line, at most `most` of them; the separator the bank writes
// after the last field makes no field of its own.
std::vector<QByteArrayView> fieldsOf(QByteArrayView line, std::size_t most)
{
    std::vector<QByteArrayView> fields;
    qsizetype start = 0;
    // Stops once `most` fields are taken, even if commas remain.
    while (fields.size() < most) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0) {
            const QByteArrayView last = line.sliced(start).trimmed();
            // An empty last piece is dropped after a comma, as in "Date,USD,JPY,", which gives 3
            // fields. A blank line still gives one empty field, so the caller never gets an empty
            // list for it.
            if (!last.isEmpty() || fields.empty())
                fields.push_back(last);
            return fields;
        }
        fields.push_back(line.sliced(start, comma - start).trimmed());
        start = comma + 1;
    }
    // Text or a comma left after the limit adds one empty field. The caller then sees most + 1
    // fields and knows the line is too long, without splitting the rest of it.
    if (!line.sliced(start).trimmed().isEmpty() || line.sliced(start).contains(','))
        fields.push_back({}); // one more than asked tells that there are more
    return fields;
}

// How many fields fieldsOf() would find without a limit.
qsizetype fieldCount(QByteArrayView line)
{
    const qsizetype commas = line.count(',');
    const bool lastEmpty = line.sliced(line.lastIndexOf(',') + 1).trimmed().isEmpty();
    // "a,b," has two commas and an empty end, so 2 + 1 - 1 = 2, and "a,b" gives 1 + 1 = 2. With no
    // comma, lastIndexOf gives -1, so the whole line is checked and nothing is taken off.
    return commas + 1 - (commas > 0 && lastEmpty ? 1 : 0);
}

} // namespace

// Reads the heading "Date" followed by currency codes, then one line per day: a date, then a rate
// or N/A for each currency. The days go through checkedDays last.
RatesReadResult readRatesCsv(const QByteArray &bytes, const QString &name, const ReadContext &context)
{
    QByteArrayView rest = withoutBom(bytes);
    int lineNumber = 0;
    // Each call takes one line off rest and counts lines from 1 for the messages. A trailing CR is
    // dropped, so CRLF files read like LF files.
    auto nextLine = [&rest, &lineNumber]() {
        ++lineNumber;
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };

    // Asking for two more than the most currencies lets an over-long heading show up as one field
    // too many without being split in full.
    const std::vector<QByteArrayView> header = fieldsOf(nextLine(), kMaxRatesPerDay + 2);
    if (header.empty() || header.front() != "Date")
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the file is not a rate file of the European Central Bank"));
    // "Date" plus kMaxRatesPerDay currencies is the most allowed; the extra field from fieldsOf
    // trips this check.
    if (header.size() > kMaxRatesPerDay + 1)
        return failure(name,
            QCoreApplication::translate(
                "RatesReader", "the heading has more than %1 currencies, far more than any rate file")
                .arg(kMaxRatesPerDay));
    std::vector<std::string> currencies;
    for (std::size_t column = 1; column < header.size(); ++column) {
        const std::string currency(view(header[column]));
        if (!isCurrencyCode(currency))
            return failure(name,
                QCoreApplication::translate("RatesReader", "the heading \"%1\" is no currency code")
                    .arg(quotedBytes(header[column])));
        currencies.push_back(currency);
    }
    // Duplicates are looked for in a sorted copy, while currencies keeps the column order that the
    // rate lines follow.
    std::vector<std::string> sorted = currencies;
    std::sort(sorted.begin(), sorted.end());
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end())
        return failure(name,
            QCoreApplication::translate("RatesReader", "the currency %1 has two columns")
                .arg(QString::fromStdString(*twice)));

    std::vector<DayRates> days;
    while (!rest.isEmpty()) {
        if (context.cancelled())
            return cancelled(name);
        const QByteArrayView line = nextLine();
        // Blank lines are skipped, but they are still counted, so the numbers in messages match
        // the file.
        if (line.trimmed().isEmpty())
            continue;
        // One more than the heading's count is asked for, so a line with too many fields shows up
        // as a size mismatch.
        const std::vector<QByteArrayView> fields = fieldsOf(line, header.size() + 1);
        const QString where =
            QCoreApplication::translate("RatesReader", "line %1: ").arg(lineNumber);
        // fieldCount gives the line's true count for the message, since fields stops one past the
        // heading's.
        if (fields.size() != header.size())
            return failure(name, where + QCoreApplication::translate(
                                             "RatesReader", "%1 fields where the heading has %2")
                                             .arg(fieldCount(line))
                                             .arg(header.size()));
        const std::string_view dateText = view(fields.front());
        // The ISO form is tried first, then dateFromLongForm.
        std::optional<Date> date = dateFromIso(dateText);
        if (!date)
            date = dateFromLongForm(dateText);
        if (!date)
            return failure(name, where + QCoreApplication::translate("RatesReader", "\"%1\" is no date")
                                             .arg(quotedBytes(fields.front())));
        DayRates day{*date, {}};
        day.rates.reserve(currencies.size());
        // Field c of a line belongs to currencies[c - 1], because field 0 is the date.
        for (std::size_t column = 1; column < fields.size(); ++column) {
            if (fields[column] == "N/A")
                continue; // no rate for that currency that day
            // The rate is kept as its text here; dayProblem in checkedDays judges the whole day.
            day.rates.push_back({currencies[column - 1], std::string(view(fields[column]))});
        }
        days.push_back(std::move(day));
    }
    return checkedDays(std::move(days), name, context);
}

// ---- XML, read with expat

namespace {

struct ParserDeleter {
    // Lets unique_ptr free the expat parser on every way out of readRatesXml.
    void operator()(XML_ParserStruct *parser) const { XML_ParserFree(parser); }
};

// What the handlers share while expat walks the file.
struct XmlReading {
    XmlReading(XML_Parser parser, const QString &name, const ReadContext &context)
        : parser(parser), name(name), context(context)
    {
    }

    XML_Parser parser;
    // name and context are references, so an XmlReading must not outlive the arguments of
    // readRatesXml.
    const QString &name;
    const ReadContext &context;
    std::vector<DayRates> days;
    int depth = 0;      // elements open around the parser
    int cubeDepth = 0;  // Cube elements among them
    int dayDepth = 0;   // the depth of the open day's Cube, 0 outside any day
    bool sawRoot = false;
    std::optional<RatesReadResult> refusal; // why a handler stopped the parser

    XML_Size line() const { return XML_GetCurrentLineNumber(parser); }
    QString where() const { return QCoreApplication::translate("RatesReader", "line %1: ").arg(line()); }

    void refuse(RatesReadResult result)
    {
        // Only the latest reason is kept. Stopping the parser makes XML_Parse return an error, and
        // readRatesXml then returns this reason instead of a syntax message.
        refusal = std::move(result);
        XML_StopParser(parser, XML_FALSE);
    }
    void refuse(const QString &what) { refuse(failure(name, what)); }
};

// The name without its namespace prefix, as the bank's files are read by
// their local names.
std::string_view localName(const XML_Char *name)
{
    // One pass over a short name, where strlen() and strrchr() would take two calls.
    std::size_t start = 0;
    // "x:Cube" sets start to 2 at the colon and ends with end at 6, which gives "Cube". A name
    // with no colon is returned whole.
    std::size_t end = 0;
    for (; name[end] != '\0'; ++end) {
        if (name[end] == ':')
            start = end + 1;
    }
    return {name + start, end - start};
}

void XMLCALL startElement(void *data, const XML_Char *name, const XML_Char **attributes)
{
    XmlReading &r = *static_cast<XmlReading *>(data);
    // The depth is checked before anything else, so even elements that are not Cube count toward
    // the limit.
    if (++r.depth > kMaxXmlDepth) {
        r.refuse(r.where() + QCoreApplication::translate(
                                 "RatesReader", "the elements are nested more than %1 deep, far deeper than in any rate file")
                                 .arg(kMaxXmlDepth));
        return;
    }
    const std::string_view element = localName(name);
    // Only the first element is checked against Envelope, and only once.
    if (!r.sawRoot) {
        r.sawRoot = true;
        if (element != "Envelope")
            r.refuse(QCoreApplication::translate(
                "RatesReader", "the file is not a rate file of the European Central Bank"));
        return;
    }
    // Elements other than Cube only count toward depth.
    if (element != "Cube")
        return;
    ++r.cubeDepth;
    const XML_Char *time = nullptr;
    const XML_Char *currency = nullptr;
    // rate starts as an empty text, so a Cube with a currency but no rate still adds an entry,
    // with an empty rate.
    const XML_Char *rate = "";
    // Expat passes the attributes as name and value pairs, ended by a null name.
    for (const XML_Char **attribute = attributes; *attribute; attribute += 2) {
        const std::string_view attributeName = localName(attribute[0]);
        if (attributeName == "time")
            time = attribute[1];
        else if (attributeName == "currency")
            currency = attribute[1];
        else if (attributeName == "rate")
            rate = attribute[1];
    }
    // A time attribute opens a day. It wins over a currency on the same element, which is then not
    // stored as a rate.
    if (time) {
        // The flag is checked once for each day.
        if (r.context.cancelled()) {
            r.refuse(cancelled(r.name));
            return;
        }
        if (r.dayDepth > 0) {
            r.refuse(QCoreApplication::translate("RatesReader", "line %1: a day inside a day").arg(r.line()));
            return;
        }
        const std::optional<Date> date = dateFromIso(time);
        if (!date) {
            r.refuse(QCoreApplication::translate("RatesReader", "line %1: \"%2\" is no date")
                         .arg(r.line())
                         .arg(quotedBytes(QByteArrayView(time))));
            return;
        }
        // Each day reserves as many rates as the day before; the first day reserves none.
        const std::size_t usualCount = r.days.empty() ? 0 : r.days.back().rates.size();
        r.days.push_back({*date, {}});
        r.days.back().rates.reserve(usualCount);
        // The day's Cube depth is recorded, so endElement can tell when this Cube closes.
        r.dayDepth = r.cubeDepth;
    } else if (currency) {
        if (r.dayDepth == 0) {
            r.refuse(QCoreApplication::translate("RatesReader", "line %1: a rate outside any day").arg(r.line()));
            return;
        }
        DayRates &day = r.days.back();
        // The count is checked before the push, so a day never holds more than kMaxRatesPerDay
        // rates.
        if (day.rates.size() == kMaxRatesPerDay) {
            r.refuse(r.where() + dayProblemText({DayProblem::Kind::TooManyRates, {}, {}}, day.date));
            return;
        }
        day.rates.push_back({currency, rate});
    }
}

void XMLCALL endElement(void *data, const XML_Char *name)
{
    XmlReading &r = *static_cast<XmlReading *>(data);
    --r.depth;
    // Only the Cube that opened the day ends it; Cubes nested inside it just lower the count.
    if (r.cubeDepth > 0 && localName(name) == "Cube") {
        if (r.cubeDepth == r.dayDepth)
            r.dayDepth = 0;
        --r.cubeDepth;
    }
}

// Rate files have no document type; one could declare entities that expand
// without end.
QString documentTypeRefusal()
{
    return QCoreApplication::translate(
        "RatesReader", "the file declares a document type, which rate files never do");
}

void XMLCALL startDocumentType(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    // Refusing at the start of the document type stops the parser before any declaration in it
    // takes effect.
    static_cast<XmlReading *>(data)->refuse(documentTypeRefusal());
}

void XMLCALL declareEntity(void *data, const XML_Char *, int, const XML_Char *, int, const XML_Char *,
                           const XML_Char *, const XML_Char *, const XML_Char *)
{
    // A declared entity is refused with the same message.
    static_cast<XmlReading *>(data)->refuse(documentTypeRefusal());
}

QString notWellFormed(XML_Parser parser)
{
    const auto line = XML_GetCurrentLineNumber(parser);
    // Expat counts columns from 0; one is added for the column a person counts from 1.
    const auto column = XML_GetCurrentColumnNumber(parser) + 1;
    QString detail;
    // Known error codes get a plain reason; any other code shows only the position.
    switch (XML_GetErrorCode(parser)) {
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        // These codes all come from input that stops in the middle of something.
        detail = QCoreApplication::translate("RatesReader", "it ends too early");
        break;
    case XML_ERROR_TAG_MISMATCH:
        detail = QCoreApplication::translate("RatesReader", "a closing tag does not match the open element");
        break;
    case XML_ERROR_UNDEFINED_ENTITY:
        detail = QCoreApplication::translate("RatesReader", "an entity that is not defined");
        break;
    case XML_ERROR_INVALID_TOKEN:
        detail = QCoreApplication::translate("RatesReader", "a character that XML does not allow there");
        break;
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        detail = QCoreApplication::translate("RatesReader", "an attribute given twice");
        break;
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        detail = QCoreApplication::translate("RatesReader", "more follows the end of the document");
        break;
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        detail = QCoreApplication::translate("RatesReader", "a character encoding that cannot be read");
        break;
    default:
        return QCoreApplication::translate("RatesReader", "the file is not well-formed XML (line %1, column %2)")
            .arg(line)
            .arg(column);
    }
    return QCoreApplication::translate("RatesReader", "the file is not well-formed XML (line %1, column %2: %3)")
        .arg(line)
        .arg(column)
        .arg(detail);
}

} // namespace

RatesReadResult readRatesXml(const QByteArray &bytes, const QString &name, const ReadContext &context)
{
    // A null encoding lets expat take the encoding from the document itself; a null parser means
    // memory ran short.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return outOfMemory(name);
    XmlReading reading{parser.get(), name, context};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetStartDoctypeDeclHandler(parser.get(), startDocumentType);
    XML_SetEntityDeclHandler(parser.get(), declareEntity);

    // Fed in pieces that stay in the processor's cache, checking the flag
    // between them.
    constexpr qsizetype kPiece = 256 * 1024;
    for (qsizetype offset = 0;;) {
        if (context.cancelled())
            return cancelled(name);
        // A file of 600 KiB goes in pieces of 256, 256 and 88 KiB, and last is set on the third.
        const qsizetype length = std::min(kPiece, bytes.size() - offset);
        const bool last = offset + length == bytes.size();
        // The cast cannot overflow, because a piece is at most kPiece bytes.
        if (XML_Parse(parser.get(), bytes.constData() + offset, static_cast<int>(length), last) != XML_STATUS_OK) {
            // A handler's refusal is preferred, since stopping the parser also makes XML_Parse
            // fail.
            if (reading.refusal)
                return std::move(*reading.refusal);
            return failure(name, notWellFormed(parser.get()));
        }
        if (last)
            break;
        offset += length;
    }
    return checkedDays(std::move(reading.days), name, context);
}

// ---- zip

namespace {

struct ArchiveDeleter {
    // Lets unique_ptr free the archive on every return.
    void operator()(archive *a) const { archive_read_free(a); }
};

// An entry's path stays inside the folder the zip unpacks into: not absolute,
// no drive letter, no ".." step, with either slash.
bool staysInside(const QString &path)
{
    // "C:x" is refused by its drive letter, and "a\..\b" becomes "a/../b", whose ".." step is
    // refused.
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'\\') ||
        (path.size() >= 2 && path[1] == u':'))
        return false;
    const QStringList steps = QString(path).replace(u'\\', u'/').split(u'/');
    return !steps.contains(QStringLiteral(".."));
}

} // namespace

RatesReadResult readRatesZip(const QByteArray &bytes, const QString &name, const ReadContext &context)
{
    std::unique_ptr<archive, ArchiveDeleter> zip(archive_read_new());
    // Only the zip format is enabled, so any other kind of archive fails to open.
    archive_read_support_format_zip(zip.get());
    // libarchive reads straight from bytes, which outlive zip, because zip is freed on return.
    if (archive_read_open_memory(zip.get(), bytes.constData(), static_cast<size_t>(bytes.size())) != ARCHIVE_OK)
        return failure(name,
            QCoreApplication::translate("RatesReader", "the zip file cannot be opened (%1)")
                .arg(quoted(QString::fromUtf8(archive_error_string(zip.get())))));
    // Adds libarchive's own message when there is one.
    auto zipError = [&zip, &name](const QString &what) {
        const char *detail = archive_error_string(zip.get());
        return failure(name, detail ? QStringLiteral("%1 (%2)").arg(what, quoted(QString::fromUtf8(detail))) : what);
    };

    QString csvName;
    QByteArray csv;
    archive_entry *entry = nullptr;
    while (true) {
        const int status = archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // A warning is accepted; any other status stops the reading.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return zipError(QCoreApplication::translate("RatesReader", "the zip file is damaged"));
        const char *utf8Path = archive_entry_pathname_utf8(entry);
        // The UTF-8 path is preferred, then the raw one. An entry with neither gets an empty path,
        // which staysInside refuses.
        const char *rawPath = utf8Path ? utf8Path : archive_entry_pathname(entry);
        const QString path = rawPath ? QString::fromUtf8(rawPath) : QString();
        // Every entry is checked, not only CSV files, so one bad path refuses the whole zip.
        if (!staysInside(path))
            return failure(name,
                QCoreApplication::translate(
                    "RatesReader", "the zip file holds \"%1\", a path outside its folder")
                    .arg(quoted(path)));
        // Only regular entries ending in ".csv", in any case, are unpacked; the others are
        // skipped.
        if (archive_entry_filetype(entry) != AE_IFREG || !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            continue;
        // A second CSV file is refused rather than one of them being chosen.
        if (!csvName.isEmpty())
            return failure(name,
                QCoreApplication::translate(
                    "RatesReader", "the zip file holds more than one CSV file (%1, %2)")
                    .arg(csvName, quoted(path)));
        csvName = quoted(path);
        // The sizes in the zip's headers may lie: count what actually unpacks.
        char block[64 * 1024];
        while (true) {
            if (context.cancelled())
                return cancelled(name);
            const la_ssize_t size = archive_read_data(zip.get(), block, sizeof block);
            if (size < 0)
                return zipError(
                    QCoreApplication::translate("RatesReader", "%1 in the zip file cannot be unpacked")
                        .arg(csvName));
            if (size == 0)
                break;
            // Checked before appending, so csv never grows past kMaxRatesFileBytes; the message
            // gives the limit in whole megabytes.
            if (csv.size() + size > kMaxRatesFileBytes)
                return failure(name,
                    QCoreApplication::translate("RatesReader",
                        "%1 in the zip file unpacks to more than %2 MB, "
                        "far more than any rate file")
                        .arg(csvName)
                        .arg(kMaxRatesFileBytes / (1024 * 1024)));
            csv.append(block, size);
        }
    }
    if (csvName.isEmpty())
        return failure(
            name, QCoreApplication::translate("RatesReader", "the zip file holds no CSV file"));
    // Messages for the CSV name the zip and then the entry, joined by a slash.
    return readRatesCsv(csv, name + u'/' + csvName, context);
}

// ---- detection

namespace {

QString tooLarge()
{
    return QCoreApplication::translate(
               "RatesReader", "the file is larger than %1 MB, far larger than any rate file")
        .arg(kMaxRatesFileBytes / (1024 * 1024));
}

RatesReadResult readDetected(const QByteArray &bytes, const QString &name, const ReadContext &context)
{
    // The checks run in order: empty, too large, zip signature, and only then a look at the text.
    if (bytes.isEmpty())
        return failure(name, QCoreApplication::translate("RatesReader", "the file is empty"));
    if (bytes.size() > kMaxRatesFileBytes)
        return failure(name, tooLarge());
    // The two zip signatures: a local file header, and the end record that an empty archive starts
    // with.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return readRatesZip(bytes, name, context);
    const QByteArrayView text = withoutBom(bytes).trimmed();
    // readRatesXml gets the bytes as they are; only this test skips the mark and the leading
    // space.
    if (text.startsWith('<'))
        return readRatesXml(bytes, name, context);
    if (text.startsWith("Date"))
        return readRatesCsv(bytes, name, context);
    return failure(name,
        QCoreApplication::translate(
            "RatesReader", "the file is not a rate file of the European Central Bank"));
}

// Reads at most limit + 1 bytes of file, which tells a file that grew since
// it was measured from one that fits, in pieces between which the flag is
// checked; false when it stopped the reading.
bool readWhole(QFile &file, qint64 limit, const ReadContext &context, QByteArray *bytes)
{
    constexpr qint64 kPiece = 1024 * 1024;
    qsizetype filled = 0;
    // The extra byte makes room to notice a file that is larger than it measured. If it measured
    // 10 bytes with a limit of 100, the buffer holds 11, the read after the tenth byte returns 0,
    // and the buffer is cut to 10.
    bytes->resize(std::min(file.size(), limit) + 1);
    // The loop ends once limit + 1 bytes are in, which readDetected then refuses as too large.
    while (filled <= limit) {
        if (context.cancelled())
            return false;
        if (filled == bytes->size())
            bytes->resize(std::min<qint64>(filled + kPiece, limit + 1));
        const qint64 count = file.read(bytes->data() + filled, std::min<qint64>(kPiece, bytes->size() - filled));
        // 0 at the end of the file and -1 on an error both stop the loop; the caller checks
        // file.error() afterwards.
        if (count <= 0)
            break;
        filled += count;
    }
    // The buffer is cut to what was actually read.
    bytes->resize(filled);
    return true;
}

RatesReadResult readRegularFile(const QString &path, const QString &name, const ReadContext &context)
{
    // Checked before opening: opening a FIFO would wait for a writer, and a
    // device such as /dev/zero never ends.
    const QFileInfo info(path);
    // A path that does not exist passes here and fails at open() with the system's message.
    if (info.exists() && !info.isFile())
        return failure(name, QCoreApplication::translate("RatesReader", "it is not an ordinary file"));
    // A size checked before opening spares reading a file that is already too large.
    if (info.size() > kMaxRatesFileBytes)
        return failure(name, tooLarge());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(name,
            QCoreApplication::translate("RatesReader", "the file cannot be read (%1)")
                .arg(file.errorString()));
    QByteArray bytes;
    if (!readWhole(file, kMaxRatesFileBytes, context, &bytes))
        return cancelled(name);
    // A read error that stopped readWhole early shows up here, not as a short file.
    if (file.error() != QFileDevice::NoError)
        return failure(name,
            QCoreApplication::translate("RatesReader", "the file cannot be read (%1)")
                .arg(file.errorString()));
    return readDetected(bytes, name, context);
}

} // namespace

RatesReadResult readRates(const QByteArray &bytes, const QString &name, const ReadContext &context)
{
    try {
        // Running short of memory anywhere in the reading is returned as a failure rather than
        // thrown to the caller.
        return readDetected(bytes, name, context);
    } catch (const std::bad_alloc &) {
        return outOfMemory(name);
    } catch (const std::length_error &) { // a container asked to grow beyond its limit
        return outOfMemory(name);
    }
}

RatesReadResult readRatesFile(const QString &path, const ReadContext &context)
{
    // Messages name the file without its folder.
    const QString name = QFileInfo(path).fileName();
    try {
        // Exceptions are caught the same way as in readRates, so a file read fails with a message
        // instead of throwing.
        return readRegularFile(path, name, context);
    } catch (const std::bad_alloc &) {
        return outOfMemory(name);
    } catch (const std::length_error &) {
        return outOfMemory(name);
    }
}

} // namespace coinwise
