#include "ui/Language.h"
#include "FormFixture.h"
#include "QtPrinters.h"
#include "chat/TranscriptFindBar.h"
#include "course/LazyBrowser.h"
#include "report/LessonRecord.h"
#include "report/LessonReport.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Select.h"
#include "widgets/StatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QXmlStreamReader>

#include <unistd.h>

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
        form->Ui.Chat->Action_SendMsg->trigger();
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].text,
                  QCoreApplication::translate("ChatController", "Can not Send Empty message!"));
        EXPECT_EQ(language.isEmpty(), dialogs->boxes[0].text == "Can not Send Empty message!");

        // The same message goes out as the same bytes, whatever the language.
        const qsizetype seen = server.Received().size();
        form->Ui.Chat->Memo_SendMsg->setPlainText(QStringLiteral("Caf\u00e95\u20ac"));
        form->Ui.Chat->Action_SendMsg->trigger();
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

namespace {

// Why a control's text does not show whole, or nothing when it does: a control is at least as
// wide as its own size hint asks for its text (a combo box for its longest item), and a group
// is as wide as its title.
QString CutText(QWidget* widget) {
    const auto tooNarrow = [widget](int wanted, const QString& text) {
        return widget->width() >= wanted ? QString()
                                         : QString("%1 \"%2\": %3 wide, needs %4")
                                               .arg(widget->objectName(), text)
                                               .arg(widget->width())
                                               .arg(wanted);
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const auto* tool = qobject_cast<QToolButton*>(button);
        // A tool button that has a glyph shows only the glyph unless told otherwise.
        const bool glyphOnly =
            tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
        if (button->text().isEmpty() || glyphOnly)
            return {};
        return tooNarrow(button->sizeHint().width(), button->text());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The item shown, with its swatch, as the box's own size hint counts it.
        if (combo->isEditable() || combo->currentText().isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int swatch =
            combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
        const QSize text(combo->fontMetrics().horizontalAdvance(combo->currentText()) + swatch,
                         combo->fontMetrics().height());
        return tooNarrow(
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width(),
            combo->currentText());
    }
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->wordWrap() || label->text().isEmpty()
                   ? QString()
                   : tooNarrow(label->sizeHint().width(), label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return tooNarrow(title.right() + 1, group->title());
    }
    return {};
}

} // namespace

// In every language every caption shows whole on every page: buttons and check boxes, the
// colour box with its longest colour, group titles, the page tabs, the quick poll's button in
// both its states and the status line with a sender's name in it.
TEST_F(WindowLanguageTest, EveryCaptionFitsItsControlInEveryLanguage) {
    for (const QString& language : QStringList{QString()} + AvailableTranslations()) {
        SCOPED_TRACE(language.isEmpty() ? std::string("en") : language.toStdString());
        StartIn(language);
        QStringList cut;
        const auto check = [&](QWidget* area) {
            for (QWidget* widget : area->findChildren<QWidget*>())
                if (widget->isVisibleTo(area->window()))
                    if (const QString why = CutText(widget); !why.isEmpty())
                        cut << why;
        };
        for (int page = 0; page < form->PageControl_Main->count(); ++page) {
            LayOutPage(form->PageControl_Main->widget(page));
            check(form->PageControl_Main->widget(page));
            if (form->PageControl_Main->widget(page) == form->ts_ChatingRoom) {
                // The find bar saying that nothing matches.
                form->Ui.Chat->FindBar_Transcript->Open();
                form->Ui.Chat->FindBar_Transcript->findChild<QLineEdit*>()->setText("zzzq");
                form->grab();
                QStringList shown;
                for (const QLabel* label :
                     form->Ui.Chat->FindBar_Transcript->findChildren<QLabel*>())
                    shown << label->text();
                EXPECT_TRUE(
                    shown.contains(QCoreApplication::translate("TranscriptFindBar", "No matches")));
                check(form->ts_ChatingRoom);
                form->Ui.Chat->FindBar_Transcript->Close();
            }
            if (form->PageControl_Main->widget(page) == form->ts_Classroom) {
                form->Ui.Tally->Button_QuickPoll->click(); // the caption that ends the poll
                form->grab();
                check(form->ts_Classroom);
                form->Ui.Tally->Button_QuickPoll->click();
            }
        }
        // The poll's result stays in the status line, until the next message names its sender.
        check(form->StatusBar);
        Say("Alexandra$$$Kowalczyk$$$2$$$255$$$0$$$Good morning");
        check(form->StatusBar);
        // The login and the course dialogs, laid out as they open.
        TForm_Login login;
        TForm_Select select;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&login, &select}) {
            dialog->grab();
            check(dialog);
        }
        const QTabBar* tabs = form->PageControl_Main->tabBar();
        EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        for (const auto& translator : installed)
            QCoreApplication::removeTranslator(translator.get());
        installed.clear();
    }
}

// The lesson report's attendance table fits the window's browser page in every language: no
// column (the German "Minuten online" first) lies beyond the page's right edge.
TEST_F(WindowLanguageTest, TheReportsAttendanceTableFitsTheBrowserPageInEveryLanguage) {
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QDateTime start(QDate(2026, 12, 14), QTime(9, 0));
    TStudentList roster;
    for (const char* last : {"Kowalczyk", "Brandt"}) {
        TStudent& student = roster.Add();
        student.FirstName = "Alexandra";
        student.LastName = last;
    }
    for (const QString& language : QStringList{QString()} + AvailableTranslations()) {
        SCOPED_TRACE(language.isEmpty() ? std::string("en") : language.toStdString());
        StartIn(language);
        // A lesson in which both came and stayed: every time column holds a time.
        LessonRecord record;
        for (int i = 0; i < roster.Count(); ++i)
            roster.Item(i).Status = 0;
        record.LessonStarted("Biology", "Ann Lee", roster, start);
        for (int i = 0; i < roster.Count(); ++i)
            roster.Item(i).Status = 1;
        record.ClassChanged(roster, start.addSecs(60));

        LayOutPage(form->ts_WebBrowser);
        QWebEngineView view;
        view.resize(form->Ui.Browser->WebBrowser1->size());
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(QString::fromUtf8(LessonReportHtml(record, start.addSecs(3600))));
        ASSERT_TRUE(loaded.wait(60000)) << "the report did not show";
        QVariantList edges;
        view.page()->runJavaScript(
            QStringLiteral("[document.getElementById('attendance-table').getBoundingClientRect()"
                           ".right, document.documentElement.clientWidth]"),
            QWebEngineScript::ApplicationWorld,
            [&edges](const QVariant& value) { edges = value.toList(); });
        for (int waited = 0; edges.isEmpty() && waited < 600; ++waited)
            QTest::qWait(50);
        ASSERT_EQ(edges.size(), 2);
        EXPECT_GT(edges[1].toDouble(), 600); // laid out as wide as the window's browser
        EXPECT_LE(edges[0].toDouble(), edges[1].toDouble());
        for (const auto& translator : installed)
            QCoreApplication::removeTranslator(translator.get());
        installed.clear();
    }
}
