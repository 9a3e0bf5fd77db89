#include "common/Trace.h"
#include "ScriptedServer.h"
#include "TraceCapture.h"
#include "common/TcpClient.h"

#include <gtest/gtest.h>

namespace {

TEST(Trace, ShowsAnyBytesAsOneLineOfPlainText) {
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
    client.WriteLine("\xC2\xC3\xC4$$$2$$$secret", QByteArray("\xC2\xC3\xC4$$$2$$$***"));
    client.WriteRaw(QByteArray(100, 'j'));
    server.Send("hello\r\n" + QByteArray(40, 'p'));
    EXPECT_EQ(client.ReadLine(1000), "hello");
    EXPECT_EQ(client.ReadExact(40, 1000).size(), 40);
    client.Disconnect();
    // The server got the real line; the trace shows only the copy it was given.
    EXPECT_TRUE(server.WaitFor([](const QByteArray& got) { return got.contains("secret"); }));
    const QString port = QString::number(server.Port());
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
