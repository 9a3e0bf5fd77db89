// The queue of students waiting for the teacher and the list of quiet ones, fed as the window
// feeds them, with the times stepped by hand.

#include "questions/QuestionQueue.h"

#include "common/CommMessages.h"
#include "session/Config.h"

#include "QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Start = 1'700'000'000'000; // any moment; the queue only takes differences

// The queue is keyed by names as bytes, the same type the tests compare against.
const QByteArray Ann = "Ann Lee", Bob = "Bob Ray", Cy = "Cy Fox", Di = "Di Kim";

// A class of four, all online with a happy face at the start of the lesson.
QuestionQueue ClassOfFour(const QuestionsConfig& config = {}) {
    QuestionQueue queue(config);
    // Face 1 at Start sets every student online and starts each one's quiet time at Start.
    for (const QByteArray& name : {Ann, Bob, Cy, Di})
        queue.StatusReport(name, 1, Start);
    return queue;
}

// Reduces the waiting list to its names, keeping the queue's order.
std::vector<QByteArray> WaitingNames(const QuestionQueue& queue) {
    std::vector<QByteArray> names;
    for (const WaitingStudent& student : queue.Waiting())
        names.push_back(student.name);
    return names;
}

// The quiet list depends on the moment asked about, so the caller passes it.
std::vector<QByteArray> QuietNames(const QuestionQueue& queue, qint64 now) {
    std::vector<QByteArray> names;
    for (const QuietStudent& student : queue.Quiet(now))
        names.push_back(student.name);
    return names;
}

TEST(QuestionQueue, WaitsInTheOrderStudentsAskedByMessageOrFace) {
    QuestionQueue queue = ClassOfFour();
    queue.StatusReport(Cy, 4, Start + 1 * Minute);                 // crying asks for help
    queue.PrivateMessage(Ann, {u"Page 3?"_s}, Start + 2 * Minute); // so does a private message
    queue.StatusReport(Bob, 2, Start + 3 * Minute);                // sad does not, by default
    queue.PrivateMessage(Di, {u"Me too"_s}, Start + 4 * Minute);
    // Asking again, by either way, keeps the place.
    queue.PrivateMessage(Cy, {u"Still stuck"_s}, Start + 5 * Minute);
    queue.StatusReport(Ann, 4, Start + 6 * Minute);
    // Cy asked first at minute 1, then Ann at 2 and Di at 4. Bob's sad face 2 is not in the
    // default help faces, the single face 4, so Bob never waits. Cy's later message and Ann's
    // later crying leave both where they were.
    EXPECT_EQ(WaitingNames(queue), (std::vector<QByteArray>{Cy, Ann, Di}));

    const std::vector<WaitingStudent> waiting = queue.Waiting();
    // since stays at the first ask. A later ask of the other kind adds to the entry without moving
    // it: Cy keeps minute 1 but shows his newer text.
    EXPECT_EQ(waiting[0].since, Start + 1 * Minute);
    EXPECT_EQ(waiting[0].helpFace, 4);
    EXPECT_EQ(waiting[0].latestText, u"Still stuck"_s);
    EXPECT_EQ(waiting[1].since, Start + 2 * Minute);
    EXPECT_EQ(waiting[1].helpFace, 4);
    // helpFace is the face that asked. Ann gains 4 from her later crying, while Di, who only
    // wrote, has 0.
    EXPECT_EQ(waiting[2].helpFace, 0);
}

TEST(QuestionQueue, OneEntryPerStudentWithTheNewestTextAndHowManyCameBefore) {
    QuestionQueue queue = ClassOfFour();
    queue.PrivateMessage(Ann, {u"first"_s}, Start + 1);
    queue.PrivateMessage(Bob, {u"hello"_s}, Start + 2);
    queue.PrivateMessage(Ann, {u"second"_s}, Start + 3);
    // A list row has one line: the pieces of a message are joined, control characters blanked.
    queue.PrivateMessage(Ann, {u"third"_s, u"line\x01"_s}, Start + 4);

    const std::vector<WaitingStudent> waiting = queue.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].name, Ann);
    // The two pieces come out as the one line "third line".
    EXPECT_EQ(waiting[0].latestText, u"third line"_s);
    // moreMessages counts the messages before the newest. Ann sent first and second before third,
    // so the count is 2, and since stays at her first, Start + 1.
    EXPECT_EQ(waiting[0].moreMessages, 2);
    EXPECT_EQ(waiting[0].since, Start + 1);
    EXPECT_EQ(waiting[1].moreMessages, 0);

    // However long a message a server sends, the queue keeps a row's worth of it.
    queue.PrivateMessage(Bob, {QString(100000, u'x')}, Start + 5);
    // A message of 100000 characters is cut to MaxKeptText.
    EXPECT_EQ(queue.Waiting()[1].latestText.size(), QuestionQueue::MaxKeptText);
}

