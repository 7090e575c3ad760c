// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window's control by its objectName; a missing one ends the test
// run at once, since every later check would only crash on it.
#pragma once

#include <QString>
#include <QWidget>

template<typename T>
T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}
