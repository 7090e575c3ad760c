// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ecbsource.h"

#include <QCoreApplication>

namespace coinwise {

EcbSource::EcbSource(const QString &pluginFolder)
    : m_loader(pluginFolder)
{
}

QString EcbSource::name() const
{
    return QCoreApplication::translate("coinwise::EcbSource", "European Central Bank");
}

// Must succeed before read, readFile or createFetcher, which use m_reader without checking; an
// empty text means success, otherwise the loader's error is returned.
QString EcbSource::prepare()
{
    m_reader = m_loader.reader();
    return m_reader ? QString() : m_loader.errorString();
}

RatesReadResult EcbSource::read(const QByteArray &bytes, const QString &fileName,
                                const ReadContext &context) const
{
    // Passes straight to the plugin's reader.
    return m_reader->read(bytes, fileName, context);
}

RatesReadResult EcbSource::readFile(const QString &path, const ReadContext &context) const
{
    return m_reader->readFile(path, context);
}

std::unique_ptr<RateFetcher> EcbSource::createFetcher(RateFetcher::Handlers handlers) const
{
    return m_reader->createFetcher(std::move(handlers));
}

} // namespace coinwise
