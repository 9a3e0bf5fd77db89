// The questions kept in the lesson archive: the section an archived lesson's report shows is the
// one the lesson had when its questions were last noted, and a forgotten lesson leaves none.

#include "../archive/ArchiveFixture.h"

#include "questions/QuestionsReport.h"

#include "QtPrinters.h"

#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

TEST(QuestionsArchive, AnArchivedLessonsReportHasTheQuestionsLastNoted) {
    QTemporaryDir dir;
    const QString file = ArchiveFile(dir.path());
    // The lesson starts on a fixed calendar time, and every queue time is counted in milliseconds
    // from it.
    const QDateTime start = At(2026, 3, 2, 9, 0);
    const qint64 t0 = start.toMSecsSinceEpoch();
    constexpr qint64 Minute = 60 * 1000;
    QuestionQueue queue;
    // Cy's name has angle brackets, and one of his messages has markup and two pieces. Whatever
    // the section makes of them, it must match what QuestionsSectionHtml makes of the last
    // summary.
    for (const char* name : {"Ann Lee", "Bob Ray", "Cy <Park>"})
        queue.StatusReport(name, 1, t0);
    queue.PrivateMessage("Ann Lee", {u"Page 3?"_s}, t0 + Minute);
    queue.TeacherMessageSent("Ann Lee", t0 + 3 * Minute);
    queue.StatusReport("Bob Ray", 4, t0 + 4 * Minute);
    queue.PrivateMessage("Cy <Park>", {u"<b>why</b>"_s, u"and how"_s}, t0 + 5 * Minute);
    queue.PrivateMessage("Cy <Park>", {u"hello?"_s}, t0 + 6 * Minute);
    // The earlier summary is taken at minute 5, before Cy goes offline. The last one, at minute
    // 20, still has Bob and Cy waiting, since Ann was answered at minute 3.
    const QuestionsSummary earlier = SummarizeQuestions(queue, t0 + 5 * Minute);
    queue.StatusReport("Cy <Park>", 0, t0 + 7 * Minute);
    const QuestionsSummary last = SummarizeQuestions(queue, t0 + 20 * Minute);
    ASSERT_EQ(last.stillWaiting.size(), 2u);
    ASSERT_TRUE(last.medianWaitMs && last.quietLongest);

    // The id is read inside the writer's scope, once the lesson has been flushed to the file.
    qint64 lesson = 0;
    {
        ArchiveWriter writer(file);
        QSignalSpy ready(&writer, &ArchiveWriter::Ready);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.Start();
        WaitUntilOpen(writer, ready, failed);
        ASSERT_TRUE(failed.isEmpty()) << failed[0][0].toString().toStdString();
        const TStudentList roster = Roster({{"Ann Lee", 1}, {"Bob Ray", 4}, {"Cy <Park>", 0}});
        writer.LessonStarted("Biology", "Tina Teach", roster, start);
        writer.QuestionsNoted(earlier);
        writer.QuestionsNoted(last); // replaces what the first kept
        writer.LessonEnded(roster, QImage(), start.addSecs(20 * 60), u"closed"_s);
        // Flush waits up to 5 s. If it fails before any Failed signal has come, the test waits up
        // to 2 s more so the assertion can print the reason.
        const bool flushed = writer.Flush(5s);
        if (!flushed && failed.isEmpty())
            failed.wait(2000);
        ASSERT_TRUE(flushed) << (failed.isEmpty() ? std::string()
                                                  : failed[0][0].toString().toStdString());
        // The archive holds one lesson, so the first listed is the one just written.
        lesson = ListLessons(OpenedArchive(file).db(), nullptr).at(0).id;
    }

    OpenedArchive opened(file);
    QString error;
    const std::vector<ReportSection> sections = ArchivedReportSections(opened.db(), lesson, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].id, u"questions"_s);
    EXPECT_EQ(sections[0].title, u"Questions"_s);
    // The stored section equals the last summary's HTML, which shows the second noting replaced
    // the first.
    EXPECT_EQ(sections[0].html, QuestionsSectionHtml(last));
    // The whole report has it in its place.
    const std::optional<LessonRecord> record = ReplayLesson(opened.db(), lesson, &error);
    ASSERT_TRUE(record);
    const QString html = QString::fromUtf8(LessonReportHtml(*record, record->End(), sections));
    // The full report links to the section by its id from its table of contents, and it holds the
    // section's HTML.
    EXPECT_TRUE(html.contains(u"<li><a href=\"#questions\">Questions</a></li>"_s));
    EXPECT_TRUE(html.contains(QuestionsSectionHtml(last)));

    // A lesson that noted nothing has no section; a forgotten one leaves no row behind.
    EXPECT_TRUE(ArchivedReportSections(opened.db(), lesson + 1, &error).empty());
    ASSERT_TRUE(ForgetLesson(opened.db(), file, lesson, &error)) << error.toStdString();
    // After the lesson is forgotten, both tables holding its questions and waiting students are
    // empty.
    for (const char* table : {"questions", "questions_waiting"}) {
        QSqlQuery left(opened.db());
        ASSERT_TRUE(left.exec(u"SELECT count(*) FROM %1"_s.arg(QLatin1String(table))));
        ASSERT_TRUE(left.next());
        EXPECT_EQ(left.value(0).toInt(), 0) << table;
    }
}

} // namespace
