// A firmware file the user picked: the HEX text of an image form, and a ".pmf" image. The first
// byte picks the form, the rest is the file. An image built from HEX text has its form's size
// and valid check words.
#include "fuzz/fuzztarget.h"
#include "loggers/files/cfirmwareimage.h"

namespace {

void Run(const QByteArray& input)
{
    using Layout = CFirmwareImage::Layout;
    static const Layout layouts[] = { Layout::Small, Layout::LcdRiSmall, Layout::Large, Layout::RiLarge,
                                      Layout::Tuvo };
    if (input.isEmpty())
        return;
    const Layout layout = layouts[quint8(input.at(0)) % 5];
    const QByteArray file = input.mid(1);
    // One buffer for the images of every run, as a program converting file after file keeps it.
    static QByteArray image;
    QString error;
    if (CFirmwareImage::FromHex(layout, file, &image, &error)) {
        if (image.size() != CFirmwareImage::Size(layout))
            Fuzz::Fail("an image built from HEX text without the form's size");
        if (!CFirmwareImage::Check(layout, image))
            Fuzz::Fail("an image built from HEX text with wrong check words");
    }
    CFirmwareImage::Info(layout, image);
    CFirmwareImage::Check(layout, file, &error);
    CFirmwareImage::Info(layout, file);
}

} // namespace

PEMTO_FUZZ_TARGET(firmware, nullptr, &Run)
