// The settings window: OK writes the file (or refuses a bad port in words and writes nothing),
// Cancel writes nothing, and Test tries the name server without holding the window.

#include "QtPrinters.h"
#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "settings/Form_Settings.h"
#include "settings/NameServerProbe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests drive Form_Settings through its public widgets and compare the file's bytes with Fixture
// afterwards. A ScriptedDialogs object records message boxes instead of showing them. Each fixture
// test gets a fresh temporary folder holding Fixture as config_teacher.ini, so Written() equal to
// Fixture proves nothing was saved. TestAt needs the form's NameServerProbe child and an event
// loop, which QSignalSpy::wait supplies. The last test starts the built program as a separate
// process and checks the same file contract end to end.
const QByteArray Fixture = "; Written by the administrator\n"
                           "[NameServer]\n"
                           "Host=names.school.example\n"
                           "Port=5400\n"
                           "\n"
                           "[Unknown]\n"
                           "Key=kept\n";

// Fixture holds a comment line and an unknown section, so the tests can see that the writer keeps
// lines it does not own.
class SettingsForm : public ::testing::Test {
protected:
    // A failed ASSERT here only ends SetUp; the test body still runs but is already marked failed.
    void SetUp() override {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Fixture);
    }
    QByteArray Written() const {
        QFile file(path);
        // Gives an empty array when the file cannot be opened, so a missing file never equals
        // Fixture.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Must stay declared after dir: members are built in declaration order, and this initializer
    // calls dir.filePath.
    QString path = dir.filePath(QStringLiteral("config_teacher.ini"));
    ScriptedDialogs dialogs;
};

TEST_F(SettingsForm, ShowsTheFileAndWritesWhatChanged) {
    Form_Settings form(dialogs, {path, path, false}, {QStringLiteral("de")});
    // Fixture names only the host and port, so the remaining fields show what the form supplies
    // for absent keys: windows-1252, no language, auto-save and archive on, and 0 days.
    EXPECT_EQ(form.Edit_NameServerHost->text(), QStringLiteral("names.school.example"));
    EXPECT_EQ(form.Edit_NameServerPort->text(), QStringLiteral("5400"));
    EXPECT_EQ(form.ComboBox_CharacterSet->currentText(), QStringLiteral("windows-1252"));
    EXPECT_EQ(form.ComboBox_Language->currentData().toString(), QString());
    EXPECT_TRUE(form.CheckBox_ReportAutoSave->isChecked());
    EXPECT_TRUE(form.CheckBox_ArchiveEnabled->isChecked());
    EXPECT_EQ(form.SpinBox_ArchiveKeepDays->value(), 0);

    // The surrounding spaces must be trimmed: the expected file has Host=lab.school.example.
    form.Edit_NameServerHost->setText(QStringLiteral(" lab.school.example "));
    form.Edit_NameServerPort->setText(QStringLiteral("6000"));
    form.ComboBox_Language->setCurrentIndex(form.ComboBox_Language->findData(QStringLiteral("de")));
    form.CheckBox_ArchiveEnabled->setChecked(false);
    form.BitBtn_SettingsOK->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.boxes.empty());
    // Changed keys are rewritten in place. Keys without a section in the file go into new sections
    // appended after a blank line. Untouched defaults such as the character set are not written at
    // all.
    EXPECT_EQ(Written(), "; Written by the administrator\n"
                         "[NameServer]\n"
                         "Host=lab.school.example\n"
                         "Port=6000\n"
                         "\n"
                         "[Unknown]\n"
                         "Key=kept\n"
                         "\n"
                         "[Window]\n"
                         "Language=de\n"
                         "\n"
                         "[Archive]\n"
                         "Enabled=0\n");
}

TEST_F(SettingsForm, ABadPortIsRefusedInWordsAndNothingIsWritten) {
    // "0" and "65536" sit just outside 1 to 65535. The others are negative, empty, a trailing
    // letter and an inner space.
    for (const char* typed : {"0", "65536", "-1", "", "54x", "54 00"}) {
        SCOPED_TRACE(typed);
        // A fresh recorder and form for each case, so exactly one box is expected per input.
        ScriptedDialogs boxes;
        Form_Settings form(boxes, {path, path, false}, {});
        form.Edit_NameServerHost->setText(QStringLiteral("lab.school.example"));
        form.Edit_NameServerPort->setText(QString::fromLatin1(typed));
        form.BitBtn_SettingsOK->click();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Error);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("1 to 65535")))
            << boxes.boxes[0].text.toStdString();
        // OK leaves the dialog open instead of accepting it.
        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_EQ(Written(), Fixture);
    }
}

