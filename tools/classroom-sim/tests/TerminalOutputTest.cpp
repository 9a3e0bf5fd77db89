// What the simulator prints while a teacher is connected: an ordinary class logs each line on
// stderr; a busy class (or a named log file) keeps the per-line log in a file and gives the
// terminal one summary line now and then.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The simulator under test; CLASSROOM_SIM names another build of it.
QString SimulatorProgram() {
    const QString other = qEnvironmentVariable("CLASSROOM_SIM");
    return other.isEmpty() ? QStringLiteral(SIMULATOR_EXE) : other;
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    QElapsedTimer watch;
    watch.start();
    while (!done()) {
        if (watch.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The simulator on free ports with its stdout and stderr in files of the folder.
class Simulator {
public:
    Simulator(const QTemporaryDir& folder, const QStringList& options)
        : stdout_(folder.filePath("stdout")), stderr_(folder.filePath("stderr")) {
        process_.setStandardOutputFile(stdout_);
        process_.setStandardErrorFile(stderr_);
        process_.start(SimulatorProgram(),
                       QStringList{"--name-port", "0", "--comm-port", "0", "--image-port", "0",
                                   "--web-port", "0", "--no-faces", "--tick-ms", "10"} +
                           options);
    }
    ~Simulator() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    // The communication server's port from the line on stdout; 0 when it never came.
    int CommPort() {
        static const QRegularExpression comm(QStringLiteral(R"(comm=(\d+))"));
        int port = 0;
        WaitFor(
            [&] {
                const auto match = comm.match(ReadText(stdout_));
                port = match.hasMatch() ? match.captured(1).toInt() : 0;
                return port != 0 || process_.waitForFinished(0);
            },
            20000);
        return port;
    }
    QString Stderr() const { return ReadText(stderr_); }

private:
    QProcess process_;
    QString stdout_;
    QString stderr_;
};

// A teacher identified to the communication server, so the scripted class talks.
bool ConnectTeacher(QTcpSocket& socket, int port) {
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (!socket.waitForConnected(10000))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(10000))
            return false;
    socket.write("\xC2\xC3\xC4$$$2$$$Ann$$$Lee$$$Biology\r\n");
    return socket.waitForBytesWritten(10000);
}

qsizetype ClassEvents(const QString& log) {
    return log.count(QStringLiteral(" says "));
}

TEST(TerminalOutput, APerLineLogGoesToAFileAndTheTerminalGetsSummaries) {
    constexpr qsizetype Events = 60;
    static const QRegularExpression announce(
        QStringLiteral(R"(^\S+ sim: the log goes to (.+); a summary every \d+ s follows$)"));
    static const QRegularExpression summary(
        QStringLiteral(R"(^\S+ sim: (\d+) lines sent, (\d+) students online, (\d+) connections$)"));
    struct Case {
        const char* name;
        QStringList options;
        bool logInFile;
        bool ownFile; // the file named with --log rather than one in the temporary folder
    };
    const Case cases[] = {
        {"busy class", {"--busy"}, true, false},
        {"busy class with a log file", {"--busy", "--summary-every", "1"}, true, true},
        {"ordinary class with a log file", {"--summary-every", "1"}, true, true},
        {"ordinary class", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QStringList options = c.options;
        const QString ownLog = folder.filePath("own.log");
        if (c.ownFile)
            options << "--log" << ownLog;
        Simulator simulator(folder, options);
        const int port = simulator.CommPort();
        ASSERT_GT(port, 0) << simulator.Stderr().toStdString();
        QTcpSocket teacher;
        ASSERT_TRUE(ConnectTeacher(teacher, port));

        if (!c.logInFile) {
            // As before: every class event on stderr.
            EXPECT_TRUE(WaitFor([&] { return ClassEvents(simulator.Stderr()) >= Events; }))
                << simulator.Stderr().toStdString();
            continue;
        }
        // The file is named once, first thing.
        QString logPath;
        ASSERT_TRUE(WaitFor([&] { return !Lines(simulator.Stderr()).isEmpty(); }));
        const auto named = announce.match(Lines(simulator.Stderr()).first());
        ASSERT_TRUE(named.hasMatch()) << simulator.Stderr().toStdString();
        logPath = named.captured(1);
        if (c.ownFile)
            EXPECT_EQ(logPath, ownLog);
        else
            EXPECT_EQ(QFileInfo(logPath).absolutePath(), QDir::temp().absolutePath());
        EXPECT_TRUE(WaitFor([&] { return ClassEvents(ReadText(logPath)) >= Events; }))
            << ReadText(logPath).left(2000).toStdString();
        EXPECT_TRUE(ReadText(logPath).contains("teacher Ann Lee identified"));

        // A summary that has seen the class talk to the one teacher connected.
        const auto talked = [&](const QString& line) {
            const auto match = summary.match(line);
            return match.hasMatch() && match.captured(1).toLongLong() >= Events &&
                   match.captured(2).toInt() > 0 && match.captured(3).toInt() == 1;
        };
        EXPECT_TRUE(WaitFor([&] {
            const QStringList lines = Lines(simulator.Stderr());
            return std::any_of(lines.begin(), lines.end(), talked);
        })) << simulator.Stderr().toStdString();
        // Nothing else reaches the terminal: no line per class event.
        const QStringList lines = Lines(simulator.Stderr());
        for (qsizetype i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(summary.match(lines[i]).hasMatch()) << lines[i].toStdString();
        if (!c.ownFile)
            QFile::remove(logPath);
    }
}

} // namespace
