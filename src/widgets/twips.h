// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtMath>

namespace coinwise {

// Layout sizes are given in twips; 15 twips make one device-independent
// pixel, so Qt's own high-DPI scaling does the rest.
inline constexpr int kTwipsPerPixel = 15;

inline int pixels(int twips)
{
    return qRound(double(twips) / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace coinwise