// How a wait ends, or does not: each case starts with Ann waiting with a message and Bob with
// the crying face, then does one thing.
TEST(QuestionQueue, WhatEndsAWait) {
    // Each case is a description, an action taken at minute 5, the names left waiting in order,
    // and the kinds of ended waits in order.
    struct Case {
        const char* what;
        std::function<void(QuestionQueue&, qint64)> act;
        std::vector<QByteArray> stillWaiting;
        std::vector<WaitEnd> ended;
    };
    const std::vector<Case> cases = {
        {"a private message to Ann answers her",
         [](QuestionQueue& q, qint64 at) { q.TeacherMessageSent(Ann, at); },
         {Bob},
         {WaitEnd::Answered}},
        {"a private message answers a help face too",
         [](QuestionQueue& q, qint64 at) { q.TeacherMessageSent(Bob, at); },
         {Ann},
         {WaitEnd::Answered}},
        {"a message to the whole class answers nobody",
         [](QuestionQueue& q, qint64 at) { q.TeacherMessageSent(EveryoneTarget, at); },
         {Ann, Bob},
         {}},
        {"a private message to someone not waiting changes nothing",
         [](QuestionQueue& q, qint64 at) { q.TeacherMessageSent(Cy, at); },
         {Ann, Bob},
         {}},
        {"dismissing removes without an answer",
         [](QuestionQueue& q, qint64 at) { q.Dismiss(Ann, at); },
         {Bob},
         {WaitEnd::Dismissed}},
        {"a help face that turns into another face ends the wait it made",
         [](QuestionQueue& q, qint64 at) { q.StatusReport(Bob, 5, at); },
         {Ann},
         {WaitEnd::FaceEnded}},
        {"another help face keeps the place",
         [](QuestionQueue& q, qint64 at) { q.StatusReport(Bob, 2, at); },
         {Ann, Bob},
         {}},
        {"a student who writes in public still waits",
         [](QuestionQueue& q, qint64 at) { q.Wrote(Ann, at); },
         {Ann, Bob},
         {}},
        {"a face on a student waiting with a message keeps the message's wait",
         [](QuestionQueue& q, qint64 at) {
             // Ann waits by message, so a help face and then a happy one leave her message's wait
             // in place.
             q.StatusReport(Ann, 4, at);
             q.StatusReport(Ann, 1, at);
         },
         {Ann, Bob},
         {}},
        {"a message from a student waiting with a face outlasts the face",
         [](QuestionQueue& q, qint64 at) {
             // Once Bob has also written, his happy face no longer ends his wait.
             q.PrivateMessage(Bob, {u"help"_s}, at);
             q.StatusReport(Bob, 1, at);
         },
         {Ann, Bob},
         {}},
        {"going offline keeps both waiting",
         [](QuestionQueue& q, qint64 at) {
             q.StatusReport(Ann, 0, at);
             q.StatusReport(Bob, 0, at);
         },
         {Ann, Bob},
         {}},
        {"back online with a happy face ends only the face's wait",
         [](QuestionQueue& q, qint64 at) {
             // Both go offline and come back happy. Only Bob's wait came from a face, so only his
             // ends, as FaceEnded.
             q.StatusReport(Ann, 0, at);
             q.StatusReport(Bob, 0, at);
             q.StatusReport(Ann, 1, at);
             q.StatusReport(Bob, 1, at);
         },
         {Ann},
         {WaitEnd::FaceEnded}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionsConfig config;
        // With faces 4 and 2 both asking for help, Bob's change from 4 to 2 keeps his place. A
        // change to 5 or to 1 ends it.
        config.helpFaces = {4, 2};
        QuestionQueue queue = ClassOfFour(config);
        queue.PrivateMessage(Ann, {u"?"_s}, Start + Minute);
        queue.StatusReport(Bob, 4, Start + 2 * Minute);
        // Every action happens at minute 5, so each finished wait must end then.
        c.act(queue, Start + 5 * Minute);
        EXPECT_EQ(WaitingNames(queue), c.stillWaiting);
        std::vector<WaitEnd> ended;
        for (const FinishedWait& wait : queue.FinishedWaits()) {
            ended.push_back(wait.how);
            EXPECT_EQ(wait.ended, Start + 5 * Minute);
        }
        EXPECT_EQ(ended, c.ended);
        // Ann and Bob asked once each. Ending a wait never lowers the count, so it is 2 in every
        // case.
        EXPECT_EQ(queue.AskedCount(), 2u);
    }
}

TEST(QuestionQueue, AStudentWhoGoesOfflineKeepsTheirPlaceMarkedOffline) {
    QuestionQueue queue = ClassOfFour();
    queue.PrivateMessage(Ann, {u"one"_s}, Start + 1);
    queue.PrivateMessage(Bob, {u"two"_s}, Start + 2);
    // Face 0 takes Ann offline, but she keeps her first place.
    queue.StatusReport(Ann, 0, Start + 3);
    std::vector<WaitingStudent> waiting = queue.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].name, Ann);
    EXPECT_TRUE(waiting[0].offline);
    EXPECT_FALSE(waiting[1].offline);

    // Back again, still first; and the teacher can answer a student who is away.
    queue.StatusReport(Ann, 1, Start + 4);
    waiting = queue.Waiting();
    EXPECT_EQ(waiting[0].name, Ann);
    EXPECT_FALSE(waiting[0].offline);
    queue.StatusReport(Bob, 0, Start + 5);
    // Bob is offline, yet a teacher's message still ends his wait.
    queue.TeacherMessageSent(Bob, Start + 6);
    EXPECT_EQ(WaitingNames(queue), (std::vector<QByteArray>{Ann}));
}

