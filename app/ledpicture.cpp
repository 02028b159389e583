/*
 * Paints a five-lamp level display from a state byte, as a row or a column. Leds picks one lamp
 * per position, and both painters then place the matching images on a transparent canvas.
 */
#include "app/ledpicture.h"

#include <QPainter>

namespace {
enum Led { Blue, Green, Red, Off };

const QImage& LedImage(Led led)
{
    // Loaded once, on the first call; the order must match the Led enum, which is the index.
    static const QImage images[] = {
        QImage(QStringLiteral(":/Pictures/LedBlue.png")), QImage(QStringLiteral(":/Pictures/LedGreen.png")),
        QImage(QStringLiteral(":/Pictures/LedRed.png")), QImage(QStringLiteral(":/Pictures/LedOff.png")),
    };
    return images[led];
}

// The LEDs in order LL, L, OK, H, HH.
void Leds(quint8 state, bool allOff, Led (&leds)[5])
{
    leds[0] = (state & 0x08) ? Blue : Off;
    leds[1] = (state & 0x04) ? Blue : Off;
    // Green needs all four low bits clear; allOff darkens only green, so a set bit still lights
    // its lamp.
    leds[2] = (state & 0x0F) == 0 && !allOff ? Green : Off;
    leds[3] = (state & 0x02) ? Red : Off;
    leds[4] = (state & 0x01) ? Red : Off;
}
} // namespace

QImage LedPicture::Horizontal(quint8 state)
{
    QImage picture(750, 150, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    Led leds[5];
    Leds(state, false, leds);
    QPainter painter(&picture);
    const int w = LedImage(leds[0]).width();
    for (int i = 0; i < 5; ++i)
        painter.drawImage(i * w, 0, LedImage(leds[i]));
    return picture;
}

QImage LedPicture::Vertical(quint8 state, bool allOff)
{
    QImage picture(150, 750, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    Led leds[5];
    Leds(state, allOff, leds);
    QPainter painter(&picture);
    const int h = LedImage(leds[0]).height();
    // Drawn in reverse, so HH (leds[4]) is at the top and LL at the bottom.
    for (int i = 0; i < 5; ++i)
        painter.drawImage(0, i * h, LedImage(leds[4 - i]));
    return picture;
}
