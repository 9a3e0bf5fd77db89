/*
 * Drives the classroom form's course controls over a live comm link, with a shell that only
 * records what it is asked to open. The tests check what the teacher's push sends, what an
 * incoming push opens and what it refuses. An incoming push arrives through Say as "$$$"-separated
 * fields: the sender's first and last name, a third field, then main page, audio and video. Main
 * pages go to the embedded browser, whose view is made only when first needed. Audio and video go
 * to the shell, held back by a tick counter that the fixture owns. Local files pass only inside
 * folders named in the school's configuration.
 */
#include "FormFixture.h"
#include "QtPrinters.h"
#include "TinyHttpServer.h"
#include "browser/WebEngine.h"
#include "course/CourseController.h"
#include "course/LazyBrowser.h"
#include "course/ShellTargets.h"
#include "session/Config.h"
#include "ui/ClearUrlBus.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the shell so that tests compare the exact targets and show modes asked for, and
// nothing is really launched.
class RecordingShell : public ShellService {
public:
    std::vector<std::pair<QString, int>> opened;
    // Appends in call order; tests compare the whole vector, so an extra or reordered open fails
    // them.
    void OpenWithShell(const QString& target, int showMode) override {
        opened.emplace_back(target, showMode);
    }
};

class CourseTest : public CommLinkTest {
protected:
    // The shell and the clock are placed in services before the base SetUp runs.
    void SetUp() override {
        services.shell = shell;
        // Just below the wrap of the 32-bit counter, so that spans across it count right.
        services.ticks = [this] { return now; };
        CommLinkTest::SetUp();
    }

