// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the XML reader is measured against, on the same file: each XML
// parser walking it and keeping nothing (expat, which the reader uses;
// pugixml and QXmlStreamReader, measured to choose), and a memchr scan
// counting its '<', the least any reader of the file must do. Prints the
// medians for bench/rates/compare.py, in processor and in wall time.
// Usage: xml_floor FILE ROUNDS
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <expat.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double cpuNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs work `rounds` times and prints "<name>_cpu_ms" and "<name>_wall_ms";
// work returns a count that must not change between rounds.
void measure(const char *name, int rounds, const std::function<long()> &work)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    const long expected = work();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuNowMs();
        if (work() != expected)
            std::abort();
        cpu.push_back(cpuNowMs() - cpuStart);
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%s_count %ld\n%s_cpu_ms %.2f\n%s_wall_ms %.2f\n", name, expected, name, median(cpu), name,
                median(wall));
}

long expatElements(const QByteArray &bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    long elements = 0;
    XML_SetUserData(parser, &elements);
    XML_SetStartElementHandler(parser, [](void *data, const XML_Char *, const XML_Char **) {
        ++*static_cast<long *>(data);
    });
    // In the same pieces as the reader feeds it.
    constexpr qsizetype kPiece = 256 * 1024;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kPiece) {
        const qsizetype length = std::min(kPiece, bytes.size() - offset);
        if (XML_Parse(parser, bytes.constData() + offset, static_cast<int>(length), offset + length == bytes.size()) !=
            XML_STATUS_OK)
            std::abort();
    }
    XML_ParserFree(parser);
    return elements;
}

long pugixmlElements(const QByteArray &bytes)
{
    pugi::xml_document document;
    if (!document.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        std::abort();
    long elements = 0;
    struct Counter : pugi::xml_tree_walker {
        long *count;
        bool for_each(pugi::xml_node &node) override
        {
            if (node.type() == pugi::node_element)
                ++*count;
            return true;
        }
    } counter;
    counter.count = &elements;
    document.traverse(counter);
    return elements;
}

long qxmlElements(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    long elements = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    if (xml.hasError())
        std::abort();
    return elements;
}

long memchrScan(const QByteArray &bytes)
{
    long tags = 0;
    const char *at = bytes.constData();
    const char *end = at + bytes.size();
    while ((at = static_cast<const char *>(std::memchr(at, '<', static_cast<std::size_t>(end - at))))) {
        ++tags;
        ++at;
    }
    return tags;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xml_floor FILE ROUNDS\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const int rounds = std::max(1, std::atoi(argv[2]));
    measure("expat", rounds, [&] { return expatElements(bytes); });
    measure("pugixml", rounds, [&] { return pugixmlElements(bytes); });
    measure("qxml", rounds, [&] { return qxmlElements(bytes); });
    measure("memchr", rounds, [&] { return memchrScan(bytes); });
    return 0;
}
