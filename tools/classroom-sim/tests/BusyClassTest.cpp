// A class at a given rate, as the busy-class measurements drive it: the mix of lines, a class of
// more students than the name pairs cover, and the lag probe that the client answers in order.

#include "SimProcess.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <cctype>

namespace {

using namespace simtest;

const QByteArray Marker("\xC2\xC3\xC4", 3);

struct Tally {
    int classLines = 0;
    int chat = 0;      // codes 2 and 12
    int questions = 0; // code 12
    int statuses = 0;  // code 4
    int helpFaces = 0; // code 4 with the crying face
    int probes = 0;    // code 0 from the server, answered
    QSet<QByteArray> askers;
    QList<QByteArray> statusList; // fields of code 9 after the code
    bool echoed = false;          // our own public chat came back
};

// Reads what the server sends and answers each identification request at once, as the client
// does, until `done` or a minute has passed.
bool Attend(QTcpSocket& socket, Tally& tally, const std::function<bool()>& done) {
    QElapsedTimer watch;
    watch.start();
    while (!done()) {
        if (watch.elapsed() > 60000)
            return false;
        if (!socket.canReadLine() && !socket.waitForReadyRead(10000))
            return false;
        while (socket.canReadLine()) {
            const QList<QByteArray> f = socket.readLine().chopped(2).split('$');
            // Fields are separated by "$$$": every third piece is a field.
            QList<QByteArray> fields;
            for (qsizetype i = 0; i < f.size(); i += 3)
                fields.append(f[i]);
            if (fields.size() < 4 || fields[0] != Marker)
                continue;
            const QByteArray code = fields[3];
            if (fields[1] == "Server" && fields[2] == "Admin") {
                if (code == "0") {
                    socket.write(Marker + "$$$2$$$Ann$$$Lee$$$Biology\r\n");
                    ++tally.probes;
                } else if (code == "9") {
                    tally.statusList = fields.mid(5);
                }
                continue;
            }
            if (fields[1] == "Ann" && fields[2] == "Lee") {
                tally.echoed = tally.echoed || (code == "2" && fields.value(6) == "hi");
                continue;
            }
            ++tally.classLines;
            if (code == "2" || code == "12")
                ++tally.chat;
            if (code == "12") {
                ++tally.questions;
                tally.askers.insert(fields[1] + ' ' + fields[2]);
            }
            if (code == "4") {
                ++tally.statuses;
                tally.helpFaces += fields.value(5) == "4";
            }
        }
    }
    return true;
}

TEST(BusyClass, RateMixProbesAndALargeClass) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lagFile = folder.filePath(QStringLiteral("lag.txt"));
    Simulator sim(folder, {"--rate", "400", "--students", "1200", "--seed", "3", "--quiet",
                           "--lag-file", lagFile});
    const int port = sim.CommPort();
    ASSERT_NE(port, 0) << sim.Stderr().toStdString();
    QTcpSocket socket;
    ASSERT_TRUE(ConnectTeacher(socket, port));

    Tally tally;
    ASSERT_TRUE(
        Attend(socket, tally, [&] { return tally.classLines >= 1500 && tally.probes >= 3; }))
        << "lines " << tally.classLines << ", probes " << tally.probes;
    // Our own identification, sent while probes are open, is still chat when it is chat.
    socket.write(Marker + "$$$2$$$255$$$0$$$hi\r\n");
    ASSERT_TRUE(Attend(socket, tally, [&] { return tally.echoed; }));

    // About half chat, half status reports, with questions and crying faces from a few.
    EXPECT_GT(tally.chat, tally.classLines * 3 / 10);
    EXPECT_LT(tally.chat, tally.classLines * 7 / 10);
    EXPECT_GT(tally.statuses, tally.classLines * 3 / 10);
    EXPECT_GT(tally.questions, 0);
    EXPECT_GT(tally.helpFaces, 0);
    EXPECT_LE(tally.askers.size(), 5);

    // About a third of 1,200 students online at the start, each named once; the pairs of first
    // and last names run out at 576, so later students have a numbered last name.
    ASSERT_EQ(tally.statusList.size() % 3, 0);
    QSet<QByteArray> names;
    bool numbered = false;
    for (qsizetype i = 0; i + 2 < tally.statusList.size(); i += 3) {
        const QByteArray last = tally.statusList[i + 1];
        numbered = numbered || (!last.isEmpty() && std::isdigit(uchar(last.back())));
        names.insert(tally.statusList[i] + ' ' + last);
    }
    EXPECT_EQ(names.size(), tally.statusList.size() / 3);
    EXPECT_GT(names.size(), 250);
    EXPECT_TRUE(numbered);

    ASSERT_TRUE(sim.Stop());
    const QString figures = ReadText(lagFile);
    static const QRegularExpression line(QStringLiteral(R"(^(\w+) ([\d.]+)$)"),
                                         QRegularExpression::MultilineOption);
    QMap<QString, double> value;
    for (auto it = line.globalMatch(figures); it.hasNext();) {
        const auto m = it.next();
        value[m.captured(1)] = m.captured(2).toDouble();
    }
    for (const char* key : {"probes", "median_ms", "p95_ms", "worst_ms", "unanswered",
                            "handled_lines", "handled_per_s"})
        EXPECT_TRUE(value.contains(QString::fromLatin1(key))) << key << " in:\n"
                                                              << figures.toStdString();
    EXPECT_GE(value["probes"], 3);
    EXPECT_LE(value["median_ms"], value["p95_ms"]);
    EXPECT_LE(value["p95_ms"], value["worst_ms"]);
    // The answered probes account for the class lines before them, and those came at the rate.
    EXPECT_GT(value["handled_lines"], 0);
    EXPECT_GT(value["handled_per_s"], 100);
}

} // namespace
