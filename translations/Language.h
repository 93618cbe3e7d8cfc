#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QTranslator;

namespace havlo {

// The languages the game speaks besides English, each in havlo_<code>.ts beside this file.
inline constexpr std::array<const char*, 4> Translations{"da", "nb", "is", "sv"};

// The context of the texts in the windows' tables; the code's own take their class's.
inline constexpr char WindowWords[] = "Windows";

// The first language the game speaks ("" for English) of a desktop's
// `uiLanguages` (QLocale::uiLanguages()), given its messages locale (LC_ALL,
// else LC_MESSAGES, else LANG): as with gettext, C, POSIX or none means English
// whatever LANGUAGE says. "no" and Nynorsk are read as Bokmål, which a Nynorsk
// reader reads far more easily than English.
QString LanguageFor(const QStringList& uiLanguages, const QString& messages);

// The language LanguageFor gives for this process's environment.
QString DesktopLanguage();

// Speaks `language` ("" for English, which loads nothing) in the windows made
// from now on: the game's words and Qt's own (the game's own of those where it
// carries them) in place of an earlier language's. False, and English, where
// the language's translation is missing.
bool UseLanguage(const QString& language);

// The language spoken now, "" for English.
QString LanguageInUse();

// The game's translation for `language`, also before the application exists; null for English.
std::unique_ptr<QTranslator> GameTranslation(const QString& language);

// `text` of `context` in `words` (from GameTranslation); as written where it has none.
QString Translated(const QTranslator* words, const char* context, const char* text);

// The language's form of a picture file: "map_da.png" for "map.png" in Danish, itself in English.
QString InLanguage(const QString& picture, const QString& language);

} // namespace havlo