TEST(QuestionQueue, AsksAgainAfterAnAnswerAtTheEndOfTheQueue) {
    QuestionQueue queue = ClassOfFour();
    queue.PrivateMessage(Ann, {u"a"_s}, Start + 1);
    queue.PrivateMessage(Bob, {u"b"_s}, Start + 2);
    queue.TeacherMessageSent(Ann, Start + 3);
    queue.PrivateMessage(Ann, {u"again"_s}, Start + 4);
    // After her answer, Ann's new message starts a new wait behind Bob. Its count of earlier
    // messages starts at 0 again, and since is the new ask.
    EXPECT_EQ(WaitingNames(queue), (std::vector<QByteArray>{Bob, Ann}));
    EXPECT_EQ(queue.Waiting()[1].moreMessages, 0);
    EXPECT_EQ(queue.Waiting()[1].since, Start + 4);
    // Ann's two asks and Bob's one make 3.
    EXPECT_EQ(queue.AskedCount(), 3u);
}

TEST(QuestionQueue, AlertsWhenTheOldestHasWaitedTheAlertMinutes) {
    QuestionsConfig config;
    config.alertMinutes = 3;
    QuestionQueue queue = ClassOfFour(config);
    // An empty queue never alerts, even an hour in.
    EXPECT_FALSE(queue.AnyoneWaitsTooLong(Start + 60 * Minute));
    queue.PrivateMessage(Ann, {u"a"_s}, Start);
    queue.PrivateMessage(Bob, {u"b"_s}, Start + 2 * Minute);
    // With 3 alert minutes, Ann waiting since Start alerts exactly at 3 minutes, not 1 ms before.
    EXPECT_FALSE(queue.AnyoneWaitsTooLong(Start + 3 * Minute - 1));
    EXPECT_TRUE(queue.AnyoneWaitsTooLong(Start + 3 * Minute));
    queue.TeacherMessageSent(Ann, Start + 3 * Minute);
    // After Ann is answered, Bob, who has waited since minute 2, is the oldest, so the alert moves
    // to minute 5.
    EXPECT_FALSE(queue.AnyoneWaitsTooLong(Start + 5 * Minute - 1));
    EXPECT_TRUE(queue.AnyoneWaitsTooLong(Start + 5 * Minute));
}

