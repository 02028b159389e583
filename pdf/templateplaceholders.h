#pragma once

#include <QByteArray>

// The marker texts of the logger PDF templates. A logger writes its values into its template in
// place, byte for byte, so every value it knows only later is a marker whose length is the number
// of bytes it may write there. A value, tick, histogram or alarm-text marker ends in a decimal
// number equal to its own total length (the fill only pads it to that length); an axis label or an
// LED fill has no number, its whole text is the field. Markers are ASCII and never translated.
// Every template writer takes them from here, and the tests check files against the same rule.
namespace TemplatePlaceholders {

// Value placeholders: "xx", fill, total length. Each is a table cell of its own (or ends a box
// title), so it ends the string it is shown in.
inline constexpr char kCount5[] = "xx005";                  // trip number, trips left, records
inline constexpr char kCount3[] = "xx3";                    // active bookmarks
inline constexpr char kBlank12[] = "xx       012";          // battery, time out of specification
inline constexpr char kZero12[] = "xx0000000012";           // statistics values
inline constexpr char kBlank13[] = "xx        013";         // trip duration, time within spec
inline constexpr char kBlank16[] = "xx           016";      // started by, stopped by
inline constexpr char kBlank17[] = "xx            017";     // times, memory used, file created
inline constexpr char kZero17[] = "xx           0017";      // status
inline constexpr char kBlank18[] = "xx             018";

// Graph captions and the LED row's alarm text.
inline constexpr char kHistogramMax[] = "HMax.000011";
inline constexpr char kHistogramRange[] = "HRange......00017";
inline constexpr char kAlarmText[] = "ALR05";

// A graph has 13 time and date ticks and 13 value-axis lines, numbered by one hexadecimal digit
// so that no marker is the beginning of another.
inline constexpr int kTickCount = 13;

constexpr int Length(const char* text)
{
    int n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

// The decimal number at the end of a marker; -1 when it ends in no digit.
constexpr int TrailingNumber(const char* text)
{
    int end = Length(text);
    int begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9')
        --begin;
    if (begin == end)
        return -1;
    int value = 0;
    for (int i = begin; i < end; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

constexpr bool CountsItself(const char* text)
{
    return TrailingNumber(text) == Length(text);
}

static_assert(CountsItself(kCount5) && CountsItself(kCount3) && CountsItself(kBlank12)
                  && CountsItself(kZero12) && CountsItself(kBlank13) && CountsItself(kBlank16)
                  && CountsItself(kBlank17) && CountsItself(kZero17) && CountsItself(kBlank18)
                  && CountsItself(kHistogramMax) && CountsItself(kHistogramRange)
                  && CountsItself(kAlarmText),
              "a marker's number is its own length");

inline char HexDigit(int k)
{
    return "0123456789ABCDEF"[k & 15];
}

// Tick k (0-12) of the time axis, "GT0xx008" .. "GTCxx008", and of the date line, "GD0xx008" ...
inline QByteArray TimeTick(int k)
{
    return QByteArrayLiteral("GT") + HexDigit(k) + QByteArrayLiteral("xx008");
}
inline QByteArray DateTick(int k)
{
    return QByteArrayLiteral("GD") + HexDigit(k) + QByteArrayLiteral("xx008");
}
// Label of value-axis line k (0-12), "GY0" .. "GYC".
inline QByteArray AxisLabel(int k)
{
    return QByteArrayLiteral("GY") + HexDigit(k);
}

// The near-white fills the logger recolours, each written as "0.99 0.99 0.99N rg" and used
// nowhere else on a page: the inner discs of the LEDs EH, H, N, L, EL and the alarm text.
struct Fill
{
    float red;
    float green;
    float blue;
};
enum LedFill { FillEH, FillH, FillN, FillL, FillEL, FillAlarmText, FillCount };
inline constexpr Fill kLedFills[FillCount] = {
    { 0.99f, 0.99f, 0.991f }, { 0.99f, 0.99f, 0.992f }, { 0.99f, 0.99f, 0.993f },
    { 0.99f, 0.99f, 0.994f }, { 0.99f, 0.99f, 0.995f }, { 0.99f, 0.99f, 0.996f },
};
// The fill operator as it stands in the file.
inline QByteArray FillOperator(LedFill fill)
{
    return QByteArrayLiteral("0.99 0.99 0.99") + char('1' + int(fill)) + QByteArrayLiteral(" rg");
}

} // namespace TemplatePlaceholders