    // Writes the school's configuration beside the program and starts a session as the name
    // server's assignment does, which reads it.
    void StartSessionWith(const QByteArray& config) {
        // ConfigPath is taken from the session the base fixture made, so this helper works only
        // after SetUp.
        QFile file(form->Session->ConfigPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(config);
        file.close();
        // Written and closed first, so the session re-reads the new contents rather than a
        // half-written file.
        form->Session->ResetSessionView();
    }

    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    // 0xFFFFF000 is 4294963200, 4096 ticks short of the wrap; moving it by 10000 lands on 5904, so
    // any span the form measures across that step must still come out as 10000.
    std::uint32_t now = 0xFFFFF000u;
};

// An ASSERT here returns only from this helper, not from the calling test, which then goes on with
// whatever file exists.
void WriteFile(const QString& path, const QByteArray& contents) {
    // Makes the parent folders first, so nested paths such as lessons/notes.mp3 can be written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST_F(CourseTest, PushSendsTheBoxesAsTheyStand) {
    form->Ui.Course->Edit_Main->clear();
    form->Ui.Course->BitBtn_CoursePush->click();
    form->Ui.Course->Edit_Main->setText(" http://school.example/unit3 ");
    form->Ui.Course->Edit_Video->setText("$$$");
    form->Ui.Course->BitBtn_CoursePush->click();
    // Fields are joined by "$$$" without escaping: with an empty audio box and a video box holding
    // "$$$", the second frame reads "1", the main box untrimmed, "", "$$$", "0", which gives the
    // twelve dollars before the final 0.
    const QByteArray expected =
        Framed("1$$$$$$$$$$$$0") + Framed("1$$$ http://school.example/unit3 $$$$$$$$$$$$0");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
    EXPECT_EQ(form->Ui.Course->Edit_Main->text(), " http://school.example/unit3 ");
    // Pushing only sends; it opens nothing on the teacher's own machine.
    EXPECT_TRUE(shell->opened.empty());

    // Clear empties all three boxes, including the main one that pushing left untouched.
    form->Ui.Course->BitBtn_CourseClear->click();
    for (const QLineEdit* box :
         {form->Ui.Course->Edit_Main, form->Ui.Course->Edit_Audio, form->Ui.Course->Edit_Video})
        EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(CourseTest, PreviewOpensTheTrimmedTextOfItsOwnBox) {
    form->Ui.Course->Edit_Main->setText("  http://school.example/home \t");
    form->Ui.Course->Edit_Audio->setText("   ");
    form->Ui.Course->Edit_Video->setText("/media/lesson.mp4");
    // BitBtn1 previews the main box, trimmed of the leading blanks and the trailing tab.
    form->Ui.Course->BitBtn1->click();
    form->Ui.Course->Preview_Audio->click(); // only blanks: nothing
    form->Ui.Course->Preview_Video->click();
    // With its data cleared, the shared action has neither a button nor a tag to tell it which box
    // to read, so it opens nothing.
    form->Ui.Course->Action_Preview->setData(QVariant());
    form->Ui.Course->Action_Preview->trigger(); // no button, no tag: nothing
    // Both previews use show mode 5.
    const std::vector<std::pair<QString, int>> expected = {{"http://school.example/home", 5},
                                                           {"/media/lesson.mp4", 5}};
    EXPECT_EQ(shell->opened, expected);
    // The teacher's own preview is never restricted, and never cut short.
    const QString longTarget = "http://school.example/" + QString(300, 'x');
    form->Ui.Course->Edit_Main->setText(longTarget);
    form->Ui.Course->BitBtn1->click();
    EXPECT_EQ(shell->opened.back().first, longTarget);
}

TEST_F(CourseTest, InboundPushOpensAudioAndVideoAndNavigates) {
    form->PageControl_Main->setCurrentWidget(form->ts_Classroom);
    // The seventh field is beyond video and is dropped.
    Say("Tom$$$Reed$$$1$$$http://school.example/p$$$http://media.example/a.mp3$$$rtsp://"
        "media.example/v$$$ignored");
    const std::vector<std::pair<QString, int>> expected = {{"http://media.example/a.mp3", 6},
                                                           {"rtsp://media.example/v", 5}};
    EXPECT_EQ(shell->opened, expected);
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), "http://school.example/p");
    EXPECT_EQ(form->Course->PushedVideo, "rtsp://media.example/v");
    // A push fills the address box but leaves the teacher on the page they were on.
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_Classroom);

    shell->opened.clear();
    // Empty audio and video fields open nothing; a message with no fields after the third clears
    // the main page to "".
    Say("Tom$$$Reed$$$1$$$http://school.example/q$$$$$$"); // empty audio and video
    Say("Tom$$$Reed$$$1");                                 // no fields at all: an empty main page
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), "");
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

    // Network schemes pass even when the rest has blanks or bad percent escapes. A blank in the
    // host, or an smb share, does not pass. An existing plain file passes as a path or as a file
    // URL. Programs, launchers, script URLs, bare words, blanks, folders, missing files and an
    // empty host do not pass.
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

    // Audio is /bin/sh and video is the executable file: neither is opened, and the status panel
    // is left naming the video target.
    Say("Mia$$$Stone$$$1$$$$$$/bin/sh$$$" + program.toLatin1());
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->StatusText(2), "Blocked: " + program);

    // An address with a blank goes to the shell exactly as it came.
    Say("Mia$$$Stone$$$1$$$$$$http://media.example/Lesson 1.mp3$$$");
    // Audio always goes to the shell with mode 6; video and previews use 5.
    const std::vector<std::pair<QString, int>> opened = {{"http://media.example/Lesson 1.mp3", 6}};
    EXPECT_EQ(shell->opened, opened);
}