TEST(QuestionQueue, QuietStudentsLongestQuietFirstUntilTheyWriteOrChangeTheirFace) {
    QuestionsConfig config;
    config.quietMinutes = 10;
    QuestionQueue queue(config);
    queue.StatusReport(Ann, 1, Start);
    queue.StatusReport(Bob, 1, Start + 1 * Minute);
    queue.StatusReport(Cy, 1, Start + 2 * Minute);
    queue.StatusReport(Di, 1, Start + 3 * Minute);
    queue.Wrote(Ann, Start + 4 * Minute);

    // Bob has been quiet since minute 1, so with 10 quiet minutes he is listed from minute 11, not
    // 1 ms before. Ann's public message at minute 4 restarted her quiet time.
    EXPECT_EQ(QuietNames(queue, Start + 11 * Minute - 1), std::vector<QByteArray>{});
    EXPECT_EQ(QuietNames(queue, Start + 11 * Minute), (std::vector<QByteArray>{Bob}));
    // At minute 14 all four have passed 10 minutes, and the order is by quiet start: Bob 1, Cy 2,
    // Di 3, Ann 4.
    EXPECT_EQ(QuietNames(queue, Start + 14 * Minute), (std::vector<QByteArray>{Bob, Cy, Di, Ann}));
    EXPECT_EQ(queue.Quiet(Start + 14 * Minute)[0].quietSince, Start + 1 * Minute);

    // Each case does one thing to Cy at minute 14; ten minutes later whoever was taken off is
    // quiet again, at the end of the list.
    struct Case {
        const char* what;
        std::function<void(QuestionQueue&, qint64)> act;
        std::vector<QByteArray> quiet;
        std::vector<QByteArray> tenMinutesLater;
    };
    // all is the list at minute 14. Two lists show Cy taken off: allButCy while he is gone, and
    // cyLast once he is quiet again, behind the rest.
    const std::vector<QByteArray> all = {Bob, Cy, Di, Ann}, allButCy = {Bob, Di, Ann},
                                  cyLast = {Bob, Di, Ann, Cy};
    const std::vector<Case> cases = {
        {"a public message", [](QuestionQueue& q, qint64 at) { q.Wrote(Cy, at); }, allButCy,
         cyLast},
        {"a private message",
         [](QuestionQueue& q, qint64 at) { q.PrivateMessage(Cy, {u"hi"_s}, at); }, allButCy,
         cyLast},
        {"a new face", [](QuestionQueue& q, qint64 at) { q.StatusReport(Cy, 3, at); }, allButCy,
         cyLast},
        {"the same face again is no change",
         [](QuestionQueue& q, qint64 at) { q.StatusReport(Cy, 1, at); }, all, all},
        {"going offline", [](QuestionQueue& q, qint64 at) { q.StatusReport(Cy, 0, at); }, allButCy,
         allButCy},
        {"a student the queue does not know",
         [](QuestionQueue& q, qint64 at) { q.Wrote("Ed Orr", at); }, all, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a copy, so every case starts from the same minute-14 queue.
        QuestionQueue copy = queue;
        c.act(copy, Start + 14 * Minute);
        EXPECT_EQ(QuietNames(copy, Start + 14 * Minute), c.quiet);
        EXPECT_EQ(QuietNames(copy, Start + 24 * Minute), c.tenMinutesLater);
    }
}

TEST(QuestionQueue, AClockSetBackKeepsTheListsInOrder) {
    QuestionQueue queue = ClassOfFour();
    queue.PrivateMessage(Ann, {u"a"_s}, Start + 10 * Minute);
    // Bob's message carries an earlier time than Ann's, yet he still waits behind her. His since
    // is raised to Ann's minute 10.
    queue.PrivateMessage(Bob, {u"b"_s}, Start + 5 * Minute); // the clock went back
    EXPECT_EQ(WaitingNames(queue), (std::vector<QByteArray>{Ann, Bob}));
    EXPECT_EQ(queue.Waiting()[1].since, Start + 10 * Minute);
}

TEST(QuestionQueue, FollowsAtMostMaxStudents) {
    QuestionQueue queue;
    // MaxStudents + 50 different students each send a message, and the waiting count stops at
    // MaxStudents.
    for (int i = 0; i < QuestionQueue::MaxStudents + 50; ++i)
        queue.PrivateMessage("Student " + QByteArray::number(i), {u"?"_s}, Start + i);
    EXPECT_EQ(queue.WaitingCount(), std::size_t(QuestionQueue::MaxStudents));
}

TEST(QuestionsConfig, ReadsTheThreeKeysWithTheirDefaults) {
    struct Case {
        const char* file;
        QList<int> helpFaces;
        int alert;
        int quiet;
    };
    // Each case gives the file's text, then the help faces, alert minutes and quiet minutes read
    // from it. An empty file gives the defaults {4}, 2 and 10. Section and key names match in any
    // case, and faces may be split by commas or spaces. An empty HelpFaces gives no faces. In
    // "0,9,x,3,3" only 3 is kept, once. An alert of 0 is accepted, but a quiet of 0, a negative
    // number or a word falls back to the default.
    const Case cases[] = {
        {"", {4}, 2, 10},
        {"[Questions]\n", {4}, 2, 10},
        {"[questions]\nhelpfaces=2, 4 6\nAlertMinutes=5\nQuietMinutes=15\n", {2, 4, 6}, 5, 15},
        {"[Questions]\nHelpFaces=\n", {}, 2, 10},
        {"[Questions]\nHelpFaces=0,9,x,3,3\nAlertMinutes=0\nQuietMinutes=0\n", {3}, 0, 10},
        {"[Questions]\nAlertMinutes=soon\nQuietMinutes=-4\n", {4}, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new temporary folder for each case, so no file carries over from the one before.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"config_teacher.ini"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        const QuestionsConfig config = ReadQuestionsConfig(path);
        // As vectors: Qt's own comparison of two empty lists hands memcmp a null pointer.
        EXPECT_EQ(std::vector<int>(config.helpFaces.begin(), config.helpFaces.end()),
                  std::vector<int>(c.helpFaces.begin(), c.helpFaces.end()));
        EXPECT_EQ(config.alertMinutes, c.alert);
        EXPECT_EQ(config.quietMinutes, c.quiet);
    }
}

} // namespace
