#include "common/TcpClient.h"
#include "ScriptedServer.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

// A wait host that lets every wait run to its end.
class NeverCancel : public WaitHost {
public:
    bool Cancelled() override { return false; }
    QEventLoop::ProcessEventsFlags Events() override { return QEventLoop::AllEvents; }
};

class TcpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.Host = "127.0.0.1";
        client.Port = server.Port();
        client.Connect();
        ASSERT_TRUE(server.WaitForClient());
    }

    // Reads with a generous time-out so that loopback scheduling never decides a test.
    QByteArray Line() { return client.ReadLine(1000); }

    QString FailureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const ConnectionError& error) {
            return error.Text();
        }
        return {};
    }

    ScriptedServer server;
    TcpClient client;
};

TEST_F(TcpClientTest, WritesTextAndCrLfAsOneLine) {
    client.WriteLine("\xC2\xC3\xC4$$$2$$$Ann");
    client.WriteLine("");
    const QByteArray expected("\xC2\xC3\xC4$$$2$$$Ann\r\n\r\n");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

TEST_F(TcpClientTest, ReadsLinesAsSentAndKeepsIncompleteBytes) {
    server.Send("first\r\nsecond\nthird\r\r\n\r\npart");
    EXPECT_EQ(Line(), "first");
    EXPECT_EQ(Line(), "second");
    EXPECT_EQ(Line(), "third\r");      // only the CR right before the LF goes
    EXPECT_EQ(Line(), "");             // an empty line reads like no line
    EXPECT_EQ(client.ReadLine(5), ""); // "part" is incomplete: nothing yet
    server.Send("ial\r\n");
    EXPECT_EQ(Line(), "partial");
    EXPECT_EQ(client.ReadLine(5), "");
}

TEST_F(TcpClientTest, PassesEveryByteAndHugeLinesThrough) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\n')
            all.append(static_cast<char>(b));
    all.append('x'); // so the line does not end in CR
    const QByteArray huge(8 * 1024 * 1024, 'h');
    server.SendInBackground(all + "\n" + huge + "\r\n");
    EXPECT_EQ(Line(), all);
    QByteArray line;
    for (int i = 0; i < 100 && line.isEmpty(); ++i)
        line = Line();
    EXPECT_EQ(line.size(), huge.size());
}

TEST_F(TcpClientTest, ReportsThePeerClosingAfterTheLastCompleteLine) {
    server.Send("last\r\nunfinished");
    server.CloseClient();
    EXPECT_EQ(Line(), "last");
    EXPECT_EQ(FailureOf([&] { Line(); }), "Connection Closed Gracefully.");
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(FailureOf([&] { Line(); }), "Connection Closed Gracefully.");
}

TEST_F(TcpClientTest, AWriteThePeerStopsTakingFailsAfterTheStallLimitInsteadOfHanging) {
    server.StopReadingAt(1000);
    std::uint32_t now = 0;
    client.Ticks = [&now] { return now; };
    client.WriteStallLimitMs = 200;
    // Far more than the socket buffers of both ends hold: the write returns, the rest waits.
    client.WriteRaw(QByteArray(64 << 20, 'x'));
    EXPECT_GT(client.PendingOutput(), 0);
    now += 199;
    EXPECT_EQ(FailureOf([&] { client.ReadLine(5); }), QString());
    // The kernel may still move bytes into the peer's growing buffers for a while, and every
    // such step counts as progress; once they are full, the limit runs out.
    QString failure;
    for (int step = 0; step < 500 && failure.isEmpty(); ++step) {
        now += 200;
        failure = FailureOf([&] { client.ReadLine(5); });
    }
    EXPECT_EQ(failure, QStringLiteral("Socket Error # 110\nConnection timed out"));
    EXPECT_FALSE(client.Connected());
}

