#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QTranslator;

namespace havlo {

// The languages the game speaks besides English, the language its texts are
// written in: each has its translation havlo_<code>.ts beside this file.
inline constexpr std::array<const char*, 4> Translations{"da", "nb", "is", "sv"};

// The context of the texts in the windows' tables (QT_TRANSLATE_NOOP("Windows",
// ...)); the code's own texts take their class's, through tr().
inline constexpr char WindowWords[] = "Windows";

// The language to speak for a desktop's languages in its order of preference
// (`uiLanguages`: QLocale::uiLanguages(), which reads LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG) and the locale of its messages (`messages`:
// LC_ALL, else LC_MESSAGES, else LANG): the first the game speaks, English
// among them, "" for English. As gettext does, a messages locale of C or
// POSIX (C.UTF-8 too), or none, means English whatever LANGUAGE says. Plain
// Norwegian ("no") and Nynorsk ("nn") are read as Bokmål, which a Nynorsk
// reader reads far more easily than English.
QString LanguageFor(const QStringList& uiLanguages, const QString& messages);

// The language LanguageFor gives for this process's environment.
QString DesktopLanguage();

// Speaks `language` ("" for English) from now on, in the windows made after
// this call: the game's translation and Qt's own words (the message box's
// button, a text box's menu) are installed in place of an earlier language's.
// Of Qt's words, the game's own are taken where it carries them, Qt's
// translation's for the rest.
// For English nothing is loaded. Returns false, and speaks English, where the
// language's translation is missing.
bool UseLanguage(const QString& language);

// The language spoken now, "" for English.
QString LanguageInUse();

// The game's translation for `language`, for use before the application
// exists (the line told when no display opens); null for English.
std::unique_ptr<QTranslator> GameTranslation(const QString& language);

// `text` of `context` in the language of `words`, a translation from
// GameTranslation; as written where `words` is null (English) or lacks it.
QString Translated(const QTranslator* words, const char* context, const char* text);

// The language's form of a picture file: "map.png" becomes "map_da.png" in
// Danish; the name itself in English.
QString InLanguage(const QString& picture, const QString& language);

} // namespace havlo
