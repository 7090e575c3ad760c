// SPDX-License-Identifier: GPL-3.0-or-later
// Where the rate files come from, and which addresses may be fetched at all.
#pragma once

#include <QString>
#include <QUrl>

namespace coinwise {

// The folder the rate files are fetched from: the environment variable
// COINWISE_RATES_URL when it is set and not blank, otherwise the folder fixed
// at build time (the CMake cache variable of the same name).
QString ratesFolderAddress();

// Empty when url may be fetched: https to any host, or plain http to a
// loopback host (127.0.0.0/8, ::1 or "localhost") for tests. Otherwise a
// sentence saying why not. Applies to the first address and to every redirect.
QString addressRefusal(const QUrl &url);

// The address of fileName inside folder; a missing trailing slash on the
// folder is supplied. When folder is no usable address, or fileName is no
// plain file name, returns an empty QUrl and sets *error to the reason.
QUrl rateFileUrl(const QString &folder, const QString &fileName, QString *error);

} // namespace coinwise
