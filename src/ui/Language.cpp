/*
 * Picks the language the program shows itself in and installs its translators. ChooseLanguage
 * trims each wish with LanguageAndTerritory and matches it against the codes that
 * AvailableTranslations finds in the resources. LoadTranslations then loads the program's
 * catalogue and Qt's for the chosen code. UseLanguage joins these steps at start-up and hands the
 * translators to the application object.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Where the build puts the program's translations (translations/CMakeLists.txt), and how their
// files are named.
const QString ProgramFolder = QStringLiteral(":/i18n");
// A file named quorvane_de.qm gives the code "de".
const QString ProgramCatalog = QStringLiteral("quorvane_");

// What of a locale or language name tells the language and territory: "de_DE.UTF-8@euro" ->
// "de_DE". Browsers and some desktops spell it "zh-CN".
QString LanguageAndTerritory(const QString& wish) {
    // Drops everything from the first dot on, then from the first '@' on: "zh-CN.UTF-8" becomes
    // "zh-CN", then "zh_CN".
    QString name = wish.trimmed().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

QString LanguageOf(const QString& name) {
    return name.section(QLatin1Char('_'), 0, 0);
}

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The program's texts are written in English, and the C locale shows them as they are.
bool NamesEnglish(const QString& name) {
    return Same(LanguageOf(name), QStringLiteral("en")) || Same(name, QStringLiteral("C")) ||
           Same(name, QStringLiteral("POSIX"));
}

// There are three passes in order: the exact code, then the bare language ("de_AT" takes "de"),
// then, only when the wish is a bare language, the first code of that language for any territory.
// Case is ignored throughout.
std::optional<QString> Fitting(const QString& name, const QStringList& available) {
    const QString language = LanguageOf(name);
    for (const QString& code : available)
        if (Same(code, name))
            return code;
    for (const QString& code : available)
        if (Same(code, language))
            return code;
    if (name == language)
        for (const QString& code : available)
            if (Same(LanguageOf(code), language))
                return code;
    return std::nullopt;
}

} // namespace

QStringList AvailableTranslations() {
    QStringList codes;
    const QStringList files =
        QDir(ProgramFolder)
            .entryList({ProgramCatalog + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(ProgramCatalog.size()).chopped(3);
    return codes;
}

QString ChooseLanguage(const QString& option, const QString& languageList,
                       const QString& localeName, const QStringList& available) {
    QStringList wishes{option};
    // A given --lang is the only wish. Otherwise the LANGUAGE list is split on colons, with empty
    // entries dropped, and the locale name is tried last.
    if (option.isEmpty())
        wishes = languageList.split(QLatin1Char(':'), Qt::SkipEmptyParts) << localeName;
    for (const QString& wish : wishes) {
        const QString name = LanguageAndTerritory(wish);
        if (name.isEmpty())
            continue;
        // English ends the search even when a later wish has a translation: the list "en:de" shows
        // English.
        if (NamesEnglish(name))
            return {};
        if (const std::optional<QString> code = Fitting(name, available))
            return *code;
    }
    return {};
}

QString DesktopLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return value;
    // When none of the three variables is set, Qt's view of the system locale decides.
    return QLocale::system().name();
}

std::vector<std::unique_ptr<QTranslator>> LoadTranslations(const QString& language) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (language.isEmpty())
        return translators;
    const std::pair<QString, QString> catalogs[] = {
        {ProgramCatalog, ProgramFolder},
        {QStringLiteral("qtbase_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    };
    for (const auto& [catalog, folder] : catalogs) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that fails to load is skipped, so the result may hold one translator or
        // none.
        if (translator->load(catalog + language, folder))
            translators.push_back(std::move(translator));
    }
    return translators;
}

void UseLanguage(const QString& option) {
    const QStringList available = AvailableTranslations();
    const QString language =
        ChooseLanguage(option, qEnvironmentVariable("LANGUAGE"), DesktopLocaleName(), available);
    // A language asked for by name that the program cannot show is worth a word; the desktop's
    // wishes are only wishes.
    if (language.isEmpty() && !option.isEmpty() && !NamesEnglish(LanguageAndTerritory(option)))
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "Language", "There is no translation for \"%1\"; the program "
                                                "shows its English texts. Translations: %2.")
                                    .arg(option, available.join(QStringLiteral(", ")))));
    // release() hands each translator to the application object, so the vector's destruction
    // leaves it alive.
    for (std::unique_ptr<QTranslator>& translator : LoadTranslations(language)) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}