TEST_F(CourseTest, AnAddressWithoutASchemeIsAWebAddressUnlessSuchAFileExists) {
    using Kind = CourseAddress::Kind;
    // These two files make the "a file of that name exists" case win over the web reading.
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
            // Checks that the parsed url has the same host as the target read in tolerant mode,
            // not just a matching text.
            EXPECT_EQ(address.url.host(), QUrl(c.target, QUrl::TolerantMode).host());
        }
    }

    // Preview and push read them alike.
    form->Ui.Course->Edit_Main->setText("www.school.example/unit3.html");
    // The preview here and the push below must both turn the scheme-less text into an http
    // address.
    form->Ui.Course->BitBtn1->click();
    Say("Tom$$$Reed$$$1$$$$$$www.media.example/a.mp3$$$media.example:8554/v.mp4");
    // The status keeps the normal sender message, so none of the three was counted as blocked.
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

    // Names the test folder as the only allowed local folder, so the local document below may load
    // and the executable in the same folder is still refused.
    StartSessionWith("[Course]\nLocalFolders=" + folder.path().toUtf8() + "\n");
    Say("Tom$$$Reed$$$1$$$" + http.toUtf8() + "$$$$$$");
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    // Waits for the first push to finish loading before the settings and the later cases are
    // checked.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_EQ(view->title(), "Unit 3: Cells");

    // What a browser shell sets for pages it did not choose.
    for (const auto attribute : {QWebEngineSettings::JavascriptCanOpenWindows,
                                 QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                 QWebEngineSettings::LocalContentCanAccessFileUrls})
        EXPECT_FALSE(view->settings()->testAttribute(attribute)) << attribute;

    // Blocked cases include script, data, view-source and chrome addresses in either letter case,
    // and an executable as a path or as a file URL. Allowed cases load a local document as a file
    // URL, an http page, a scheme-less address read as http, and https.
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
        // Kept so that the title can be checked to stay the same after every blocked push.
        const QString before = view->title();
        for (const auto& c : cases) {
            if (!c.shown.isEmpty())
                continue;
            SCOPED_TRACE(c.page.toStdString());
            Say("Tom$$$Reed$$$1$$$" + c.page.toUtf8() + "$$$$$$");
            // Even a blocked page is left in the address box, as typed.
            EXPECT_EQ(form->Ui.Browser->URLs->currentText(), c.page);
            EXPECT_EQ(form->StatusText(2), "Blocked: " + c.page);
        }
        // Half a second with no title change and no load start shows that no blocked address
        // reached the view.
        EXPECT_FALSE(titled.wait(500));
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(view->title(), before);
    }
    for (const auto& c : cases) {
        if (c.shown.isEmpty())
            continue;
        SCOPED_TRACE(c.page.toStdString());
        Say("Tom$$$Reed$$$1$$$" + c.page.toUtf8() + "$$$$$$");
        EXPECT_EQ(form->Ui.Browser->URLs->currentText(), c.page);
        EXPECT_EQ(form->StatusText(2), "Last msg by: Tom Reed");
        ASSERT_TRUE(loaded.wait(30000));
        EXPECT_EQ(view->url(), c.shown);
    }

    // The address box and the bus's ClearUrl reach the browser through the same check.
    form->Ui.Browser->URLs->setEditText("javascript:void(document.title='Script ran')");
    // The typed address goes through the same check as a push and is refused.
    form->Course->NavigateToUrlBox();
    EXPECT_EQ(form->StatusText(2), "Blocked: javascript:void(document.title='Script ran')");
    auto* bus = form->findChild<ClearUrlBusObject*>();
    ASSERT_NE(bus, nullptr);
    // ClearUrl sends the view to about:blank; the title then proves the typed script never ran,
    // not even late.
    bus->ClearUrl();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
    EXPECT_NE(view->title(), "Script ran");
}

TEST_F(CourseTest, PushedPageLoadsInTheEmbeddedBrowser) {
    TinyHttpServer web("<html><head><title>Unit 3: Cells</title></head><body>Cells</body></html>");
    // The browser view is made when something first needs it; its place has the name from the
    // start. A push only leaves its address for the view to go to once it is made.
    EXPECT_EQ(form->findChild<QWidget*>("WebBrowser1"),
              static_cast<QWidget*>(form->Ui.Browser->WebBrowser1));
    // The named placeholder exists from construction; HasView tells whether a real engine view has
    // been made yet.
    EXPECT_FALSE(form->Ui.Browser->WebBrowser1->HasView());
    Say("Tom$$$Reed$$$1$$$http://127.0.0.1:" + QByteArray::number(web.Port()) +
        "/unit3.html$$$$$$");
    EXPECT_FALSE(form->Ui.Browser->WebBrowser1->HasView());
    // A push alone does not make the view; the address waits until the view is asked for here.
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.last().at(0).toBool());
    EXPECT_EQ(view->title(), "Unit 3: Cells");
    EXPECT_GE(web.Requests(), 1);

    // An empty main page sends the browser to a blank page, not to an error page.
    Say("Tom$$$Reed$$$1$$$$$$$$$");
    // The same view is reused for the blank page: no second view is made.
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
    EXPECT_EQ(EngineView(form->Ui.Browser->WebBrowser1), view);
}

TEST_F(CourseTest, TheBrowserViewIsMadeWhenItsPageFirstShows) {
    // Showing the window runs the login, cancelled here.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    form->show();
    // Showing the window is not enough; only selecting the browser's page makes the view.
    EXPECT_FALSE(form->Ui.Browser->WebBrowser1->HasView());
    form->PageControl_Main->setCurrentWidget(form->ts_WebBrowser);
    ASSERT_TRUE(form->Ui.Browser->WebBrowser1->HasView());
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    EXPECT_EQ(view->accessibleName(), "Web Browser");
    EXPECT_TRUE(view->isVisible());
    // Keyboard focus given to the placeholder goes on to the real view.
    EXPECT_EQ(form->Ui.Browser->WebBrowser1->focusProxy(), view);
}

