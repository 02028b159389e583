#pragma once

#include <QtEndian>
#include <QtGlobal>

// Where the logger's firmware writes each value into its own PDF: for every field a 16-bit
// byte offset into the PDF file and an 8-bit length in characters, little-endian like the rest
// of the header. The standard record has 202 bytes. Tuvo's has 198: the sensor serial takes the
// trip number's place, there are no trips-remaining fields, and the 8-bit part starts two bytes
// earlier. The p1Lcd header holds only the first 201 bytes (its last byte, reserved, lies
// outside the header block).
//
// The view points into a header block's bytes (Pdf(), Pdf2()) or into a copy of them; take it
// from the block and do not keep it past the block. A field that the layout or the region lacks
// reads 0 and is never written.
class PdfFieldRecord
{
public:
    enum class Layout { Standard, Tuvo };

    static constexpr int kStandardSize = 202;
    static constexpr int kTuvoSize = 198;

    // Stored as the position of a field the template does not hold (its own length is then 0),
    // so the firmware never writes into the file at a made-up place. Positions of fields that
    // exist are therefore at most kMaxPosition.
    static constexpr quint16 kNotFound = 0xFFFF;
    static constexpr int kMaxPosition = 0xFFFE;
    static constexpr int kMaxLength = 0xFF;

    // 16-bit fields: the same relative offsets in both layouts.
    static constexpr int kGraphStartPos = 0;
    static constexpr int kGraphEndPos = 2;
    static constexpr int kGraphX = 4;
    static constexpr int kGraphY = 6;            // signed: y of the first point minus the height
    static constexpr int kGraphHeight = 8;
    static constexpr int kAlarmLineHHPos = 10;   // then H, L, LL at 12, 14, 16
    static constexpr int kAlarmLineHPos = 12;
    static constexpr int kAlarmLineLPos = 14;
    static constexpr int kAlarmLineLLPos = 16;
    static constexpr int kTotalRecordsPos = 18;
    static constexpr int kBatteryPos = 20;
    static constexpr int kStartedByPos = 22;
    static constexpr int kStoppedByPos = 24;
    static constexpr int kLimitEHPos = 26;
    static constexpr int kLimitHPos = 28;
    static constexpr int kLimitLPos = 30;
    static constexpr int kLimitELPos = 32;
    static constexpr int kMaximumPos = 34;
    static constexpr int kMinimumPos = 36;
    static constexpr int kAveragePos = 38;
    static constexpr int kMktPos = 40;
    static constexpr int kBookmarksPos = 42;
    static constexpr int kTripDurationPos = 44;
    static constexpr int kTimeInSpecPos = 46;
    static constexpr int kStartedTimePos = 48;
    static constexpr int kStoppedTimePos = 50;
    static constexpr int kMemoryUsedPos = 52;
    static constexpr int kDateTickPos = 54;      // 13 words, "GD0" to "GDC"
    static constexpr int kTimeTickPos = 80;      // 13 words, "GT0" to "GTC"
    static constexpr int kAxisLabelPos = 106;    // 13 words, "GY0" to "GYC"
    static constexpr int kTickCount = 13;
    static constexpr int kHistogramPos = 132;
    static constexpr int kHistogramWidth = 134;
    static constexpr int kHMaxPos = 136;
    static constexpr int kHRangePos = 138;
    static constexpr int kMarkerPos = 140;
    static constexpr int kLedEHFillPos = 142;
    static constexpr int kLedHFillPos = 144;
    static constexpr int kLedNFillPos = 146;
    static constexpr int kLedLFillPos = 148;
    static constexpr int kLedELFillPos = 150;
    static constexpr int kAlrPos = 152;
    static constexpr int kAlrFillPos = 154;
    static constexpr int kStatusPos = 156;
    static constexpr int kFileCreatedPos = 158;
    static constexpr int kTripNumberPos = 160;
    static constexpr int kSensorSerialPos = 160; // Tuvo
    static constexpr int kTripsRemainingPos = 162; // standard layout only

