/*
 * Tests the trace helpers. TraceText turns any bytes into one line of printable text. The trace
 * categories stay off until a TraceCapture is alive, and the capture collects what they log. A
 * TcpClient with a Trace category logs its connection's steps and traffic. OpenTraceFile opens the
 * trace file for appending and gives it owner-only permissions, but only when the path is new or
 * is the user's own regular file; otherwise it returns null and an error text.
 */
#include "common/Trace.h"
#include "ScriptedServer.h"
#include "TraceCapture.h"
#include "common/TcpClient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

TEST(Trace, ShowsAnyBytesAsOneLineOfPlainText) {
    // Printable ASCII, including '$' and space, passes unchanged. Each other byte becomes \xNN
    // with two upper-case hex digits: NUL, CR, LF, tab, 0x7F and every byte from 0x80 up. A
    // backslash is doubled, so "back\slash" shows as "back\\slash" and cannot be mistaken for the
    // start of an escape.
    const std::pair<QByteArray, QString> cases[] = {
        {"Hello $$$ world", "Hello $$$ world"},
        {"\xC2\xC3\xC4$$$2", "\\xC2\\xC3\\xC4$$$2"},
        {QByteArray("a\0b", 3), "a\\x00b"},
        {"line\r\nnext\xC0"
         "tab\t",
         "line\\x0D\\x0Anext\\xC0tab\\x09"},
        {"back\\slash \x7F", "back\\\\slash \\x7F"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(TraceText(bytes), shown) << bytes.toStdString();
}

TEST(Trace, IsSilentUntilSwitchedOn) {
    // These two checks hold only while no TraceCapture is alive at this point in the test.
    EXPECT_FALSE(TraceNameServer().isDebugEnabled());
    EXPECT_FALSE(TraceMessenger().isDebugEnabled());
    TraceCapture capture;
    EXPECT_TRUE(TraceNameServer().isDebugEnabled());
    EXPECT_TRUE(TraceCommServer().isDebugEnabled());
    EXPECT_TRUE(TraceImageServer().isDebugEnabled());
    EXPECT_TRUE(TraceMessenger().isDebugEnabled());
}

TEST(Trace, ALinkTracesWhatItSendsAndReceivesUnderItsCategory) {
    ScriptedServer server;
    TraceCapture capture;
    TcpClient client;
    client.Host = "127.0.0.1";
    client.Port = server.Port();
    client.Trace = &TraceCommServer();
    client.Connect();
    // The second argument is what the trace shows in place of the line; the socket still carries
    // the first. The server check further down proves this.
    client.WriteLine("\xC2\xC3\xC4$$$2$$$secret", QByteArray("\xC2\xC3\xC4$$$2$$$***"));
    // Raw writes, and ReadExact on the receiving side, are traced only as byte counts, never as
    // content.
    client.WriteRaw(QByteArray(100, 'j'));
    server.Send("hello\r\n" + QByteArray(40, 'p'));
    EXPECT_EQ(client.ReadLine(1000), "hello");
    EXPECT_EQ(client.ReadExact(40, 1000).size(), 40);
    client.Disconnect();
    // The server got the real line; the trace shows only the copy it was given.
    EXPECT_TRUE(server.WaitFor([](const QByteArray& got) { return got.contains("secret"); }));
    const QString port = QString::number(server.Port());
    // Each line is prefixed with the category name. The entries follow the order of the calls: the
    // connection attempt with host and port, success, each send and receive, and "closed" from
    // Disconnect.
    EXPECT_EQ(capture.lines, QStringList({
                                 "quorvane.net.comm: connecting to 127.0.0.1 port " + port,
                                 "quorvane.net.comm: connected",
                                 "quorvane.net.comm: sent \\xC2\\xC3\\xC4$$$2$$$***",
                                 "quorvane.net.comm: sent 100 bytes",
                                 "quorvane.net.comm: received hello",
                                 "quorvane.net.comm: received 40 bytes",
                                 "quorvane.net.comm: closed",
                             }));
}

} // namespace

namespace {

// Qt reports the User flags beside the Owner flags when the current user owns the file, so a
// private file owned by the tester reads back as exactly these four.
QFileDevice::Permissions Private() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser;
}

// The trace holds private messages: a new file is the teacher's alone, and nothing at the name
// but the teacher's own regular file is written to.
TEST(TraceFile, IsPrivateAndNeverWrittenThroughALinkOrIntoAnotherKindOfFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("elsewhere.txt");
    // Removing the target leaves the link dangling, so writing through it would create a file at
    // the target; the final check looks for that file.
    QFile::remove(target);
    ASSERT_TRUE(QFile::link(target, folder.filePath("link.log")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.log"));
    QFile open(folder.filePath("open.log"));
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    open.write("earlier\n");
    open.close();
    // Group and other read are added so that the test can see OpenTraceFile take them away from an
    // existing file.
    ASSERT_TRUE(open.setPermissions(Private() | QFileDevice::ReadOther | QFileDevice::ReadGroup));

    struct Case {
        const char* name;
        bool opens;
        const char* why;
    };
    // An empty reason matches any ending, so the folder case checks only the common prefix of the
    // error.
    const Case cases[] = {
        {"new.log", true, ""},
        {"open.log", true, ""}, // the teacher's own file: appended to, and made private
        {"link.log", false, "it is a symbolic link."},
        {"folder.log", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        QString error;
        std::unique_ptr<QFile> file = OpenTraceFile(path, error);
        EXPECT_EQ(file != nullptr, c.opens) << error.toStdString();
        if (!file) {
            EXPECT_TRUE(error.startsWith("Cannot write the trace to " + path + ": "))
                << error.toStdString();
            EXPECT_TRUE(error.endsWith(QLatin1String(c.why))) << error.toStdString();
            continue;
        }
        file->write("traced\n");
        file->close();
        // Both the new and the existing file end up with owner and user read and write and nothing
        // more.
        EXPECT_EQ(QFile(path).permissions(), Private());
    }
    EXPECT_FALSE(QFile::exists(target)); // nothing was made at the link's end
    QFile appended(folder.filePath("open.log"));
    ASSERT_TRUE(appended.open(QIODevice::ReadOnly));
    EXPECT_EQ(appended.readAll(), "earlier\ntraced\n");
}

// A file of another user at the name is refused (only root can make one here).
TEST(TraceFile, AFileOfAnotherUserIsRefused) {
    // Changing a file's owner needs root, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir folder;
    const QString path = folder.filePath("theirs.log");
    QFile theirs(path);
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.close();
    // Hands the file to a user and group id that differ from root's, which makes it someone else's
    // file.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    QString error;
    EXPECT_EQ(OpenTraceFile(path, error), nullptr);
    EXPECT_TRUE(error.endsWith("it is not a file of your own.")) << error.toStdString();
}

} // namespace