TEST_F(CourseTest, OnlyThePushPermissionPageRefreshesOnComingToTheFront) {
    // One online student who may push, so a refreshed list has exactly one entry.
    TStudent& tom = form->Session->Roster.Add();
    tom.FirstName = "Tom";
    tom.LastName = "Reed";
    tom.Status = 1;
    tom.CanPush = true;
    for (QWidget* page : {form->ts_ChatingRoom, form->ts_Classroom, form->ts_WebBrowser,
                          form->ts_MeetingInfo, form->ts_Skype, form->ts_image})
        form->PageControl_Main->setCurrentWidget(page);
    // None of these pages refreshes either list, not even the image page its own image list.
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_online->count(), 0);
    EXPECT_EQ(form->Ui.ImagePermissions->ListBox_img_online->count(), 0);
    // Bringing the whiteboard page to the front fills both push lists.
    form->PageControl_Main->setCurrentWidget(form->ts_WhiteBoard);
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_online->count(), 1);
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_Push->count(), 1);
}

TEST_F(CourseTest, PreviewTrimsTheTextAsTextAndKeepsEveryCharacter) {
    // Characters the classroom's set (windows-1252 here) cannot carry: Preview sends nothing to
    // the class, so they reach the shell as written.
    form->Ui.Course->Edit_Audio->setText(u" \t/media/Lekcja łacina.mp3 \x01"_s);
    // Trimming drops blanks at both ends and the trailing control character U+0001, and keeps
    // every other character, Polish and Cyrillic alike.
    form->Ui.Course->Edit_Video->setText(u"http://школа.example/урок 1.mp4 "_s);
    form->Ui.Course->Preview_Audio->click();
    form->Ui.Course->Preview_Video->click();
    const std::vector<std::pair<QString, int>> expected = {
        {u"/media/Lekcja łacina.mp3"_s, 5}, {u"http://школа.example/урок 1.mp4"_s, 5}};
    EXPECT_EQ(shell->opened, expected);
}

TEST_F(CourseTest, BlankPushedAddressesAreNoAddresses) {
    // Blanks and control characters only, as they come off the wire: 0xA0 is the no-break space
    // and 0x81 a byte windows-1252 leaves undefined (a control character here), 0xAD the soft
    // hyphen.
    const QByteArray blanks[] = {" ", "  \t ", "\x01", " \x0B\x7F ", "\xA0", "\x81", "\xAD"};
    // A real main page first, so each blank push below has something to replace.
    Say("Tom$$$Reed$$$1$$$http://school.example/p$$$$$$");
    for (const QByteArray& blank : blanks) {
        SCOPED_TRACE(blank.toPercentEncoding().toStdString());
        // The same blank goes in main, audio and video at once.
        Say("Tom$$$Reed$$$1$$$" + blank + "$$$" + blank + "$$$" + blank);
        EXPECT_TRUE(shell->opened.empty());
        // A blank is no address at all, so it is not reported as blocked either.
        EXPECT_EQ(form->StatusText(EventPanel), "Last msg by: Tom Reed");
    }
    // The browser shows the empty page for them, as for an empty field.
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
}

