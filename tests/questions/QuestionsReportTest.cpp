// The lesson report's section on questions: its figures from the queue's history, and the
// fragment it adds to the page.

#include "questions/QuestionsReport.h"
#include "report/LessonReport.h"
#include "roster/StudentList.h"

#include "QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Minute = 60 * 1000;
// The start as epoch milliseconds in local time; the report's clock times, such as 10:20:00 and
// 10:01:00, are read back from this value.
const qint64 Start = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toMSecsSinceEpoch();

// The median of an even count is the mean of the middle two. For example {8, 2, 4, 1} sorts to 1,
// 2, 4, 8, which gives (2 + 4) / 2 = 3 minutes, while the longest wait is 8.
TEST(QuestionsReport, FiguresFromTheHistory) {
    struct Case {
        const char* what;
        std::vector<qint64> answeredAfterMinutes; // one student per wait, answered in turn
        // Both figures are nullopt when no wait ended with an answer.
        std::optional<qint64> median;
        std::optional<qint64> longest;
    };
    const Case cases[] = {
        {"nothing answered", {}, std::nullopt, std::nullopt},
        {"one", {3}, 3 * Minute, 3 * Minute},
        {"an odd number: the middle one", {5, 1, 9}, 5 * Minute, 9 * Minute},
        {"an even number: between the middle two", {8, 2, 4, 1}, 3 * Minute, 8 * Minute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionQueue queue;
        int n = 0;
        for (qint64 minutes : c.answeredAfterMinutes) {
            const QByteArray name = "Student " + QByteArray::number(++n);
            // Students ask an hour apart and each wait is under ten minutes, so no two waits
            // overlap.
            const qint64 asked = Start + n * 60 * Minute; // one after the other
            // The student first reports a status, then asks by private message, then is answered
            // by a teacher message `minutes` later.
            queue.StatusReport(name, 1, asked);
            queue.PrivateMessage(name, {u"?"_s}, asked);
            queue.TeacherMessageSent(name, asked + minutes * Minute);
        }
        // Start + 600 minutes lies after every answer, so nobody is still waiting and asked equals
        // answered.
        const QuestionsSummary summary = SummarizeQuestions(queue, Start + 600 * Minute);
        EXPECT_EQ(summary.asked, c.answeredAfterMinutes.size());
        EXPECT_EQ(summary.answered, c.answeredAfterMinutes.size());
        EXPECT_EQ(summary.medianWaitMs, c.median);
        EXPECT_EQ(summary.longestWaitMs, c.longest);
    }
}

// A lesson: Ann asks and is answered after 4 minutes, Bob cries and stops by himself, Cy is
// dismissed, Di asks at 10:20 and still waits at 10:30; Ed never says a word.
QuestionQueue Lesson() {
    QuestionQueue queue;
    for (const char* name : {"Ann Lee", "Bob Ray", "Cy Fox", "Di <Kim>", "Ed Orr"})
        queue.StatusReport(name, 1, Start);
    queue.PrivateMessage("Ann Lee", {u"?"_s}, Start + 1 * Minute);
    // Status 4, a crying face, counts as a question; Bob's return to status 1 at minute 6 ends
    // that wait without an answer.
    queue.StatusReport("Bob Ray", 4, Start + 2 * Minute);
    queue.PrivateMessage("Cy Fox", {u"?"_s}, Start + 3 * Minute);
    queue.TeacherMessageSent("Ann Lee", Start + 5 * Minute);
    queue.StatusReport("Bob Ray", 1, Start + 6 * Minute);
    // Cy's wait ends by dismissal, not by an answer; only Ann's ends with a teacher message.
    queue.Dismiss("Cy Fox", Start + 7 * Minute);
    queue.PrivateMessage("Di <Kim>", {u"<script>"_s}, Start + 20 * Minute);
    return queue;
}

TEST(QuestionsReport, WhoAskedWhoWasAnsweredWhoStillWaitsAndWhoWasQuiet) {
    const QuestionsSummary summary = SummarizeQuestions(Lesson(), Start + 30 * Minute);
    // Ann, Bob, Cy and Di asked, which makes 4; only Ann was answered, so both wait figures are
    // her 4 minutes.
    EXPECT_EQ(summary.asked, 4u);
    EXPECT_EQ(summary.answered, 1u);
    EXPECT_EQ(summary.medianWaitMs, 4 * Minute);
    EXPECT_EQ(summary.longestWaitMs, 4 * Minute);
    ASSERT_EQ(summary.stillWaiting.size(), 1u);
    EXPECT_EQ(summary.stillWaiting[0].name, QByteArray("Di <Kim>"));
    ASSERT_TRUE(summary.quietLongest);
    EXPECT_EQ(summary.quietLongest->name, QByteArray("Ed Orr"));
    // Ed reported at Start and never spoke, so his quiet stretch runs 30 minutes, up to the
    // summary time.
    EXPECT_EQ(summary.quietLongestMs, 30 * Minute);

    const QString html = QuestionsSectionHtml(summary);
    EXPECT_TRUE(html.startsWith(u"<section id=\"questions\">\n<h2>Questions</h2>\n"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<p id=\"questions-asked\">4 questions asked. 1 answered.</p>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<dd id=\"median-wait\">4 min</dd>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<dd id=\"longest-wait\">4 min</dd>"_s)) << html.toStdString();
    // The name is escaped. The wait is the 10 minutes from 10:20 up to the summary time at 10:30.
    EXPECT_TRUE(html.contains(u"<li>Di &lt;Kim&gt; <time>since 10:20:00 (10 min)</time></li>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<p id=\"quiet-longest\">Quiet longest: Ed Orr, 30 min from "
                              u"10:00:00</p>"_s))
        << html.toStdString();
    EXPECT_FALSE(html.contains(u"<script>"_s));
    EXPECT_TRUE(html.endsWith(u"</section>\n"_s));
}

TEST(QuestionsReport, ALessonWithoutQuestionsSaysSo) {
    QuestionQueue queue;
    // An empty queue gives one sentence in place of every figure and list.
    const QString html = QuestionsSectionHtml(SummarizeQuestions(queue, Start));
    EXPECT_EQ(html, u"<section id=\"questions\">\n<h2>Questions</h2>\n<p id=\"questions-asked\">"
                    u"No student asked a question.</p>\n</section>\n"_s);
}

// The section takes its place in the lesson report: after the lesson's own sections, before the
// chat transcript, which stays last, on the page as in its table of contents.
TEST(QuestionsReport, TheSectionGoesBeforeTheTranscript) {
    QuestionQueue queue;
    queue.StatusReport("Ann Lee", 1, Start);
    queue.PrivateMessage("Ann Lee", {u"Page 3?"_s}, Start + Minute);
    LessonRecord record;
    TStudentList roster;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(Start);
    record.LessonStarted("Biology", "Bo Ray", roster, start);
    record.TranscriptLine(u"[Ann Lee in private]"_s, 128, true, false);
    const ReportSection questions{
        u"questions"_s, u"Questions"_s,
        QuestionsSectionHtml(SummarizeQuestions(queue, Start + 5 * Minute))};
    // The report ends 300 s after the start, the same moment as the summary time, so Ann's wait
    // from 10:01 reads 4 min.
    const QString html =
        QString::fromUtf8(LessonReportHtml(record, start.addSecs(300), {questions}));
    // A missing part fails here, so an ordering check on its -1 index cannot pass unnoticed.
    const auto at = [&html](const QString& part) {
        const qsizetype found = html.indexOf(part);
        EXPECT_GE(found, 0) << part.toStdString();
        return found;
    };
    EXPECT_LT(at(u"<li><a href=\"#whiteboard\">"_s),
              at(u"<li><a href=\"#questions\">Questions</a></li>"_s));
    EXPECT_LT(at(u"<li><a href=\"#questions\">"_s), at(u"<li><a href=\"#transcript\">"_s));
    EXPECT_LT(at(u"<section id=\"whiteboard\">"_s), at(u"<section id=\"questions\">"_s));
    EXPECT_LT(at(u"<section id=\"questions\">"_s), at(u"<section id=\"transcript\">"_s));
    // One section passed in appears exactly once on the page.
    EXPECT_EQ(html.count(u"<section id=\"questions\">"_s), 1);
    EXPECT_TRUE(html.contains(u"Ann Lee <time>since 10:01:00 (4 min)</time>"_s))
        << html.toStdString();
}

} // namespace
