#include "FormFixture.h"
#include "TinyHttpServer.h"
#include "course/LazyBrowser.h"
#include "course/ShellTargets.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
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
    EXPECT_EQ(form->PushedVideo, "rtsp://media.example/v");
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_Classroom);

    shell->opened.clear();
    Say("Tom$$$Reed$$$1$$$http://school.example/q$$$$$$"); // empty audio and video
    Say("Tom$$$Reed$$$1");                                 // no fields at all: an empty main page
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->URLs->currentText(), "");
    EXPECT_EQ(form->PushedMainPage, "");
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
        {"calc.exe", false},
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