TEST_F(CourseTest, PushesFromOthersStartFewPlayers) {
    // Each push carries a different audio and video address, so repeats cannot be told apart by
    // target.
    const auto push = [this](int n) {
        const QByteArray number = QByteArray::number(n);
        Say("Tom$$$Reed$$$1$$$$$$http://media.example/a" + number +
            ".mp3$$$http://media.example/v" + number + ".mp4");
    };
    const auto audio = [](int n) {
        return std::pair{"http://media.example/a" + QString::number(n) + ".mp3", 6};
    };
    const auto video = [](int n) {
        return std::pair{"http://media.example/v" + QString::number(n) + ".mp4", 5};
    };
    // A burst starts one player of each kind; the rest are named in the status bar.
    for (int n = 0; n < 40; ++n)
        push(n);
    std::vector<std::pair<QString, int>> expected = {audio(0), video(0)};
    EXPECT_EQ(shell->opened, expected);
    // The status bar keeps only the last held-back target, the video of push 39.
    EXPECT_EQ(form->StatusText(EventPanel), "Blocked: http://media.example/v39.mp4");

    // Pushes spread over the minute start a few more, not one each.
    for (int n = 40; n < 45; ++n) {
        // The first step crosses the wrap, from 4294963200 to 5904; the five pushes cover 50
        // seconds in all.
        now += 10000;
        push(n);
    }
    // Between three and four opens, where one for each push would have given ten more.
    EXPECT_LE(shell->opened.size(), 4u);
    EXPECT_GT(shell->opened.size(), 2u);

    // After a quiet minute (the counter has wrapped meanwhile) the next push plays again.
    shell->opened.clear();
    // The clock goes from 45904 to 105904, a full 60000 ticks after the last push.
    now += 60000;
    push(46);
    expected = {audio(46), video(46)};
    EXPECT_EQ(shell->opened, expected);

    // The teacher's own Preview is never held back.
    shell->opened.clear();
    form->Ui.Course->Edit_Audio->setText("http://media.example/mine.mp3");
    // Five previews at the same tick all open: the limit counts only pushes from others.
    for (int n = 0; n < 5; ++n)
        form->Ui.Course->Preview_Audio->click();
    EXPECT_EQ(shell->opened.size(), 5u);
}

TEST_F(CourseTest, PushedLocalFilesOpenOnlyInsideTheSchoolsFolders) {
    const QDir here(folder.path());
    const QString lessons = here.filePath("lessons");
    const QString notes = here.filePath("lessons/notes.mp3");
    const QString page = here.filePath("lessons/unit3.html");
    const QString grades = here.filePath("private/grades.mp3");
    const QString gradesPage = here.filePath("private/grades.html");
    const QString link = here.filePath("lessons/link.mp3");
    // A folder whose name begins like the allowed one.
    const QString lookalike = here.filePath("lessons-old/notes.mp3");
    for (const QString& path : {notes, page, grades, gradesPage, lookalike})
        WriteFile(path, "<title>x</title>x");
    // A link inside the allowed folder that points to a file outside it.
    ASSERT_TRUE(QFile::link(grades, link));

    // None by default.
    StartSessionWith("[NameServer]\nHost=127.0.0.1\n");
    // The status names the main page; the audio file in the same message is refused as well.
    Say("Tom$$$Reed$$$1$$$" + page.toUtf8() + "$$$" + notes.toUtf8() + "$$$");
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_EQ(form->StatusText(EventPanel), "Blocked: " + page);

    // Section and key are read in any letter case. The trailing slash is dropped, and the empty
    // entry and the relative one are ignored, so lessons is the only existing allowed folder.
    StartSessionWith("[course]\nlocalfolders = /nowhere : " + lessons.toUtf8() + "/ :: relative\n");
    const struct {
        QString target;
        bool opens;
    } cases[] = {
        {notes, true},
        {QUrl::fromLocalFile(notes).toString(), true},
        {grades, false},
        {QUrl::fromLocalFile(grades).toString(), false},
        {lessons + "/../private/grades.mp3", false},
        {link, false},
        {lookalike, false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        shell->opened.clear();
        // Without this the rate limit could hold back an allowed file and make it look refused.
        now += 60000; // each on its own, well apart
        Say("Tom$$$Reed$$$1$$$$$$$$$" + c.target.toUtf8());
        // Allowed targets must be inside lessons after ".." is resolved and links are followed,
        // and a matching name prefix is not enough: lessons-old is refused.
        EXPECT_EQ(shell->opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(form->StatusText(EventPanel),
                  c.opens ? "Last msg by: Tom Reed" : "Blocked: " + c.target);
    }

    // The browser's main page keeps to the same folders.
    Say("Tom$$$Reed$$$1$$$" + gradesPage.toUtf8() + "$$$$$$");
    EXPECT_EQ(form->StatusText(EventPanel), "Blocked: " + gradesPage);
    Say("Tom$$$Reed$$$1$$$/etc/passwd$$$$$$");
    EXPECT_EQ(form->StatusText(EventPanel), "Blocked: /etc/passwd");
    Say("Tom$$$Reed$$$1$$$" + page.toUtf8() + "$$$$$$");
    EXPECT_EQ(form->StatusText(EventPanel), "Last msg by: Tom Reed");
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(page));

    // The teacher's own Preview opens any file, as before.
    shell->opened.clear();
    form->Ui.Course->Edit_Audio->setText(grades);
    form->Ui.Course->Preview_Audio->click();
    const std::vector<std::pair<QString, int>> previewed = {{grades, 5}};
    EXPECT_EQ(shell->opened, previewed);
}

TEST_F(CourseTest, PushedPagesOpenNoScriptDialogs) {
    // The script stops at each dialog until it is answered; its final title shows what each call
    // returned.
    TinyHttpServer web(R"(<html><head><title>Unit 3</title></head><body><script>
        alert('Lesson over');
        const answer = prompt('Your session has expired. Please enter your password:', '');
        const sure = confirm('Leave?');
        for (let i = 0; i < 200; ++i) alert('again ' + i);
        document.title = 'done ' + answer + ' ' + sure;
        </script></body></html>)");
    // Whatever dialog the engine would open is counted and closed, so that the test itself is
    // never held.
    int dialogsOpened = 0;
    // Every 20 ms any visible dialog is counted and rejected, so a shown dialog cannot hang the
    // run.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
                ++dialogsOpened;
                dialog->reject();
            }
    });
    closer.start(20);

    Say("Tom$$$Reed$$$1$$$http://127.0.0.1:" + QByteArray::number(web.Port()) +
        "/unit3.html$$$$$$");
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    QSignalSpy titled(view, &QWebEngineView::titleChanged);
    // Titles can change more than once; the loop waits until the script reaches its last line or
    // 30 seconds pass with no change.
    while (!view->title().startsWith("done") && titled.wait(30000)) {
    }
    // prompt giving null and confirm giving false show the dialogs were answered as dismissed
    // without being shown.
    EXPECT_EQ(view->title(), "done null false");
    // Zero shows that none of the 200-odd dialogs ever became a window.
    EXPECT_EQ(dialogsOpened, 0);
}

