#pragma once

#include <QString>

class QTranslator;

// The interface language chosen before any window exists.
namespace Language {
// Language code of the settings store as the start-up uses it: English (3) on a first run,
// the old numbering of version "1.04.79" mapped to the current one, otherwise as stored.
int ReadLanguageSetting();
// Maps a code written by version "1.04.79" to the current numbering.
int RemapOldCode(int oldCode);
// Resource of the translation for a code; empty for English and unknown codes.
QString ResourceFor(int code);
// Loads the translation for the code into translator; false when there is none or it fails.
bool LoadTranslation(QTranslator& translator, int code);
// Loads the translation for the code and installs it in the application; English (and a code
// without a translation) installs none. True when one was installed.
bool InstallTranslation(QTranslator& translator, int code);
// The locale of a language code ("de", "zh_CN", "vi"); English for an unknown code.
QString LocaleName(int code);
// The name of Qt's own catalogue for a code ("qtbase_de"), which translates the standard
// buttons and dialogs; empty for English and for a language Qt has none for (Vietnamese).
QString QtCatalogueFor(int code);
// Installs Qt's catalogue for the code from Qt's translations folder; true when one was installed.
bool InstallQtTranslation(QTranslator& translator, int code);
// The program's own catalogue of the toolkit's texts for a code (":/Lang/toolkit_vn.qm"): the
// file chooser, standard buttons and editing menus where Qt has no catalogue for the language
// (Vietnamese) or its catalogue lacks them (a folder's type in the chooser). Empty for English and
// unknown codes.
QString ToolkitResourceFor(int code);
// Installs that catalogue after Qt's, so it is asked first; true when one was installed (a
// language whose Qt catalogue lacks nothing has none).
bool InstallToolkitTranslation(QTranslator& translator, int code);
} // namespace Language
