#include "presentation/ledpicture.h"

#include <QPainter>

namespace {
enum Led { Blue, Green, Red, Off };

const QImage& LedImage(Led led)
{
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
    leds[2] = (state & 0x0F) == 0 && !allOff ? Green : Off;
    leds[3] = (state & 0x02) ? Red : Off;
    leds[4] = (state & 0x01) ? Red : Off;
}

// The five LEDs in a row (LL first) or in a column (HH on top).
QImage Draw(quint8 state, bool allOff, bool vertical)
{
    QImage picture(vertical ? 150 : 750, vertical ? 750 : 150, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    Led leds[5];
    Leds(state, allOff, leds);
    QPainter painter(&picture);
    // The pitch is the size of the LL picture, as every LED picture has the same size.
    const QImage& first = LedImage(leds[0]);
    for (int i = 0; i < 5; ++i) {
        if (vertical)
            painter.drawImage(0, i * first.height(), LedImage(leds[4 - i]));
        else
            painter.drawImage(i * first.width(), 0, LedImage(leds[i]));
    }
    return picture;
}
} // namespace

QImage LedPicture::Horizontal(quint8 state)
{
    return Draw(state, false, false);
}

QImage LedPicture::Vertical(quint8 state, bool allOff)
{
    return Draw(state, allOff, true);
}
