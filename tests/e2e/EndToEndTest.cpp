#include "ScriptedServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

// Starts the simulator on free ports and returns the name-server port it reports.
int StartSimulator(QProcess& simulator, const QString& recordFile) {
    simulator.setProgram(SIMULATOR_EXE);
    // Every port free-chosen, the web server's too: the end-to-end tests run side by side.
    simulator.setArguments({"--name-port",     "0",
                            "--comm-port",     "0",
                            "--image-port",    "0",
                            "--web-port",      "0",
                            "--students",      "6",
                            "--tick-ms",       "50",
                            "--teacher-first", "Ann",
                            "--teacher-last",  "Lee",
                            "--courses",       "Biology,Chemistry",
                            "--record",        recordFile,
                            "--quiet"});
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start();
    if (!simulator.waitForStarted(5000) || !simulator.waitForReadyRead(10000))
        return 0;
    const QString line = QString::fromLatin1(simulator.readLine()).trimmed();
    const QStringList words = line.split(' ');
    for (const QString& word : words)
        if (word.startsWith("name="))
            return word.mid(5).toInt();
    return 0;
}

// Checks `done` every `everyMs` until it holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int timeoutMs, int everyMs = 20) {
    QElapsedTimer watch;
    watch.start();
    while (!done()) {
        if (watch.elapsed() > timeoutMs)
            return false;
        QThread::msleep(everyMs);
    }
    return true;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a copy of the program in `folder` (it reads its configuration beside itself) pointed at
// the simulator, with the driver that logs in as Ann Lee and picks the second course.
bool StartClient(QProcess& client, const QTemporaryDir& folder, int namePort,
                 const std::map<QString, QString>& settings) {
    const QString program = folder.filePath("quorvane");
    if (!QFile::copy(QUORVANE_EXE, program))
        return false;
    QFile ini(folder.filePath("config_teacher.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[NameServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(namePort) + "\n");
    ini.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", LOGIN_DRIVER);
    environment.insert("QUORVANE_DRIVER_FIRST", "Ann");
    environment.insert("QUORVANE_DRIVER_LAST", "Lee");
    environment.insert("QUORVANE_DRIVER_PASSWORD", "");
    environment.insert("QUORVANE_DRIVER_COURSE", "1");
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(program, {});
    return client.waitForStarted(5000);
}

// Top-level window titles as the X server holds them.
QStringList WindowTitles(const QString& display) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-display", display, "-root", "-children"});
    if (!xwininfo.waitForFinished(5000))
        return {};
    static const QRegularExpression named(R"re(^\s*0x[0-9a-f]+ "(.*)": \()re");
    QStringList titles;
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split('\n')) {
        const auto match = named.match(line);
        if (match.hasMatch())
            titles << match.captured(1);
    }
    return titles;
}

TEST(EndToEnd, TeacherLogsInChoosesACourseAndIdentifiesToTheClassroom) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath("received.bin");
    QProcess simulator;
    const int namePort = StartSimulator(simulator, record);
    ASSERT_GT(namePort, 0) << "the simulator did not report its ports";

    QProcess client;
    ASSERT_TRUE(StartClient(client, folder, namePort, {{"QT_QPA_PLATFORM", "offscreen"}}));

    // Credentials as typed (blank password replaced), the second course, then the
    // identification on the communication server.
    const QByteArray marker = "\xC2\xC3\xC4$$$";
    const QByteArray expected[] = {marker + "2$$$Ann$$$Lee$$$8417\r\n", marker + "Chemistry\r\n",
                                   marker + "2$$$Ann$$$Lee$$$Chemistry\r\n"};
    const bool identified = WaitFor(
        [&] {
            const QByteArray received = ReadAll(record);
            return std::all_of(std::begin(expected), std::end(expected),
                               [&](const QByteArray& e) { return received.contains(e); });
        },
        60000);
    EXPECT_TRUE(identified) << ReadAll(record).toStdString();
    // The store was synchronised at the connection: every student's four pictures arrived, each
    // with its small copy.
    const QDir store(folder.filePath("imagestore"));
    const bool synchronised =
        WaitFor([&] { return store.entryList(QDir::Files).size() == 6 * 4 * 2; }, 30000);
    EXPECT_TRUE(synchronised) << store.entryList(QDir::Files).join(' ').toStdString();
    for (const char* name :
         {"TomReed1L.jpg", "TomReed1S.jpg", "NoahPrice4L.jpg", "NoahPrice4S.jpg"})
        EXPECT_TRUE(store.exists(name)) << name;
    // The pictures are all there before the new store is made durable and the old one, set
    // aside, is removed.
    EXPECT_TRUE(WaitFor([&] { return !QDir(folder.filePath("tmpimagestore")).exists(); }, 30000));

    // The client stays up while the class goes on (ten more class events).
    QThread::msleep(500);
    EXPECT_EQ(client.state(), QProcess::Running);
    client.terminate();
    client.waitForFinished(10000);
    simulator.terminate();
    simulator.waitForFinished(5000);
}

