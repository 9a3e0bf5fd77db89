#include "FormFixture.h"
#include "QtPrinters.h"
#include "TinyHttpServer.h"
#include "course/CourseController.h"
#include "course/LazyBrowser.h"
#include "course/ShellTargets.h"
#include "ui/ClearUrlBus.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

class RecordingShell : public ShellService {
public:
    std::vector<std::pair<QString, int>> opened;
    void OpenWithShell(const QString& target, int showMode) override {
        opened.emplace_back(target, showMode);
    }
};

class CourseTest : public CommLinkTest {
protected:
    void SetUp() override {
        services.shell = shell;
        CommLinkTest::SetUp();
    }
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
};

TEST_F(CourseTest, PushSendsTheBoxesAsTheyStand) {
    form->Edit_Main->clear();
    form->BitBtn_CoursePush->click();
    form->Edit_Main->setText(" http://school.example/unit3 ");
    form->Edit_Video->setText("$$$");
    form->BitBtn_CoursePush->click();
    const QByteArray expected =
        Framed("1$$$$$$$$$$$$0") + Framed("1$$$ http://school.example/unit3 $$$$$$$$$$$$0");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
    EXPECT_EQ(form->Edit_Main->text(), " http://school.example/unit3 ");
    EXPECT_TRUE(shell->opened.empty());

    form->BitBtn_CourseClear->click();
    for (const QLineEdit* box : {form->Edit_Main, form->Edit_Audio, form->Edit_Video})
        EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(CourseTest, PreviewOpensTheTrimmedTextOfItsOwnBox) {
    form->Edit_Main->setText("  http://school.example/home \t");
    form->Edit_Audio->setText("   ");
    form->Edit_Video->setText("/media/lesson.mp4");
    form->BitBtn1->click();
    form->Preview_Audio->click(); // only blanks: nothing
    form->Preview_Video->click();
    form->Action_Preview->setData(QVariant());
    form->Action_Preview->trigger(); // no button, no tag: nothing
    const std::vector<std::pair<QString, int>> expected = {{"http://school.example/home", 5},
                                                           {"/media/lesson.mp4", 5}};
    EXPECT_EQ(shell->opened, expected);
    // The teacher's own preview is never restricted, and never cut short.
    const QString longTarget = "http://school.example/" + QString(300, 'x');
    form->Edit_Main->setText(longTarget);
    form->BitBtn1->click();
    EXPECT_EQ(shell->opened.back().first, longTarget);
}

TEST_F(CourseTest, InboundPushOpensAudioAndVideoAndNavigates) {
    form->PageControl_Main->setCurrentWidget(form->ts_Classroom);
    Say("Tom$$$Reed$$$1$$$http://school.example/p$$$http://media.example/a.mp3$$$rtsp://"
        "media.example/v$$$ignored");
    const std::vector<std::pair<QString, int>> expected = {{"http://media.example/a.mp3", 6},
                                                           {"rtsp://media.example/v", 5}};
    EXPECT_EQ(shell->opened, expected);
    EXPECT_EQ(form->URLs->currentText(), "http://school.example/p");
    EXPECT_EQ(form->Course->PushedVideo, "rtsp://media.example/v");
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_Classroom);

    shell->opened.clear();
    Say("Tom$$$Reed$$$1$$$http://school.example/q$$$$$$"); // empty audio and video
    Say("Tom$$$Reed$$$1");                                 // no fields at all: an empty main page
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->URLs->currentText(), "");
    EXPECT_EQ(form->Course->PushedMainPage, "");
}

TEST_F(CourseTest, PushedTargetsThatCouldRunProgramsAreBlocked) {
    const QString plain = folder.filePath("notes.mp3");
    const QString program = folder.filePath("run.sh");
    const QString launcher = folder.filePath("player.desktop");
    for (const QString& path : {plain, program, launcher}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const std::pair<QString, bool> cases[] = {
        {"http://media.example/a.mp3", true},
        {"HTTPS://media.example/a", true},
        {"ftp://files.example/v.avi", true},
        {"rtsp://media.example/v", true},
        {"mms://media.example/v", true},
        {"mmsh://media.example/v", true},
        {"http://media.example/Lesson 1.mp3", true},
        {"mms://media.example/unit 3.wmv", true},
        {"http://media.example/a%zz<b>", true},
        {"http://bad host/a", false},
        {"smb://host/share/a b.exe", false},
        {plain, true},
        {QUrl::fromLocalFile(plain).toString(), true},
        {program, false},
        {QUrl::fromLocalFile(program).toString(), false},
        {launcher, false},
        {"/bin/sh", false},
        {"javascript:alert(1)", false},
        {"smb://host/share/x.exe", false},
        {"xterm", false},
        {"  ", false},
        {folder.path(), false},
        {folder.filePath("missing.mp3"), false},
        {"http://", false},
    };
    for (const auto& [target, safe] : cases)
        EXPECT_EQ(IsSafePushedTarget(target), safe) << target.toStdString();

    Say("Mia$$$Stone$$$1$$$$$$/bin/sh$$$" + program.toLatin1());
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->StatusText(2), "Blocked: " + program);

    // An address with a blank goes to the shell exactly as it came.
    Say("Mia$$$Stone$$$1$$$$$$http://media.example/Lesson 1.mp3$$$");
    const std::vector<std::pair<QString, int>> opened = {{"http://media.example/Lesson 1.mp3", 6}};
    EXPECT_EQ(shell->opened, opened);
}

