#include "ui/Language.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The sources' translations/ folder, two folders above this file.
QDir TranslationsFolder() {
    return QDir(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../translations");
}

QStringList TsFiles() {
    return TranslationsFolder().entryList({"quorvane_*.ts"}, QDir::Files, QDir::Name);
}

TEST(Language, TheFirstWishThatHasATranslationOrNamesEnglishDecides) {
    const QStringList available{"de", "es", "fr", "pl", "zh_CN"};
    const struct {
        const char* option;       // --lang
        const char* languageList; // LANGUAGE
        const char* localeName;   // LC_ALL, LC_MESSAGES or LANG
        const char* chosen;       // empty: English
    } cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "", "es_ES@euro", "es"},
        {"", "", "de_AT.UTF-8", "de"},
        {"", "", "pt_BR.UTF-8", ""},
        {"", "", "C.UTF-8", ""},
        {"", "", "", ""},
        {"", "sv:fr:de", "de_DE.UTF-8", "fr"},
        {"", "sv:pt", "pl_PL.UTF-8", "pl"},
        {"", "en_GB:de", "de_DE.UTF-8", ""},
        {"", "zh", "", "zh_CN"},
        {"", "zh_TW", "", ""},
        {"de", "fr", "es_ES.UTF-8", "de"},
        {"zh-CN", "", "de_DE.UTF-8", "zh_CN"},
        {"en", "fr", "de_DE.UTF-8", ""},
        {"pt_BR", "fr", "de_DE.UTF-8", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.option, c.languageList, c.localeName, available),
                  QString(c.chosen))
            << "--lang " << c.option << ", LANGUAGE " << c.languageList << ", locale "
            << c.localeName;
}

// Each .ts file of the sources is built into the program and loads, together with Qt's own
// translation for the standard buttons.
TEST(Language, EveryTranslationIsInTheProgramWithQtsOwn) {
    QStringList codes;
    for (const QString& file : TsFiles())
        codes << file.mid(QString("quorvane_").size()).chopped(3);
    ASSERT_FALSE(codes.isEmpty()) << TranslationsFolder().path().toStdString();
    EXPECT_EQ(AvailableTranslations(), codes);
    for (const QString& code : codes) {
        const std::vector<std::unique_ptr<QTranslator>> translators = LoadTranslations(code);
        ASSERT_EQ(translators.size(), 2u) << code.toStdString();
        EXPECT_EQ(translators[0]->filePath(), ":/i18n/quorvane_" + code + ".qm");
        EXPECT_FALSE(translators[1]->translate("QPlatformTheme", "&Yes").isEmpty())
            << translators[1]->filePath().toStdString();
    }
    EXPECT_TRUE(LoadTranslations({}).empty());
}

// Fails naming every text some translation still lacks. Enabled once the translators are done.
TEST(Language, DISABLED_EveryTextIsTranslated) {
    const QStringList files = TsFiles();
    ASSERT_FALSE(files.isEmpty());
    QStringList missing;
    for (const QString& name : files) {
        QFile file(TranslationsFolder().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader ts(&file);
        QString context;
        QString source;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (ts.name() == u"name")
                context = ts.readElementText();
            else if (ts.name() == u"source")
                source = ts.readElementText();
            else if (ts.name() == u"translation" && ts.attributes().value("type") == u"unfinished")
                missing << QString("%1 [%2] %3").arg(name, context, source);
        }
        EXPECT_FALSE(ts.hasError()) << name.toStdString() << ": " << ts.errorString().toStdString();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts are not translated yet:\n"
                                   << missing.join('\n').toStdString();
}

} // namespace
