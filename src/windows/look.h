// SPDX-License-Identifier: GPL-3.0-or-later
// What the three windows share: the design's fonts and colours, centring,
// and the application's icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>

#include <string_view>

class QMessageBox;
class QWidget;

namespace coinwise::look {

inline const QColor kLightYellow(255, 255, 192);
inline const QColor kLightGreen(192, 255, 192);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);

// The design's dialog font, with the nearest fonts a Linux desktop has.
QFont sansSerif(qreal pointSize, bool bold = false);
QFont arial(qreal pointSize, bool bold = false);

// The largest size, from pointSize down to smallestPointSize in half
// points, at which the text fits the width.
QFont fitted(QFont font, const QString &text, int width, qreal smallestPointSize);

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// Centres the window, frame included, on its screen, at its first opening
// as at every later one.
void centre(QWidget *window);

// A currency's 32 x 32 picture: its country's flag, the euro sign for the
// euro, an empty picture for a currency of no known country.
QPixmap currencyPicture(std::string_view code);

// Names the message box's icon for screen readers: Qt leaves it nameless.
void nameIcon(QMessageBox &box);

// The Euro picture, for every window of the program.
void setApplicationIcon();

} // namespace coinwise::look
