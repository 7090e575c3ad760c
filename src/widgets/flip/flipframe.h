// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace coinwise {

enum class FlipFace { Front, Back };

// Where one frame of the turning icon draws its face, in whole pixels: the
// face is squeezed across to |cos a| of its width about its own middle and
// drawn from the top edge at its full height.
struct FlipFrame {
    FlipFace face = FlipFace::Front;
    int x = 0;
    int width = 0;
    int height = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;

    friend bool operator==(const FlipFrame &, const FlipFrame &) = default;
};

// The front shows while the cosine of the angle is not negative.
FlipFace flipFace(double angleDegrees);

// The frame at the given angle for a face of faceWidth x faceHeight twips.
FlipFrame flipFrame(double angleDegrees, int faceWidthTwips, int faceHeightTwips,
                    double twipsPerPixelX, double twipsPerPixelY);

// The angle of the next frame: 10 degrees on, as a whole number below 360.
double nextFlipAngle(double angleDegrees);

} // namespace coinwise