// Entries are split on colons and trimmed, and a trailing slash is dropped. "~" and "~/" are
// expanded to the home folder, while "~other", relative names and empty entries are dropped.
// Section and key match in any letter case, a "; comment" is ignored, and a missing section, value
// or file gives an empty list.
TEST(CourseConfig, LocalFoldersAreAbsolutePathsSeparatedByColons) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("config_teacher.ini");
    const struct {
        QByteArray config;
        QStringList folders;
    } cases[] = {
        {"[NameServer]\nHost=x\n", {}},
        {"[Course]\nLocalFolders=\n", {}},
        {"[Course]\nLocalFolders= /srv/lessons/ : ~/Lessons :: notes : ~other\n",
         {"/srv/lessons", QDir::homePath() + "/Lessons"}},
        {"[COURSE]\nlocalfolders=~ ; a comment\n", {QDir::homePath()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config.toStdString());
        WriteFile(ini, c.config);
        EXPECT_EQ(ReadCourseLocalFolders(ini), c.folders);
    }
    EXPECT_EQ(ReadCourseLocalFolders(dir.filePath("missing.ini")), QStringList());
}

class SessionStartTest : public FormTest {};

TEST_F(SessionStartTest, TheNameServerDialogueLeavesTheBrowserToItsPage) {
    TinyHttpServer web("<html><head><title>Course home</title></head><body>Home</body></html>");
    const QString home = "http://127.0.0.1:" + QString::number(web.Port()) + "/index.html";
    form->Ui.Course->Edit_Main->setText(home);
    ScriptedServer nameServer;
    ConnectNameServer(nameServer);
    // The assignment message gives the address and two port numbers; the first becomes the comm
    // port.
    nameServer.SendFramed("2$$$127.0.0.1$$$5401$$$5402");
    Poll1();
    ASSERT_EQ(form->Session->CommPort, 5401);
    // The assignment only names the address; the browser engine starts with the page.
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), home);
    EXPECT_FALSE(form->Ui.Browser->WebBrowser1->HasView());
    // No request reaches the server, so nothing was fetched before the page is shown.
    EXPECT_EQ(web.Requests(), 0);

    // Showing the browser page makes the view, which then loads the address waiting in the box.
    form->PageControl_Main->setCurrentWidget(form->ts_WebBrowser);
    QWebEngineView* view = EngineView(form->Ui.Browser->WebBrowser1);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(view->url(), QUrl(home));
    EXPECT_EQ(view->title(), "Course home");
}

} // namespace
