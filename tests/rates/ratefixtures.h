// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the rate-file tests: the files in fixtures/, and zips built
// from them at test time with libarchive.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace ratefixtures {

inline QByteArray fixture(const QString &name)
{
    // COINWISE_RATE_FIXTURES is a macro naming the fixtures folder; a missing file ends the test
    // run.
    QFile file(QStringLiteral(COINWISE_RATE_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

using ZipEntries = QList<QPair<QByteArray, QByteArray>>; // path, content

// A zip of the entries, deflated as the bank serves its files. A path ending
// in '/' makes a folder.
inline QByteArray zipOf(const ZipEntries &entries)
{
    QByteArray zip;
    std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(writer.get());
    archive_write_zip_set_compression_deflate(writer.get());
    // libarchive hands each piece of output to this callback. The client data is &zip, so the
    // pieces append to it, and returning the full length tells libarchive that every byte was
    // taken.
    auto append = [](archive *, void *data, const void *buffer, size_t length) -> la_ssize_t {
        static_cast<QByteArray *>(data)->append(static_cast<const char *>(buffer), static_cast<qsizetype>(length));
        return static_cast<la_ssize_t>(length);
    };
    if (archive_write_open(writer.get(), &zip, nullptr, append, nullptr) != ARCHIVE_OK)
        qFatal("cannot start a zip: %s", archive_error_string(writer.get()));
    for (const auto &[path, content] : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), path.constData());
        // A folder gets size 0 and no data. A file's declared size must equal the bytes that
        // archive_write_data then writes, which the check below verifies.
        const bool folder = path.endsWith('/');
        archive_entry_set_filetype(entry.get(), folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry.get(), folder ? 0755 : 0644);
        archive_entry_set_size(entry.get(), folder ? 0 : content.size());
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            qFatal("cannot add %s to a zip: %s", path.constData(), archive_error_string(writer.get()));
        if (!folder && archive_write_data(writer.get(), content.constData(), static_cast<size_t>(content.size())) !=
                           static_cast<la_ssize_t>(content.size()))
            qFatal("cannot write %s into a zip: %s", path.constData(), archive_error_string(writer.get()));
    }
    // Closing writes the zip's final records, so the bytes in zip are complete before it is
    // returned; the unique_ptr frees the writer afterwards.
    archive_write_close(writer.get());
    return zip;
}

} // namespace ratefixtures
