// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipframe.h"

#include <cmath>

namespace coinwise {

namespace {

// Written with 15 significant digits, a little below pi: at 90 and 270
// degrees the cosine is then a tiny positive and a tiny negative number.
constexpr double kPi = 3.14159265358979;

double cosine(double angleDegrees)
{
    return std::cos(angleDegrees * kPi / 180);
}

// The nearest whole number, an exact half going to the even neighbour.
double nearestEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1;
    return below;
}

int wholePixels(double value)
{
    return static_cast<int>(nearestEven(value));
}

} // namespace

FlipFace flipFace(double angleDegrees)
{
    return cosine(angleDegrees) >= 0 ? FlipFace::Front : FlipFace::Back;
}

FlipFrame flipFrame(double angleDegrees, int faceWidthTwips, int faceHeightTwips,
                    double twipsPerPixelX, double twipsPerPixelY)
{
    const double squeezed = std::abs(cosine(angleDegrees) * faceWidthTwips);
    FlipFrame frame;
    frame.face = flipFace(angleDegrees);
    frame.x = wholePixels((faceWidthTwips - squeezed) / (2 * twipsPerPixelX));
    frame.width = wholePixels(squeezed / twipsPerPixelX);
    frame.height = wholePixels(faceHeightTwips / twipsPerPixelY);
    frame.sourceWidth = wholePixels(faceWidthTwips / twipsPerPixelX);
    frame.sourceHeight = wholePixels(faceHeightTwips / twipsPerPixelY);
    return frame;
}

double nextFlipAngle(double angleDegrees)
{
    return std::fmod(nearestEven(angleDegrees + 10), 360.0);
}

} // namespace coinwise
