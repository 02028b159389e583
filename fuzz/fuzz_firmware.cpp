// A firmware file the user picked: the HEX text of an image form, or a ".pmf" image. The first
// byte picks the form (its value modulo 5) and the kind of file (bit 3: an image); the rest is the
// file. An image built from HEX text has its form's size and (a share of the inputs, as checking
// costs as much as building) valid check words. An image file is checked and read as the form's
// whole image: the input is its end, where the versions and check words lie, after bytes 0xFF.
#include "fuzz/fuzztarget.h"
#include "loggers/files/cfirmwareimage.h"

namespace {

using Layout = CFirmwareImage::Layout;

struct Input
{
    Layout layout;
    bool imageFile;
    QByteArray file;
};

Input Split(const QByteArray& input)
{
    static const Layout layouts[] = { Layout::Small, Layout::LcdRiSmall, Layout::Large, Layout::RiLarge,
                                      Layout::Tuvo };
    const quint8 choice = quint8(input.at(0));
    // The file as it is, without the byte before it: its end is the end of the input.
    return { layouts[choice % 5], bool(choice & 8), QByteArray::fromRawData(input.constData() + 1, input.size() - 1) };
}

// An image file of the form's size that ends with the file's bytes (its last bytes when the file
// is longer). One buffer for every run, as a program reading file after file keeps one.
const QByteArray& WholeImage(Layout layout, const QByteArray& file)
{
    static QByteArray image;
    const qsizetype size = CFirmwareImage::Size(layout);
    image.fill(char(0xFF), size);
    const qsizetype n = qMin(size, file.size());
    std::copy(file.cend() - n, file.cend(), image.end() - n);
    return image;
}

template <bool checked>
void Read(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const Input in = Split(input);
    QString error;
    if (in.imageFile) {
        const QByteArray& image = WholeImage(in.layout, in.file);
        CFirmwareImage::Check(in.layout, image, &error);
        CFirmwareImage::Info(in.layout, image);
        return;
    }
    // One buffer for the images of every run, as a program converting file after file keeps it.
    static QByteArray image;
    if (CFirmwareImage::FromHex(in.layout, in.file, &image, &error)) {
        if (checked && image.size() != CFirmwareImage::Size(in.layout))
            Fuzz::Fail("an image built from HEX text without the form's size");
        if (checked && Fuzz::Sampled(input, 8) && !CFirmwareImage::Check(in.layout, image))
            Fuzz::Fail("an image built from HEX text with wrong check words");
        CFirmwareImage::Info(in.layout, image);
    }
}

} // namespace

PEMTO_FUZZ_TARGET(firmware, nullptr, &Read<true>, &Read<false>,
                  { ParseReach::Reader::FirmwareHex, ParseReach::Reader::FirmwareImage },
                  Fuzz::InputFor(CFirmwareImage::kMaxHexFileSize))
