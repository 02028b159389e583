/*
 * Turns a numeric language code into locale and catalogue names, and loads and installs the
 * matching translators. The code comes from the settings store, and the other functions use it,
 * directly or through a helper, as an index into fixed tables. Each install function first asks
 * for a catalogue name and stops when that is empty, so English installs nothing. The application
 * does not own an installed translator, so the caller must keep it alive.
 */
#include "settings/language.h"

#include "settings/cfile.h"
#include "platform/settingsformat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Language {

int RemapOldCode(int oldCode)
{
    // Indexed by the old code: 0 becomes 3 (English) and 9 becomes 0 (Chinese). A code outside the
    // table is returned unchanged.
    static const int map[] = { 3, 4, 5, 6, 1, 2, 7, 8, 9, 0 };
    if (oldCode >= 0 && oldCode < int(std::size(map)))
        return map[oldCode];
    return oldCode;
}

int ReadLanguageSetting()
{
    SettingsFormat::Values all;
    SettingsFormat::ReadFile(CFile::SettingsStorePath(), &all);
    const SettingsFormat::Values store = SettingsFormat::Group(all, QStringLiteral("Settings"));
    const int code = store.value(QStringLiteral("language"), 0).toInt();
    const QString version = store.value(QStringLiteral("appVersion")).toString();
    // Only this version's codes are remapped; doing it to a current code would select another
    // language.
    if (version == QLatin1String("1.04.79"))
        return RemapOldCode(code);
    // Without a stored version the language value is ignored, even if one is present.
    if (version.isEmpty())
        return 3;
    return code;
}

namespace {

// The suffix of a language's catalogues; null for English and unknown codes.
const char* SuffixOf(int code)
{
    // The position is the language code, so the order must agree with the locale table in
    // LocaleName.
    static const char* const suffixes[] = { "cn", "dk", "de", nullptr, "fr", "nl",
                                            "it", "pl", "pt", "jp", "es", "vn" };
    return code < 0 || code >= int(std::size(suffixes)) ? nullptr : suffixes[code];
}

} // namespace

QString ResourceFor(int code)
{
    const char* suffix = SuffixOf(code);
    return suffix ? QStringLiteral(":/Lang/PemtoManager_%1.qm").arg(QLatin1String(suffix)) : QString();
}

bool LoadTranslation(QTranslator& translator, int code)
{
    const QString resource = ResourceFor(code);
    return !resource.isEmpty() && translator.load(resource);
}

bool InstallTranslation(QTranslator& translator, int code)
{
    return LoadTranslation(translator, code) && QCoreApplication::installTranslator(&translator);
}

QString LocaleName(int code)
{
    static const char* const locales[] = { "zh_CN", "da", "de", "en", "fr", "nl",
                                           "it", "pl", "pt", "ja", "es", "vi" };
    if (code < 0 || code >= int(std::size(locales)))
        return QStringLiteral("en");
    return QLatin1String(locales[code]);
}

QString QtCatalogueFor(int code)
{
    // English needs none and Qt has no Vietnamese; it has Brazilian Portuguese only, close
    // enough for its buttons and dialogs.
    const QString locale = LocaleName(code);
    // An unknown code ends here too, since LocaleName answers "en" for it.
    if (locale == QLatin1String("en") || locale == QLatin1String("vi"))
        return {};
    return QStringLiteral("qtbase_%1").arg(locale == QLatin1String("pt") ? QStringLiteral("pt_BR") : locale);
}

QString ToolkitResourceFor(int code)
{
    const char* suffix = SuffixOf(code);
    return suffix ? QStringLiteral(":/Lang/toolkit_%1.qm").arg(QLatin1String(suffix)) : QString();
}

bool InstallQtTranslation(QTranslator& translator, int code)
{
    const QString catalogue = QtCatalogueFor(code);
    return !catalogue.isEmpty() && translator.load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&translator);
}

bool InstallToolkitTranslation(QTranslator& translator, int code)
{
    const QString resource = ToolkitResourceFor(code);
    return !resource.isEmpty() && translator.load(resource)
        && QCoreApplication::installTranslator(&translator);
}

} // namespace Language
