// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ratesaddress.h"

#include "buildinfo.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace coinwise {

namespace {

QString notAnAddress(const QString &text)
{
    return QCoreApplication::translate("RatesAddress", "\"%1\" is not a web address.").arg(text);
}

bool isLoopbackHost(const QString &host)
{
    // QUrl has already lower-cased the host and taken the brackets off an IPv6 one.
    if (host == u"localhost")
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Letters, digits, dot, dash and underscore: nothing that could leave the
// folder or start a query.
bool isPlainFileName(const QString &name)
{
    // "." and ".." are made only of allowed characters, yet would name the folder itself or its
    // parent, so they are refused outright.
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

QString ratesFolderAddress()
{
    // Trimmed first, so a value of only spaces counts as unset and the build-time folder is used.
    const QString fromEnvironment = qEnvironmentVariable("COINWISE_RATES_URL").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(kRatesUrl);
}

QString addressRefusal(const QUrl &url)
{
    // The structure is checked before the scheme, so a relative or host-less URL is called no web
    // address rather than insecure.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return notAnAddress(url.toString());
    if (url.scheme() == u"https")
        return {};
    if (url.scheme() == u"http" && isLoopbackHost(url.host()))
        return {};
    return QCoreApplication::translate("RatesAddress",
                                       "The address %1 is not secure. Only https addresses "
                                       "are allowed.")
        .arg(url.toDisplayString());
}

QUrl rateFileUrl(const QString &folder, const QString &fileName, QString *error)
{
    const QString text = folder.trimmed();
    QUrl url(text, QUrl::StrictMode);
    // This repeats addressRefusal()'s first test so that the message quotes the trimmed text as
    // given, not the URL's own rendering.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        *error = notAnAddress(text);
        return {};
    }
    if (QString refusal = addressRefusal(url); !refusal.isEmpty()) {
        *error = refusal;
        return {};
    }
    if (!isPlainFileName(fileName)) {
        *error = QCoreApplication::translate("RatesAddress", "\"%1\" is not a file name.")
                     .arg(fileName);
        return {};
    }
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + fileName);
    return url;
}

} // namespace coinwise
