// What the simulator prints while a teacher is connected: an ordinary class logs each line on
// stderr; a busy class (or a named log file) keeps the per-line log in a file and gives the
// terminal one summary line now and then.

#include "SimProcess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace simtest;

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