TEST_F(TcpClientTest, WritingToAClosedConnectionFails) {
    server.CloseClient();
    EXPECT_EQ(FailureOf([&] { client.WriteLine("hello"); }), "Connection Closed Gracefully.");
    // A peer that reset the connection has gone just the same, whether the write finds out while
    // taking in what arrived or while sending.
    client.Connect();
    ASSERT_TRUE(server.WaitForClient());
    server.ResetClient();
    EXPECT_EQ(FailureOf([&] { client.WriteLine("hello"); }), "Connection Closed Gracefully.");
    TcpClient neverOpened;
    EXPECT_EQ(FailureOf([&] { neverOpened.WriteLine("hello"); }), "Connection Closed Gracefully.");
}

TEST_F(TcpClientTest, ReadsExactLengthsAcrossPackets) {
    server.Send(QByteArray("\x00\x00\x00\x05", 4));
    server.Send("ab");
    EXPECT_EQ(client.ReadExact(4), QByteArray("\x00\x00\x00\x05", 4));
    server.Send("cde\r\nline\r\n");
    EXPECT_EQ(client.ReadExact(5), "abcde");
    EXPECT_EQ(Line(), ""); // the CR LF after the record
    EXPECT_EQ(Line(), "line");
    client.WriteRaw(QByteArray("\x01\x02", 2));
    EXPECT_EQ(server.WaitForBytes(2), QByteArray("\x01\x02", 2));
}

TEST_F(TcpClientTest, IdleTimeOutsCountSilenceNotTheWholeRead) {
    // Bytes that keep trickling in never run out a time-out that a single gap would exceed: the
    // trickle lasts well over the idle limit, each gap stays far below it even on a busy machine.
    // A jthread joins on every path, so a failed read cannot take the whole program down.
    std::jthread trickle([this] {
        for (int i = 0; i < 6; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            server.Send("ab");
        }
        server.Send("\r\nname\n\nrest");
    });
    EXPECT_EQ(client.ReadExact(10, 1000), "ababababab");
    EXPECT_EQ(client.ReadLineWithin(100, 1000), std::optional<QByteArray>("ab"));
    trickle.join();
    EXPECT_EQ(client.ReadLineWithin(100, 1000), std::optional<QByteArray>("name"));
    EXPECT_EQ(client.ReadLineWithin(100, 1000), std::optional<QByteArray>("")); // a real empty line
    EXPECT_THROW(client.ReadLineWithin(100, 50), ConnectionTimeout);            // "rest" never ends
    EXPECT_THROW(client.ReadExact(5, 50), ConnectionTimeout);
    EXPECT_EQ(client.ReadExact(4, 50), "rest"); // what arrived stays buffered
    server.Send(QByteArray(50, 'x') + "\n");
    EXPECT_EQ(client.ReadLineWithin(20, 1000), std::nullopt); // no LF within 20 bytes
    EXPECT_EQ(client.ReadLineWithin(60, 1000), std::optional<QByteArray>(QByteArray(50, 'x')));
}

TEST(TcpClientConnect, RefusedAndUnknownHostsFailWithAText) {
    TcpClient client;
    client.Host = "127.0.0.1";
    client.Port = UnusedPort();
    try {
        client.Connect();
        ADD_FAILURE() << "connected to a closed port";
    } catch (const ConnectionError& error) {
        EXPECT_TRUE(error.Text().startsWith("Socket Error # 111\n")) << error.Text().toStdString();
    }
    // Names are looked up aside while a wait host keeps the window going, with the same result.
    NeverCancel host;
    for (WaitHost* waiting : {static_cast<WaitHost*>(nullptr), static_cast<WaitHost*>(&host)}) {
        client.Waiting = waiting;
        client.Host = "no-such-host.invalid";
        try {
            client.Connect();
            ADD_FAILURE() << "connected to an unknown host";
        } catch (const ConnectionError& error) {
            EXPECT_TRUE(error.Text().startsWith("Host not found: no-such-host.invalid ("))
                << error.Text().toStdString();
        }
        EXPECT_FALSE(client.Connected());
        ScriptedServer server;
        client.Host = "localhost";
        client.Port = server.Port();
        client.Connect();
        EXPECT_TRUE(server.WaitForClient());
        client.Disconnect();
    }
}

} // namespace
