/*
 * Chooses a language from the desktop's settings, loads its compiled translations and installs
 * them in the application. The choice is plain string work with no stored state. UseLanguage alone
 * changes the shared `inUse`, which owns the installed translators, and LanguageInUse reads the
 * code back from it.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace havlo {

namespace {

// Where the game's compiled translations lie among its resources.
constexpr char OwnFolder[] = ":/havlo/i18n";

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> game;
    std::vector<std::unique_ptr<QTranslator>> qt; // Qt's words, the last installed asked first
};

Installed inUse;

} // namespace

QString LanguageFor(const QStringList& uiLanguages, const QString& messages)
{
    // The prefix test also catches forms such as "C.UTF-8".
    if (messages.isEmpty() || messages == u"C" || messages == u"POSIX" || messages.startsWith(u"C."))
        return {};
    for (const QString& tag : uiLanguages) {
        // Keeps the bare code in lower case, as Translations spells it: "sv-SE" and "sv_SE" both
        // give "sv".
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // English ends the search, while an unknown language is passed over: "en-US, da" gives "",
        // but "de, sv" gives "sv".
        if (language == u"en")
            return {};
        if (language == u"no" || language == u"nn")
            return QStringLiteral("nb");
        if (std::ranges::any_of(Translations, [&](const char* code) { return language == QLatin1String(code); }))
            return language;
    }
    return {};
}

QString DesktopLanguage()
{
    QString messages;
    // A variable set to nothing counts as unset, so the next one is asked.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages = qEnvironmentVariable(variable); !messages.isEmpty())
            break;
    return LanguageFor(QLocale::system().uiLanguages(), messages);
}

std::unique_ptr<QTranslator> GameTranslation(const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral("havlo_") + language, QLatin1String(OwnFolder)))
        return nullptr;
    return translation;
}

QString Translated(const QTranslator* words, const char* context, const char* text)
{
    // QTranslator gives an empty string for a text it lacks.
    const QString translated = words ? words->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

bool UseLanguage(const QString& language)
{
    // The application holds bare pointers, so the translators are taken out before the assignment
    // below destroys them.
    for (const auto& translator : inUse.qt)
        QCoreApplication::removeTranslator(translator.get());
    if (inUse.game)
        QCoreApplication::removeTranslator(inUse.game.get());
    inUse = {};
    auto game = GameTranslation(language);
    if (!game)
        return language.isEmpty();
    // Qt's translation of Qt's words, then the game's own of them, asked first where it has one.
    std::vector<std::unique_ptr<QTranslator>> qt;
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString::fromLatin1(OwnFolder)}) {
        auto words = std::make_unique<QTranslator>();
        // A folder without Qt's words for this language is skipped and does not make the call
        // fail.
        if (words->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(words.get());
            qt.push_back(std::move(words));
        }
    }
    QCoreApplication::installTranslator(game.get());
    // Moving the pointers leaves the translators where they are, so those the application holds
    // stay valid.
    inUse = {.language = language, .game = std::move(game), .qt = std::move(qt)};
    return true;
}

QString LanguageInUse() { return inUse.language; }

QString InLanguage(const QString& picture, const QString& language)
{
    if (language.isEmpty())
        return picture;
    // Splits at the last dot, so earlier ones stay in the name: "a.b.png" becomes "a.b_da.png".
    const int dot = picture.lastIndexOf(u'.');
    return picture.left(dot) + u'_' + language + picture.mid(dot);
}

} // namespace havlo