// What a terminal shows: --help and --version need no display; a wrong option is refused.
TEST(CommandLine, AnswersHelpAndVersionAndRefusesWrongOptions) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray inOutput;
    };
    const Case cases[] = {
        {{"--version"}, 0, "quorvane 4.0\n"},
        {{"--help"}, 0, "--config <FILE>"},
        {{"--help"}, 0, "--trace <FILE>"},
        {{"--bogus"}, 1, "Unknown option 'bogus'"},
        {{"--config"}, 1, "Missing value after '--config'"},
        {{"stray"}, 1, "Unexpected argument: stray"},
    };
    for (const Case& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // Wrong options are found after the toolkit starts, which needs some platform.
        environment.insert("QT_QPA_PLATFORM", c.exitCode == 0 ? "xcb" : "offscreen");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QUORVANE_EXE, c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        const QByteArray output = program.readAll();
        EXPECT_EQ(program.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(output.contains(c.inOutput)) << output.toStdString();
    }
}

} // namespace

namespace {

// A virtual X server of the test's own. Xvfb picks a free display number itself and writes it
// once it accepts connections, so tests running side by side never race for one. Without
// -noreset it would start afresh whenever its last client leaves, as each look at the titles
// does, and turn away a client that connects meanwhile.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000))
            return;
        QByteArray number;
        WaitFor(
            [&] {
                server_.waitForReadyRead(100);
                number += server_.readAllStandardOutput();
                return number.contains('\n') || server_.state() != QProcess::Running;
            },
            10000);
        if (server_.state() == QProcess::Running && !number.trimmed().isEmpty())
            name_ = ":" + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString Name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

TEST(EndToEnd, WindowTitlesOnX11AreExactlyTheCaptions) {
    // Qt appends the application display name to every window title on X11 and Wayland; only a
    // real X server shows whether the program's captions reach the window system unchanged.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xwininfo").isEmpty())
        GTEST_SKIP() << "Xvfb or xwininfo is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess simulator;
    const int namePort = StartSimulator(simulator, folder.filePath("received.bin"));
    ASSERT_GT(namePort, 0) << "the simulator did not report its ports";
    QProcess client;
    // Each dialog stays up until the test has seen its title on the X server and releases it.
    QTemporaryDir release;
    ASSERT_TRUE(release.isValid());
    ASSERT_TRUE(StartClient(client, folder, namePort,
                            {{"QT_QPA_PLATFORM", "xcb"},
                             {"DISPLAY", display.Name()},
                             {"QUORVANE_DRIVER_RELEASE_DIR", release.path()}}));
    const auto releaseDialog = [&](const char* name) {
        QFile file(release.filePath(name));
        return file.open(QIODevice::WriteOnly);
    };

    QStringList seen;
    WaitFor(
        [&] {
            for (const QString& title : WindowTitles(display.Name()))
                if (!seen.contains(title))
                    seen << title;
            if (seen.contains("Quorvane Version 4.0"))
                releaseDialog("Form_Login");
            if (seen.contains("Select:"))
                releaseDialog("Form_Select");
            return seen.contains("Select:") && client.state() == QProcess::Running &&
                   seen.contains("Quorvane Version 4.0");
        },
        // Each look starts a program, so not too often.
        60000, 100);
    EXPECT_TRUE(seen.contains("Quorvane Version 4.0")) << seen.join(" | ").toStdString();
    EXPECT_TRUE(seen.contains("Select:")) << seen.join(" | ").toStdString();
    // Windows without a caption of their own (helper windows of the toolkit) carry the bare
    // program name; no caption carries anything appended.
    for (const QString& title : seen)
        EXPECT_TRUE(!title.contains("Quorvane") || title == "Quorvane" ||
                    title == "Quorvane Version 4.0")
            << title.toStdString() << " among " << seen.join(" | ").toStdString();
    client.terminate();
    client.waitForFinished(10000);
    simulator.terminate();
    simulator.waitForFinished(5000);
}

} // namespace
