// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that coinwise-cli's start-up is measured against: an empty
// QCoreApplication, made and gone, with nothing read and nothing printed.
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
