// What the lesson record keeps, and that it stays bounded in a busy lesson.

#include "report/LessonRecord.h"
#include "report/LessonReport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0));

void AddStudent(TStudentList& roster, const QByteArray& first, const QByteArray& last) {
    TStudent& student = roster.Add();
    student.FirstName = first;
    student.LastName = last;
}

TEST(LessonRecord, NotesOnlyTheStudentsWhoseStatusChanged) {
    TStudentList roster;
    AddStudent(roster, "Ann", "Lee");
    AddStudent(roster, "Bob", "Ray");
    LessonRecord record;
    record.LessonStarted("Biology", "Tess Teach", roster, Start);

    // Only Bob changes, so the call at +10 notes one change.
    roster.Item(1).SetStatusCode(5);
    record.ClassChanged(roster, Start.addSecs(10));
    // An unchanged roster adds neither a status change nor a tally sample.
    record.ClassChanged(roster, Start.addSecs(20)); // nothing changed
    roster.Item(0).SetStatusCode(1);
    roster.Item(1).SetStatusCode(0);
    // Two changes at the same time are noted in seat order: Ann before Bob.
    record.ClassChanged(roster, Start.addSecs(30));

    std::vector<std::tuple<qint64, QString, int>> changes;
    for (const StatusChange& change : record.StatusChanges().Entries())
        changes.emplace_back(Start.secsTo(change.at), record.StudentName(change), change.status);
    const std::vector<std::tuple<qint64, QString, int>> expected = {
        {10, QStringLiteral("Bob Ray"), 5},
        {30, QStringLiteral("Ann Lee"), 1},
        {30, QStringLiteral("Bob Ray"), 0}};
    EXPECT_EQ(changes, expected);

    // A sample at the start, then one per call that changed something.
    std::vector<qint64> samples;
    for (const TallySample& sample : record.Tallies().Entries())
        samples.push_back(Start.secsTo(sample.at));
    // One sample at LessonStarted, then one for each ClassChanged call that changed something; the
    // +20 call adds none.
    EXPECT_EQ(samples, (std::vector<qint64>{0, 10, 30}));
    EXPECT_EQ(TallyDescription(record.Tallies().Entries().back().Tally()),
              QStringLiteral(
                  "Happy 1, Sad 0, Winking 0, Crying 0, Yes 0, No 0, Sleeping 0; 1 of 2 online"));
    // Bob was online, with status 5, from +10 until he went offline at +30, which gives one
    // interval ending at +30.
    ASSERT_EQ(record.Attendance().Intervals(1).size(), 1u);
    EXPECT_EQ(record.Attendance().Intervals(1)[0].to, Start.addSecs(30));
}

// Counts follow seat order, students with no messages included; a sender not on the roster comes
// after them. The third argument marks a message as private, so Bob has 2 public and 1 private.
TEST(LessonRecord, CountsMessagesPerStudentInSeatOrder) {
    TStudentList roster;
    AddStudent(roster, "Ann", "Lee");
    AddStudent(roster, "Bob", "Ray");
    LessonRecord record;
    record.LessonStarted("Biology", "Tess Teach", roster, Start);
    record.ChatMessage("Bob", "Ray", false);
    record.ChatMessage("bob", "RAY", true); // matched as the class list matches names
    record.ChatMessage("Zed", "Visitor", false);
    record.ChatMessage("Bob", "Ray", false);

    std::vector<std::tuple<QString, bool, int, int>> counts;
    for (const MessageCount& count : record.Messages())
        counts.emplace_back(count.name, count.onRoster, count.publicMessages,
                            count.privateMessages);
    const std::vector<std::tuple<QString, bool, int, int>> expected = {
        {QStringLiteral("Ann Lee"), true, 0, 0},
        {QStringLiteral("Bob Ray"), true, 2, 1},
        {QStringLiteral("Zed Visitor"), false, 1, 0}};
    EXPECT_EQ(counts, expected);
}

TEST(LessonRecord, KeepsTheNewestEntriesAndSaysHowManyWereDropped) {
    LessonRecord record;
    TStudentList roster;
    record.LessonStarted("Biology", "Tess Teach", roster, Start);
    // Three lines over the limit: the oldest three, "0" to "2", are dropped and counted.
    const size_t lines = LessonRecord::MaxEntries + 3;
    for (size_t i = 0; i < lines; ++i)
        record.TranscriptLine(QString::number(qulonglong(i)), 128, false, false);
    QImage board(8, 8, QImage::Format_RGB32);
    board.fill(Qt::white);
    // Boards are sent at Start + i seconds; one over MaxBoards drops the board at +0, so the
    // oldest kept is at +1.
    for (size_t i = 0; i < LessonRecord::MaxBoards + 1; ++i)
        record.BoardSent(board, Start.addSecs(qint64(i)));
    record.LessonEnded(roster, board, Start.addSecs(3600));

    const auto& transcript = record.Transcript();
    ASSERT_EQ(transcript.Entries().size(), LessonRecord::MaxEntries);
    EXPECT_EQ(transcript.Dropped(), 3u);
    EXPECT_EQ(transcript.Entries().front().text, QStringLiteral("3"));
    EXPECT_EQ(transcript.Entries().back().text, QString::number(lines - 1));
    ASSERT_EQ(record.Boards().Entries().size(), LessonRecord::MaxBoards);
    EXPECT_EQ(record.Boards().Entries().front().at, Start.addSecs(1));

    const QString html = QString::fromUtf8(LessonReportHtml(record, record.End()));
    // The report states how many transcript lines and boards were dropped.
    EXPECT_TRUE(html.contains(QStringLiteral("Left out: the first 3 lines of this lesson")));
    EXPECT_TRUE(html.contains(QStringLiteral("Left out: the first 1 board of this lesson")));
}

// Long lines fill the transcript's bytes long before its lines: the oldest go, the newest stay.
TEST(LessonRecord, TheTranscriptStaysWithinItsBytes) {
    LessonRecord record;
    const QString line(4096, QLatin1Char('x'));
    // The count of lines that would fit by size alone. The numeric prefix makes each line a little
    // longer, which is why the kept count is checked only against fit - 10.
    const std::size_t fit = LessonRecord::MaxTranscriptBytes / TextBytes(line.size());
    for (std::size_t i = 0; i < fit + 10; ++i)
        record.TranscriptLine(QString::number(qulonglong(i)) + line, 128, false, false);

    const auto& transcript = record.Transcript();
    std::size_t bytes = 0;
    for (const TranscriptEntry& entry : transcript.Entries())
        bytes += TextBytes(entry.text.size());
    EXPECT_LE(bytes, LessonRecord::MaxTranscriptBytes);
    EXPECT_GE(transcript.Entries().size(), fit - 10);
    // Every line is either kept or counted as dropped, never lost silently.
    EXPECT_EQ(transcript.Dropped() + transcript.Entries().size(), fit + 10);
    // The newest line, numbered fit + 9, is always kept.
    EXPECT_TRUE(transcript.Entries().back().text.startsWith(QString::number(qulonglong(fit + 9))));

    // One line over the whole budget still shows, alone.
    record.TranscriptLine(QString(int(LessonRecord::MaxTranscriptBytes), QLatin1Char('y')), 0,
                          false, false);
    ASSERT_EQ(transcript.Entries().size(), 1u);
    EXPECT_EQ(transcript.Entries().front().text.front(), QLatin1Char('y'));
}

} // namespace