    // 8-bit fields, at these offsets in the standard layout and kTuvoShift bytes earlier in Tuvo's.
    static constexpr int kAlarmLineHHLen = 164;
    static constexpr int kAlarmLineHLen = 165;
    static constexpr int kAlarmLineLLen = 166;
    static constexpr int kAlarmLineLLLen = 167;
    static constexpr int kTotalRecordsLen = 168;
    static constexpr int kBatteryLen = 169;
    static constexpr int kStartedByLen = 170;
    static constexpr int kStoppedByLen = 171;
    static constexpr int kLimitEHLen = 172;
    static constexpr int kLimitHLen = 173;
    static constexpr int kLimitLLen = 174;
    static constexpr int kLimitELLen = 175;
    static constexpr int kMaximumLen = 176;
    static constexpr int kMinimumLen = 177;
    static constexpr int kAverageLen = 178;
    static constexpr int kMktLen = 179;
    static constexpr int kBookmarksLen = 180;
    static constexpr int kTripDurationLen = 181;
    static constexpr int kTimeInSpecLen = 182;
    static constexpr int kStartedTimeLen = 183;
    static constexpr int kStoppedTimeLen = 184;
    static constexpr int kMemoryUsedLen = 185;
    static constexpr int kDateTickLen = 186;     // one length for the 13 date ticks
    static constexpr int kTimeTickLen = 187;     // likewise for the time ticks
    static constexpr int kAxisLabelLen = 188;    // likewise for the axis labels
    static constexpr int kHistogramBarLen = 189;
    static constexpr int kHMaxLen = 190;
    static constexpr int kHRangeLen = 191;
    static constexpr int kMarkerTextLen = 192;
    static constexpr int kMarkerSize = 193;
    static constexpr int kLedFillLen = 194;      // one length for the five light fills
    static constexpr int kAlrLen = 195;
    static constexpr int kAlrFillLen = 196;
    static constexpr int kStatusLen = 197;
    static constexpr int kFileCreatedLen = 198;
    static constexpr int kTripNumberLen = 199;
    static constexpr int kSensorSerialLen = 199; // Tuvo
    static constexpr int kTripsRemainingLen = 200; // standard layout only
    static constexpr int kReserved = 201;        // never written

    static constexpr int kFirstLength = kAlarmLineHHLen;
    static constexpr int kTuvoShift = 2;

    static_assert(kTripsRemainingPos + 2 == kFirstLength, "16-bit part ends where the lengths start");
    static_assert(kReserved + 1 == kStandardSize, "standard record is 202 bytes");
    static_assert(kSensorSerialLen - kTuvoShift + 1 == kTuvoSize, "Tuvo record is 198 bytes");
    static_assert(kTripNumberPos + 2 == kFirstLength - kTuvoShift, "Tuvo lengths follow its last word");
    static_assert(kAxisLabelPos + 2 * kTickCount == kHistogramPos, "tick arrays are contiguous");

    PdfFieldRecord(quint8* bytes, int size, Layout layout)
        : m_p(bytes)
        , m_size(size)
        , m_layout(layout)
    {
    }

    Layout RecordLayout() const { return m_layout; }

    // Whether the field of that width (2 or 1) exists in this layout and region.
    bool Has(int offset, int width) const { return Place(offset, width) >= 0; }

    quint16 U16(int offset) const
    {
        const int at = Place(offset, 2);
        return at < 0 ? 0 : qFromLittleEndian<quint16>(m_p + at);
    }
    qint16 I16(int offset) const { return qint16(U16(offset)); }
    void SetU16(int offset, quint16 value)
    {
        const int at = Place(offset, 2);
        if (at >= 0)
            qToLittleEndian<quint16>(value, m_p + at);
    }
    quint8 U8(int offset) const
    {
        const int at = Place(offset, 1);
        return at < 0 ? 0 : m_p[at];
    }
    void SetU8(int offset, quint8 value)
    {
        const int at = Place(offset, 1);
        if (at >= 0)
            m_p[at] = value;
    }

private:
    // Byte index of a field in the region, or -1 when the layout or the region lacks it.
    int Place(int offset, int width) const
    {
        if (offset < 0 || offset + width > kStandardSize || offset == kReserved)
            return -1;
        int at = offset;
        if (m_layout == Layout::Tuvo) {
            if (offset == kTripsRemainingPos || offset == kTripsRemainingLen)
                return -1;
            if (offset >= kFirstLength)
                at -= kTuvoShift;
        }
        return at + width <= m_size ? at : -1;
    }

    quint8* m_p;
    int m_size;
    Layout m_layout;
};
