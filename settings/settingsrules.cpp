/*
 * Holds the rules behind the preferences: packing choices into status bits, describing time zones,
 * and converting languages, activation energies and temperature labels to and from text. The
 * functions keep no changing state; each works from its arguments and returns the new value. The
 * zone description is built on Gmt for the offset and on TerritoryName for the country.
 */
#include "settings/settingsrules.h"

#include "settings/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/uloc.h>

#include <cmath>
#include <cstdlib>

namespace SettingsRules {

namespace {
// The texts belong to the preferences dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CSettings)
};
} // namespace

quint8 WithSubFolderKind(quint8 subFolder, quint8 kind)
{
    return quint8((subFolder & ~SubFolderKindMask) | (kind & SubFolderKindMask));
}

quint16 WithDataSection(quint16 dataStatus, quint16 section, bool checked)
{
    // Works on a copy, so that switching off the last section can be refused by returning the old
    // status.
    const quint16 next = WithBits<quint16>(dataStatus, section, checked);
    if ((next & DataSectionMask) == 0)
        return dataStatus; // one section stays on
    return next;
}

quint16 WithDataColouring(quint16 dataStatus, quint16 colouring)
{
    return quint16((dataStatus & ~DataColourMask) | (colouring & DataColourMask));
}

// Splits the zone's offset into standard hours and quarters, and packs them: quarters in bits 0
// and 1, west in bit 2, daylight in bit 3, hours from bit 4 up. UTC-3:30 without daylight time is
// -12600 s: hours -3, rest -1800, quarters 2, so the code is 3 * 16 + 2 + 4 = 54 and the text
// "-3:30".
GmtInfo Gmt(const QTimeZone& zone, const QDateTime& atUtc)
{
    GmtInfo info;
    const int offset = zone.offsetFromUtc(atUtc);
    int hours = offset / 3600; // toward zero
    // Daylight time counts as one hour and is taken off, so the text shows standard time: 7200 s
    // in summer gives "+1:00 Daylight" and code 16 + 8 = 24.
    info.daylight = zone.hasDaylightTime() && zone.isDaylightTime(atUtc);
    if (info.daylight)
        hours -= 1;
    const int rest = offset - hours * 3600;
    int quarters = (rest >= 3600 && rest <= 4499) ? 0 : rest / 900;
    quarters &= 0x3; // two's complement: -2 (UTC-3:30) gives 2
    const bool west = hours < 0;
    hours = std::abs(hours);
    info.code = hours * 16 + quarters + (info.daylight ? 0x8 : 0) + (west ? 0x4 : 0);
    info.offsetText = QStringLiteral("%1%2:%3")
                          .arg(west ? QLatin1Char('-') : QLatin1Char('+'))
                          .arg(hours)
                          .arg(quarters * 15, 2, 10, QLatin1Char('0'));
    if (info.daylight)
        info.offsetText += QLatin1Char(' ') + Texts::tr("Daylight");
    return info;
}

QString TerritoryName(QLocale::Territory territory, int language)
{
    if (territory == QLocale::AnyTerritory)
        return QString();
    // The platform's locale data names a country in that country's languages only; the Unicode
    // library names it in any language.
    const QByteArray region = "und_" + QLocale::territoryToCode(territory).toLatin1();
    const QByteArray locale = Language::LocaleName(language).toLatin1();
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayCountry(region.constData(), locale.constData(), name, int32_t(std::size(name)), &status);
    // The default warning counts as success in ICU, so it needs its own test; it means that no
    // name was found for the region. A name too long for the buffer is a failure and also falls
    // back to Qt's English name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return QLocale::territoryToString(territory);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin(length, int32_t(std::size(name))));
}

QString ZoneDescription(const QTimeZone& zone, const QDateTime& atUtc, int language)
{
    const GmtInfo gmt = Gmt(zone, atUtc);
    return Texts::tr("Location:")
        + QStringLiteral(" %1 %2 %3 %4")
              .arg(QString::fromUtf8(zone.id()), TerritoryName(zone.territory(), language),
                   QStringLiteral("GMT:%1 ").arg(gmt.offsetText),
                   gmt.daylight ? Texts::tr("Daylight time") : QString());
}

QString ZoneClockText(const QTimeZone& zone, const QDateTime& atUtc)
{
    const QDateTime utc = atUtc.toUTC();
    // The shifted value still counts as UTC, so formatting it adds no second conversion.
    const QDateTime wall = utc.addSecs(zone.offsetFromUtc(utc));
    return Texts::tr("Current Time at specified location: ")
        + wall.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

const QStringList& LanguageNames()
{
    // Each language by its own name, so a reader finds the one they read.
    static const QStringList names = {
        QStringLiteral("中文"),     QStringLiteral("Dansk"),    QStringLiteral("Deutsch"),
        QStringLiteral("English"),  QStringLiteral("Français"), QStringLiteral("Nederlands"),
        QStringLiteral("Italiano"), QStringLiteral("Polski"),   QStringLiteral("Português"),
        QStringLiteral("日本語"),   QStringLiteral("Español"),  QStringLiteral("Tiếng Việt"),
    };
    return names;
}

int LanguageCode(const QString& name)
{
    // The list position is the language code, so the names must keep the order of the tables in
    // Language.
    const int index = int(LanguageNames().indexOf(name));
    return index >= 0 ? index : EnglishLanguage;
}

bool ReadActivationEnergy(const QString& text, double* energy)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" can parse as numbers, hence the finite test. On refusal the caller's value
    // stays untouched.
    if (!ok || !std::isfinite(value) || value <= 0)
        return false;
    *energy = value;
    return true;
}

QString ActivationEnergyText(double energy)
{
    // Six significant digits: 83.14472 becomes "83.1447".
    return QString::number(energy, 'g', 6);
}

QString WithTemperatureUnit(QString label, bool showCelsius)
{
    // Every capital C or F is exchanged, not just the unit, so the label's other words must
    // contain neither.
    if (showCelsius)
        label.replace(QLatin1Char('F'), QLatin1Char('C'));
    else
        label.replace(QLatin1Char('C'), QLatin1Char('F'));
    return label;
}

} // namespace SettingsRules
