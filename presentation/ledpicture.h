#pragma once

#include <QImage>

// The five alarm LEDs of a channel from its alarm-state byte (bit 0 HH, 1 H, 2 L, 3 LL reached):
// blue for the low levels, green when none was reached, red for the high levels. Drawn from the
// pictures ":/Pictures/LedBlue.png", "LedGreen.png", "LedRed.png" and "LedOff.png".
class LedPicture
{
public:
    // 750 x 150, side by side from the left: LL, L, OK, H, HH.
    static QImage Horizontal(quint8 state);
    // 150 x 750, stacked from the top: HH, H, OK, L, LL. With allOff the green LED is off too,
    // for a channel that has no state.
    static QImage Vertical(quint8 state, bool allOff);
};
