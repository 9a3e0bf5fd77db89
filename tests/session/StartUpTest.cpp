/*
 * Drives the teacher program's main window through start-up inside the FormTest fixture: login,
 * connecting to the name server named in the configuration, the image store folders, the course
 * dialog and error reporting. The fixture's dialogs hook answers each modal dialog and records
 * each message box, and ender counts requests to end the program, so every check sees what the
 * teacher would have seen without a window blocking. ScriptedServer plays the name server on a
 * local port that the written configuration points at. The wire character set is set through a
 * free function rather than per window, so TearDown restores the default after every test.
 */
#include "FormFixture.h"
#include "common/Errors.h"
#include "common/WireCharset.h"
#include "session/Config.h"
#include "ui/Application.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Select.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class StartUpTest : public FormTest {
protected:
    // Writes the name-server configuration into the fixture's folder, the one the window under
    // test reads at start-up; `more` carries extra INI text, such as the [Wire] sections the tests
    // below pass.
    void WriteConfig(int port, const QByteArray& more = {}) {
        WriteNameServerConfig(folder.path(), port, more);
    }
    void TearDown() override { SetWireCharacterSet(DefaultWireCharacterSet); }

    // The login dialog as a teacher fills it; `accept` picks OK or Cancel.
    void ScriptLogin(const QString& first, const QString& last, const QString& password,
                     bool accept = true) {
        // Each call replaces the hook, so only the latest script answers. The dynamic_cast throws
        // std::bad_cast if another dialog appears, failing the test instead of filling the wrong
        // form, and the values are captured by copy because the lambda outlives this call.
        dialogs->onDialog = [=](QDialog& dialog) {
            auto& login = dynamic_cast<TForm_Login&>(dialog);
            login.Edit_First->setText(first);
            login.Edit_Last->setText(last);
            login.Edit_Passwd->setText(password);
            // The int stands for the result the dialog's exec would have returned.
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }
};

TEST_F(StartUpTest, CreatesTheStoreAndTitlesTheWindows) {
    EXPECT_TRUE(QDir(folder.filePath("imagestore")).exists());
    EXPECT_EQ(form->Session->ImageStorePath, folder.path() + "/imagestore/");
    EXPECT_EQ(form->Session->TmpImageStorePath, folder.path() + "/tmpimagestore/");
    form->SetVersionTitle();
    EXPECT_EQ(form->windowTitle(), "Quorvane Version 4.0");
    EXPECT_EQ(form->Form_Login->windowTitle(), "Quorvane Version 4.0");
    EXPECT_EQ(form->ApplicationTitle(), "Quorvane Version 4.0");
}

TEST_F(StartUpTest, LoginTakesNamesAsTypedAndReplacesABlankPassword) {
    struct Case {
        QString first, last, password;
        QByteArray sentPassword;
    };
    // Names reach the caller with their spaces as typed; a password that is empty or only
    // whitespace (spaces or a tab) comes back as 8417, while one with other text keeps its
    // surrounding spaces, as " a " shows.
    const Case cases[] = {
        {" Ann ", "Lee", "   ", "8417"},    {"Ann", "Lee", "", "8417"},
        {"Ann", "Lee", "\t", "8417"},       {"Ann", "Lee", " a ", " a "},
        {"Ann", "Lee", "secret", "secret"},
    };
    for (const Case& c : cases) {
        ScriptLogin(c.first, c.last, c.password);
        QByteArray first, last, password;
        ASSERT_TRUE(form->RunLoginDialog(first, last, password));
        EXPECT_EQ(first, c.first.toLatin1());
        EXPECT_EQ(last, c.last.toLatin1());
        EXPECT_EQ(password, c.sentPassword) << c.password.toStdString();
    }
    // A cancelled login returns false and leaves the output arguments untouched, which `first`
    // keeping "kept" proves.
    ScriptLogin("Other", "Name", "x", false);
    QByteArray first = "kept", last, password;
    EXPECT_FALSE(form->RunLoginDialog(first, last, password));
    EXPECT_EQ(first, "kept");
}

TEST_F(StartUpTest, ShowingTheWindowLogsInAndConnectsToTheConfiguredNameServer) {
    ScriptedServer nameServer;
    WriteConfig(nameServer.Port());
    ScriptLogin("Ann", "Lee", "");
    // FormShow runs the whole start-up: the login dialog, then the connection to the configured
    // port. The blank password lands in the session as 8417, and no message box and no end request
    // mean nothing went wrong on the way.
    form->FormShow();
    EXPECT_TRUE(nameServer.WaitForClient());
    EXPECT_TRUE(form->Session->TCPClient_NameServer.Connected());
    EXPECT_EQ(form->Session->LoginPassword, "8417");
    // The meeting date starts at today.
    EXPECT_EQ(form->Ui.Meeting->dtsDate->date(), QDate::currentDate());
    EXPECT_EQ(ender->calls, 0);
    EXPECT_TRUE(dialogs->boxes.empty());
}