TEST_F(CourseTest, AnAddressWithoutASchemeIsAWebAddressUnlessSuchAFileExists) {
    using Kind = CourseAddress::Kind;
    const QDir here(folder.path());
    for (const char* name : {"unit3.html", "www.school.example"}) {
        QFile file(here.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QString text;
        Kind kind;
        QString target;
    } cases[] = {
        {"www.school.example/unit3.html", Kind::Network, "http://www.school.example/unit3.html"},
        {"school.example", Kind::Network, "http://school.example"},
        {" www.media.example:8080/v.mp4?t=1 ", Kind::Network,
         "http://www.media.example:8080/v.mp4?t=1"},
        {"127.0.0.1:5480/Lesson 1.html", Kind::Network, "http://127.0.0.1:5480/Lesson 1.html"},
        {"unit4.html", Kind::Network, "http://unit4.html"},
        {"calc.exe", Kind::Network, "http://calc.exe"},
        // Files of these names exist in the working folder: they win.
        {"unit3.html", Kind::Local, here.filePath("unit3.html")},
        {"www.school.example", Kind::Local, here.filePath("www.school.example")},
        // Plain words, numbers and paths are no hosts.
        {"lesson", Kind::Local, here.filePath("lesson")},
        {"unit 3.html", Kind::Local, here.filePath("unit 3.html")},
        {"3.14", Kind::Local, here.filePath("3.14")},
        {"v1.2", Kind::Local, here.filePath("v1.2")},
        {"bad_host.example/a", Kind::Local, here.filePath("bad_host.example/a")},
        {"media/lesson.mp4", Kind::Local, here.filePath("media/lesson.mp4")},
        {"../lesson.mp4", Kind::Local, QDir::cleanPath(here.filePath("../lesson.mp4"))},
        {"/media/lesson.mp4", Kind::Local, "/media/lesson.mp4"},
        {"C:\\media\\lesson.mp4", Kind::Local, here.filePath("C:\\media\\lesson.mp4")},
        {"file:///media/lesson.mp4", Kind::Local, "file:///media/lesson.mp4"},
        // A scheme is taken as written.
        {"http://media.example/Lesson 1.mp3", Kind::Network, "http://media.example/Lesson 1.mp3"},
        {"javascript:alert(1)", Kind::Other, "javascript:alert(1)"},
        {" \t", Kind::Blank, ""},
    };
    for (const auto& c : cases) {
        const CourseAddress address = AddressOfText(c.text, folder.path());
        EXPECT_EQ(address.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(address.target, c.target) << c.text.toStdString();
        if (c.kind == Kind::Network) {
            EXPECT_EQ(address.url.host(), QUrl(c.target, QUrl::TolerantMode).host());
        }
    }

    // Preview and push read them alike.
    form->Edit_Main->setText("www.school.example/unit3.html");
    form->BitBtn1->click();
    Say("Tom$$$Reed$$$1$$$$$$www.media.example/a.mp3$$$media.example:8554/v.mp4");
    const std::vector<std::pair<QString, int>> opened = {
        {"http://www.school.example/unit3.html", 5},
        {"http://www.media.example/a.mp3", 6},
        {"http://media.example:8554/v.mp4", 5}};
    EXPECT_EQ(shell->opened, opened);
    EXPECT_EQ(form->StatusText(2), "Last msg by: Tom Reed");
}

TEST_F(CourseTest, PushedMainPagesOpenOnlyAsWebPagesOrDocuments) {
    TinyHttpServer web("<html><head><title>Unit 3: Cells</title></head><body>Cells</body></html>");
    const QString http = "http://127.0.0.1:" + QString::number(web.Port()) + "/unit3.html";
    const QString document = folder.filePath("notes.html");
    const QString program = folder.filePath("run.sh");
    for (const auto& [path, text] : {std::pair{document, "<title>Notes</title>Notes"},
                                     std::pair{program, "#!/bin/sh\necho hello\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Say("Tom$$$Reed$$$1$$$" + http.toUtf8() + "$$$$$$");
    ASSERT_TRUE(form->WebBrowser1->HasView());
    QWebEngineView* view = form->WebBrowser1->View();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_EQ(view->title(), "Unit 3: Cells");

    // What a browser shell sets for pages it did not choose.
    for (const auto attribute : {QWebEngineSettings::JavascriptCanOpenWindows,
                                 QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                 QWebEngineSettings::LocalContentCanAccessFileUrls})
        EXPECT_FALSE(view->settings()->testAttribute(attribute)) << attribute;

    const struct {
        QString page;
        QUrl shown; // empty: blocked
    } cases[] = {
        {"javascript:void(document.title='Script ran')", {}},
        {"JavaScript:void(document.title='Script ran')", {}},
        {"data:text/html,<title>Made up</title>", {}},
        {"view-source:" + http, {}},
        {"chrome://settings", {}},
        {QUrl::fromLocalFile(program).toString(), {}},
        {program, {}},
        {QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(document)},
        {document, QUrl::fromLocalFile(document)},
        {http, QUrl(http)},
        {"127.0.0.1:" + QString::number(web.Port()) + "/unit4.html",
         QUrl("http://127.0.0.1:" + QString::number(web.Port()) + "/unit4.html")},
        // Served no TLS, so it fails; it is tried all the same.
        {"https://127.0.0.1:" + QString::number(web.Port()) + "/",
         QUrl("https://127.0.0.1:" + QString::number(web.Port()) + "/")},
    };
    // The blocked ones first, all of them, then one wait: neither a load nor script in the
    // page shown may follow any of them.
    {
        QSignalSpy started(view, &QWebEngineView::loadStarted);
        QSignalSpy titled(view, &QWebEngineView::titleChanged);
        const QString before = view->title();
        for (const auto& c : cases) {
            if (!c.shown.isEmpty())
                continue;
            SCOPED_TRACE(c.page.toStdString());
            Say("Tom$$$Reed$$$1$$$" + c.page.toUtf8() + "$$$$$$");
            EXPECT_EQ(form->URLs->currentText(), c.page);
            EXPECT_EQ(form->StatusText(2), "Blocked: " + c.page);
        }
        EXPECT_FALSE(titled.wait(500));
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(view->title(), before);
    }
    for (const auto& c : cases) {
        if (c.shown.isEmpty())
            continue;
        SCOPED_TRACE(c.page.toStdString());
        Say("Tom$$$Reed$$$1$$$" + c.page.toUtf8() + "$$$$$$");
        EXPECT_EQ(form->URLs->currentText(), c.page);
        EXPECT_EQ(form->StatusText(2), "Last msg by: Tom Reed");
        ASSERT_TRUE(loaded.wait(30000));
        EXPECT_EQ(view->url(), c.shown);
    }

    // The address box and the bus's ClearUrl reach the browser through the same check.
    form->URLs->setEditText("javascript:void(document.title='Script ran')");
    form->NavigateToUrlBox();
    EXPECT_EQ(form->StatusText(2), "Blocked: javascript:void(document.title='Script ran')");
    auto* bus = form->findChild<ClearUrlBusObject*>();
    ASSERT_NE(bus, nullptr);
    bus->ClearUrl();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
    EXPECT_NE(view->title(), "Script ran");
}

TEST_F(CourseTest, PushedPageLoadsInTheEmbeddedBrowser) {
    TinyHttpServer web("<html><head><title>Unit 3: Cells</title></head><body>Cells</body></html>");
    // The browser view is made when something first needs it; its place has the name from the
    // start.
    EXPECT_EQ(form->findChild<QWidget*>("WebBrowser1"), static_cast<QWidget*>(form->WebBrowser1));
    EXPECT_FALSE(form->WebBrowser1->HasView());
    Say("Tom$$$Reed$$$1$$$http://127.0.0.1:" + QByteArray::number(web.Port()) +
        "/unit3.html$$$$$$");
    ASSERT_TRUE(form->WebBrowser1->HasView());
    QWebEngineView* view = form->WebBrowser1->View();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.last().at(0).toBool());
    EXPECT_EQ(view->title(), "Unit 3: Cells");
    EXPECT_GE(web.Requests(), 1);

    // An empty main page sends the browser to a blank page, not to an error page.
    Say("Tom$$$Reed$$$1$$$$$$$$$");
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
    EXPECT_EQ(form->WebBrowser1->View(), view);
}

TEST_F(CourseTest, TheBrowserViewIsMadeWhenItsPageFirstShows) {
    // Showing the window runs the login, cancelled here.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    form->show();
    EXPECT_FALSE(form->WebBrowser1->HasView());
    form->PageControl_Main->setCurrentWidget(form->ts_WebBrowser);
    ASSERT_TRUE(form->WebBrowser1->HasView());
    QWebEngineView* view = form->WebBrowser1->View();
    EXPECT_EQ(view->accessibleName(), "Web Browser");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(form->WebBrowser1->focusProxy(), view);
}

TEST_F(CourseTest, OnlyThePushPermissionPageRefreshesOnComingToTheFront) {
    TStudent& tom = form->Roster.Add();
    tom.FirstName = "Tom";
    tom.LastName = "Reed";
    tom.Status = 1;
    tom.CanPush = true;
    for (QWidget* page : {form->ts_ChatingRoom, form->ts_Classroom, form->ts_WebBrowser,
                          form->ts_MeetingInfo, form->ts_Skype, form->ts_image})
        form->PageControl_Main->setCurrentWidget(page);
    EXPECT_EQ(form->ListBox_online->count(), 0);
    EXPECT_EQ(form->ListBox_img_online->count(), 0);
    form->PageControl_Main->setCurrentWidget(form->ts_WhiteBoard);
    EXPECT_EQ(form->ListBox_online->count(), 1);
    EXPECT_EQ(form->ListBox_Push->count(), 1);
}

} // namespace
