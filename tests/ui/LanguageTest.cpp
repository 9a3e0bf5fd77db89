#include "ui/Language.h"
#include "FormFixture.h"
#include "QtPrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTextEdit>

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
TEST(Language, EveryTextIsTranslated) {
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

// The window in each language: its pages and boxes speak it, and nothing sent to the classroom
// changes with it.
class WindowLanguageTest : public CommLinkTest {
protected:
    void TearDown() override {
        for (const auto& translator : installed)
            QCoreApplication::removeTranslator(translator.get());
        installed.clear();
        CommLinkTest::TearDown();
    }
    // A fresh window made after the language's translators are installed, as the program makes
    // it at start.
    void StartIn(const QString& language) {
        installed = LoadTranslations(language);
        for (const auto& translator : installed)
            QCoreApplication::installTranslator(translator.get());
        form.reset();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
        ConnectCommServer(server);
    }
    std::vector<std::unique_ptr<QTranslator>> installed;
};

TEST_F(WindowLanguageTest, EveryLanguageTranslatesThePagesAndBoxesButNotTheWire) {
    QByteArray englishBytes;
    for (const QString& language : QStringList{QString()} + AvailableTranslations()) {
        SCOPED_TRACE(language.toStdString());
        StartIn(language);
        QStringList captions;
        for (int page = 0; page < form->PageControl_Main->count(); ++page)
            captions << form->PageControl_Main->tabText(page);
        if (language.isEmpty()) {
            EXPECT_EQ(captions,
                      QStringList({"Chatting Room", "Classroom", "Manage Face Image", "Web Browser",
                                   "Push Permission", "Meeting Information", "Skype"}));
        } else {
            // Every page but the messenger's, whose name is a product's, reads in the language.
            for (int page = 0; page + 1 < captions.size(); ++page)
                EXPECT_NE(
                    captions[page],
                    QStringList({"Chatting Room", "Classroom", "Manage Face Image", "Web Browser",
                                 "Push Permission", "Meeting Information"})[page]);
        }
        // A box: the empty message.
        dialogs->boxes.clear();
        form->Action_SendMsg->trigger();
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].text,
                  QCoreApplication::translate("ChatController", "Can not Send Empty message!"));
        EXPECT_EQ(language.isEmpty(), dialogs->boxes[0].text == "Can not Send Empty message!");

        // The same message goes out as the same bytes, whatever the language.
        const qsizetype seen = server.Received().size();
        form->Memo_SendMsg->setPlainText(QStringLiteral("Caf\u00e95\u20ac"));
        form->Action_SendMsg->trigger();
        const QByteArray sent = server.WaitForBytes(seen + 28).mid(seen);
        if (language.isEmpty())
            englishBytes = sent;
        EXPECT_EQ(sent, englishBytes);
        EXPECT_EQ(sent, Framed("2$$$128$$$0$$$Caf\xE9"
                               "5\x80"));
        for (const auto& translator : installed)
            QCoreApplication::removeTranslator(translator.get());
        installed.clear();
    }
}