// A school that runs another code page names it in the configuration: the teacher's name goes
// to the name server in it. A name the set cannot carry brings the login back instead.
TEST_F(StartUpTest, TheLoginGoesOutInTheConfiguredCharacterSet) {
    ScriptedServer nameServer;
    WriteConfig(nameServer.Port(), "[Wire]\nCharacterSet=windows-1250\n");
    int shown = 0;
    // `shown` counts login dialogs, so the first pass types a first name the set cannot carry and
    // the second one it can.
    dialogs->onDialog = [&](QDialog& dialog) {
        auto& login = dynamic_cast<TForm_Login&>(dialog);
        // First a name outside windows-1250 (a Cyrillic letter), then the teacher's own.
        login.Edit_First->setText(++shown == 1 ? QStringLiteral("\u0416")
                                               : QStringLiteral("\u0141ucja"));
        login.Edit_Last->setText(QStringLiteral("Dvo\u0159\u00e1k"));
        login.Edit_Passwd->setText(QStringLiteral("z\u0142oty"));
        return int(QDialog::Accepted);
    };
    form->FormShow();
    // Two dialogs and one box mean the unencodable name sent the teacher back to the login once,
    // with a message naming the offending character and the set.
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("These characters cannot be sent to the "
                                                     "classroom: \u0416 (the classroom uses "
                                                     "windows-1250)."));
    // The session keeps the fields already encoded, each non-ASCII letter here as a single
    // windows-1250 byte, so "Łucja" is five bytes.
    EXPECT_EQ(form->Session->LoginFirst, "\xA3ucja");
    EXPECT_EQ(form->Session->LoginLast, "Dvo\xF8\xE1k");
    EXPECT_EQ(form->Session->LoginPassword, "z\xB3oty");
    ASSERT_TRUE(nameServer.WaitForClient());
    // The client answers only after the server's first framed message; Poll1 lets the window
    // handle it before the reply is awaited. The reply joins the three encoded fields with $$$
    // after a leading 2.
    nameServer.Send(Framed("0"));
    Poll1();
    const QByteArray reply = Framed("2$$$\xA3ucja$$$Dvo\xF8\xE1k$$$z\xB3oty");
    EXPECT_EQ(nameServer.WaitForBytes(reply.size()), reply);
}

TEST_F(StartUpTest, AnUnknownCharacterSetIsNamedAndTheDefaultIsUsed) {
    ScriptedServer nameServer;
    // An unknown set name brings one Error box naming both the value and the CharacterSet key, and
    // windows-1252 stays in force, so the euro sign in the password goes out as the single byte
    // 0x80.
    WriteConfig(nameServer.Port(), "[Wire]\nCharacterSet=klingon-1\n");
    ScriptLogin(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("5\u20ac"));
    form->FormShow();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, "Error");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("klingon-1"))
        << dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs->boxes[0].text.contains("CharacterSet"));
    EXPECT_EQ(WireCharacterSetName(), "windows-1252");
    EXPECT_EQ(form->Session->LoginPassword, "5\x80");
    EXPECT_TRUE(nameServer.WaitForClient());
}

TEST_F(StartUpTest, CancelledLoginAndMissingNameServerEndTheProgram) {
    // A cancelled login ends the program without any message.
    ScriptLogin("Ann", "Lee", "", false);
    form->FormShow();
    EXPECT_EQ(ender->calls, 1);
    EXPECT_TRUE(dialogs->boxes.empty());

    // The second scenario runs on a window from NewWindow with the end counter reset by hand, so
    // the first call above is not counted again.
    NewWindow();
    ender->calls = 0;
    // Nothing answers on this port, so start-up shows the configuration-tool message under the
    // application title with no icon and asks once to end the program.
    WriteConfig(UnusedPort());
    ScriptLogin("Ann", "Lee", "");
    form->FormShow();
    EXPECT_EQ(ender->calls, 1);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, form->ApplicationTitle());
    EXPECT_EQ(
        dialogs->boxes[0].text,
        "Error:No Name Server found. Please use Configuration Tool to specify a Name Server!");
    EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::None);
}

