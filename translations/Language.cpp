#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace havlo {

namespace {

// Where the game's compiled translations lie among its resources.
constexpr char OwnFolder[] = ":/havlo/i18n";

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed& InUse()
{
    static Installed installed;
    return installed;
}

} // namespace

QString LanguageFor(const QStringList& uiLanguages, const QString& messages)
{
    if (messages.isEmpty() || messages == u"C" || messages == u"POSIX" || messages.startsWith(u"C."))
        return {};
    for (const QString& tag : uiLanguages) {
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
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
    const QString translated = words ? words->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

bool UseLanguage(const QString& language)
{
    Installed& installed = InUse();
    for (auto* translator : {installed.game.get(), installed.qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    installed = {};
    auto game = GameTranslation(language);
    if (!game)
        return language.isEmpty();
    // Debian's Qt has no Bokmål, Icelandic or Swedish; for them the game carries the Qt words it shows.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !qt->load(QStringLiteral("qtbase_") + language, QLatin1String(OwnFolder)))
        qt.reset();
    if (qt)
        QCoreApplication::installTranslator(qt.get());
    QCoreApplication::installTranslator(game.get());
    installed = {.language = language, .game = std::move(game), .qt = std::move(qt)};
    return true;
}

QString LanguageInUse() { return InUse().language; }

QString InLanguage(const QString& picture, const QString& language)
{
    if (language.isEmpty())
        return picture;
    const int dot = picture.lastIndexOf(u'.');
    return picture.left(dot) + u'_' + language + picture.mid(dot);
}

} // namespace havlo