TEST_F(SettingsForm, CancelWritesNothing) {
    Form_Settings form(dialogs, {path, path, false}, {});
    form.Edit_NameServerPort->setText(QStringLiteral("6000"));
    form.BitBtn_SettingsCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(Written(), Fixture);
}

TEST_F(SettingsForm, AFileThatCannotBeWrittenIsReportedWithWhoMayWriteIt) {
    // Below a plain file no folder can be made, whoever runs the test.
    const QString system = path + QStringLiteral("/quorvane/config_teacher.ini");
    Form_Settings form(dialogs, {system, system, true}, {});
    // The message must name the full failing path and mention an administrator.
    form.BitBtn_SettingsOK->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(system)) << dialogs.boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs.boxes[0].text.contains(QStringLiteral("administrator")))
        << dialogs.boxes[0].text.toStdString();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(Written(), Fixture);
}

// Presses Test with the given port and returns what the window says once the try is over.
QString TestAt(Form_Settings& form, int port) {
    auto* probe = form.findChild<NameServerProbe*>();
    // The spy is created before the click, so a Finished signal emitted during the click is not
    // missed.
    QSignalSpy finished(probe, &NameServerProbe::Finished);
    form.Edit_NameServerHost->setText(QStringLiteral("127.0.0.1"));
    form.Edit_NameServerPort->setText(QString::number(port));
    form.Button_TestNameServer->click();
    // The press returns before anything is known: the window goes on while the try runs.
    EXPECT_FALSE(form.Button_TestNameServer->isEnabled());
    EXPECT_TRUE(probe->Running());
    // Runs the event loop for up to 30 seconds. On a timeout the expectation fails, but the label
    // text is still returned.
    EXPECT_TRUE(finished.wait(30000));
    EXPECT_TRUE(form.Button_TestNameServer->isEnabled());
    return form.Label_TestResult->text();
}

TEST_F(SettingsForm, TestSaysWhetherTheNameServerAnswers) {
    Form_Settings form(dialogs, {path, path, false}, {});
    {
        // Kept in its own block so the server is gone before the closed-port check.
        ScriptedServer server;
        const QString said = TestAt(form, server.Port());
        EXPECT_TRUE(said.contains(QStringLiteral("answers"))) << said.toStdString();
        EXPECT_TRUE(form.Label_TestResult->property("reached").toBool());
        // The try only connects, sends nothing and leaves again.
        EXPECT_TRUE(server.ClientClosed());
        EXPECT_EQ(server.Received(), QByteArray());
    }
    const int closed = UnusedPort();
    const QString said = TestAt(form, closed);
    // The port number is substituted into the expected wording, so the message must name the exact
    // port that was tried.
    EXPECT_TRUE(said.contains(QStringLiteral("nothing takes connections on port %1").arg(closed)))
        << said.toStdString();
    EXPECT_FALSE(form.Label_TestResult->property("reached").toBool());
    EXPECT_TRUE(dialogs.boxes.empty());
    // Testing writes nothing.
    EXPECT_EQ(Written(), Fixture);
}

TEST_F(SettingsForm, TestWithABadPortSaysSoAndTriesNothing) {
    Form_Settings form(dialogs, {path, path, false}, {});
    // 70000 is above 65535: one box is shown, no probe runs, and the button stays enabled.
    form.Edit_NameServerPort->setText(QStringLiteral("70000"));
    form.Button_TestNameServer->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_FALSE(form.findChild<NameServerProbe*>()->Running());
    EXPECT_TRUE(form.Button_TestNameServer->isEnabled());
}

} // namespace

namespace {

// The real program: --settings opens the settings window (a preloaded driver changes the port and
// presses OK), and OK writes the file --config names, keeping its other lines.
TEST(SettingsProgram, SettingsOpensTheToolThatWritesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Fixture);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window run without a display. LANGUAGE=en keeps any message
    // in English for the failure output.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SETTINGS_DRIVER));
    environment.insert(QStringLiteral("QUORVANE_SETTINGS_DRIVER_PORT"), QStringLiteral("6100"));
    program.setProcessEnvironment(environment);
    // Merged channels let a single readAll show both output streams when an assertion fails.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUORVANE_EXE),
                  {QStringLiteral("--settings"), QStringLiteral("--config"), path});
    const bool finished = program.waitForFinished(60000);
    // The program is killed and reaped after the 60-second limit so it does not outlive the test.
    // finished was captured before the kill, so the assertion still reports the timeout.
    if (!finished) {
        program.kill();
        program.waitForFinished(5000);
    }
    ASSERT_TRUE(finished) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    QByteArray expected = Fixture;
    // Only the port line differs. With the language and archive left alone, no new sections may
    // appear.
    expected.replace("Port=5400", "Port=6100");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
}

} // namespace