TEST_F(StartUpTest, CourseDialogTakesTheSelectedCourseTrimmed) {
    // With an empty CourseList the dialog is never shown, the result is 0 and no course name is
    // set.
    EXPECT_EQ(form->RunCourseDialog(), 0);
    EXPECT_EQ(dialogs->dialogsShown, 0); // no courses: nothing shown
    EXPECT_TRUE(form->Session->CourseName.isEmpty());

    form->Session->CourseList = {" Biology ", "Chemistry"};
    // Closing the dialog still takes the combo box's current entry, the first one, trimmed of
    // spaces, while the result stays 0; OK after choosing index 1 returns 1.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); }; // the close box
    EXPECT_EQ(form->RunCourseDialog(), 0);
    EXPECT_EQ(form->Session->CourseName, "Biology");

    dialogs->onDialog = [](QDialog& dialog) {
        dynamic_cast<TForm_Select&>(dialog).ComboBox_Course->setCurrentIndex(1);
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(form->RunCourseDialog(), 1);
    EXPECT_EQ(form->Session->CourseName, "Chemistry");
    // After two runs the combo box still holds two entries, so its list is not appended to on each
    // run.
    EXPECT_EQ(form->Form_Select->ComboBox_Course->count(), 2);
}

TEST_F(StartUpTest, GeneralErrorHandlerShowsTheTextAndGoesOn) {
    int after = 0;
    // Guarded catches ConversionError, ConnectionError and std::runtime_error alike, shows the
    // text with a full stop added in an error box titled with the application title, and returns,
    // so the last call still runs and nothing ends the program.
    form->Guarded([] { throw ConversionError("'x' is not a valid integer value"); });
    form->Guarded([] { throw ConnectionError("Connection Closed Gracefully."); });
    form->Guarded([] { throw std::runtime_error("Disk full"); });
    form->Guarded([&] { ++after; });
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_EQ(dialogs->Texts(), QStringList({"'x' is not a valid integer value.",
                                             "Connection Closed Gracefully.", "Disk full."}));
    for (const ShownBox& box : dialogs->boxes) {
        EXPECT_EQ(box.caption, form->ApplicationTitle());
        EXPECT_EQ(box.icon, BoxIcon::Error);
    }
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ender->calls, 0);
}

TEST_F(StartUpTest, ErrorsEscapingAnEventReachTheApplicationHandler) {
    // A handler connected to a widget throws; the application object catches it in notify().
    auto& app = static_cast<Application&>(*QCoreApplication::instance());
    QStringList shown;
    app.ShowError = [&](const QString& text) { shown << text; };
    // The exception escapes a queued slot into the event loop; the Application subclass catches it
    // in notify() and hands the text, with no full stop added, to ShowError. ShowError is cleared
    // afterwards so nothing later writes into the local list once it is gone.
    QTimer::singleShot(0, form.get(),
                       [] { throw ConversionError("'q' is not a valid boolean value"); });
    QCoreApplication::processEvents();
    app.ShowError = nullptr;
    EXPECT_EQ(shown, QStringList({"'q' is not a valid boolean value"}));
}

TEST_F(StartUpTest, AConfigurationNamedOnTheCommandLineIsReadAndKeepsTheStoreBesideIt) {
    ScriptedServer nameServer;
    // The file beside the program points at a port with no server, so reaching the scripted server
    // proves the named file was read instead.
    WriteConfig(UnusedPort()); // beside the program: not read
    QTemporaryDir elsewhere;
    QFile named(elsewhere.filePath("class.ini"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.write("[nameserver]\nport=" + QByteArray::number(nameServer.Port()) + "\n");
    named.close();

    // Setting configFile on a copy of the fixture's services stands for the command-line option;
    // both image store folders then sit beside the named file.
    Services withConfig = services;
    withConfig.configFile = named.fileName();
    TForm_Main other(withConfig);
    other.Session->Timer1->stop();
    EXPECT_EQ(other.Session->ImageStorePath, elsewhere.path() + "/imagestore/");
    EXPECT_EQ(other.Session->TmpImageStorePath, elsewhere.path() + "/tmpimagestore/");
    EXPECT_TRUE(QDir(elsewhere.filePath("imagestore")).exists());
    ScriptLogin("Ann", "Lee", "");
    other.FormShow();
    EXPECT_TRUE(nameServer.WaitForClient());
    EXPECT_EQ(ender->calls, 0);
}

TEST_F(StartUpTest, AStoreThatCannotBeMadeIsNamedAndTheLoginGoesOn) {
    // A file where the store folder should be: the folder cannot be created, even by root.
    QTemporaryDir blocked;
    QFile file(blocked.filePath("imagestore"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScriptedServer nameServer;
    WriteNameServerConfig(blocked.path(), nameServer.Port());

    Services inBlocked = services;
    inBlocked.appPath = blocked.path();
    TForm_Main other(inBlocked);
    other.Session->Timer1->stop();
    ScriptLogin("Ann", "Lee", "");
    other.FormShow();
    // The failure comes as one Error box naming the full store path, yet start-up goes on to the
    // name server, the program is not ended and the blocking file stays as it was.
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, "Error");
    EXPECT_TRUE(dialogs->boxes[0].text.contains(blocked.path() + "/imagestore/"))
        << dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(nameServer.WaitForClient());
    EXPECT_EQ(ender->calls, 0);
    EXPECT_TRUE(QFileInfo(blocked.filePath("imagestore")).isFile()); // nothing lost
}

} // namespace
