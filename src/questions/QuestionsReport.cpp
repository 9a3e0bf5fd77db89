/*
 * Turns a QuestionQueue into the figures of the lesson report's questions section, and those
 * figures into its HTML. SummarizeQuestions reads the queue once, at a given end time. It collects
 * the counts, the median and longest wait over the answered waits the queue still holds, who is
 * still waiting, and the student quiet longest. QuestionsSectionHtml reads only that summary, so
 * the section can be built without the queue. Every translated phrase and every student name
 * passes through HtmlEscaped before it goes into the markup.
 */
#include "questions/QuestionsReport.h"

#include "common/Codec.h"
#include "common/HtmlText.h"
#include "report/ReportText.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ReportHtml;

namespace {

// Looks the text up in the context "LessonReport", the same context the QT_TRANSLATE_NOOP markers
// name, so extraction and lookup agree.
QString Tr(const char* text) {
    return QCoreApplication::translate("LessonReport", text);
}

// A wait as plain text, in the words the report gives every length of time.
QString WaitText(qint64 milliseconds) {
    // Negative spans come out as "0 s". Hours drop the seconds: 3 725 000 ms is 3725 s, shown as
    // "1 h 2 min".
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    const QString minutes = QString::number(seconds / 60);
    const QString rest = QString::number(seconds % 60);
    if (seconds >= 3600)
        return Tr(QT_TRANSLATE_NOOP("LessonReport", "%1 h %2 min"))
            .arg(QString::number(seconds / 3600), QString::number(seconds % 3600 / 60));
    // 125 000 ms gives 125 s, shown as "2 min 5 s". 120 000 ms falls through to "2 min", and 45
    // 000 ms to "45 s".
    if (seconds >= 60 && seconds % 60 != 0)
        return Tr(QT_TRANSLATE_NOOP("LessonReport", "%1 min %2 s")).arg(minutes, rest);
    if (seconds >= 60)
        return Tr(QT_TRANSLATE_NOOP("LessonReport", "%1 min")).arg(minutes);
    return Tr(QT_TRANSLATE_NOOP("LessonReport", "%1 s")).arg(rest);
}

QString Time(qint64 milliseconds) {
    return Clock(QDateTime::fromMSecsSinceEpoch(milliseconds));
}

} // namespace

QuestionsSummary SummarizeQuestions(const QuestionQueue& queue, qint64 end) {
    QuestionsSummary summary;
    summary.asked = queue.AskedCount();
    summary.end = end;
    summary.droppedWaits = queue.DroppedFinishedWaits();
    std::vector<qint64> waits;
    // Only waits that ended as Answered enter the times and the answered count; waits that ended
    // any other way are left out.
    for (const FinishedWait& wait : queue.FinishedWaits())
        if (wait.how == WaitEnd::Answered)
            waits.push_back(wait.ended - wait.since);
    summary.answered = waits.size();
    if (!waits.empty()) {
        // Sorting puts the median in the middle. For 3, 7 and 10 s it is 7 s. For 2, 4, 6 and 10 s
        // it is (4 + 6) / 2 = 5 s, in integer milliseconds.
        std::sort(waits.begin(), waits.end());
        const std::size_t middle = waits.size() / 2;
        summary.medianWaitMs =
            waits.size() % 2 ? waits[middle] : (waits[middle - 1] + waits[middle]) / 2;
        summary.longestWaitMs = waits.back();
    }
    summary.stillWaiting = queue.Waiting();
    qint64 quietLength = 0;
    // The length comes back through the pointer. An empty name or a length of zero leaves
    // quietLongest unset, so the section prints no quiet line.
    const QuietStudent quiet = queue.LongestQuiet(end, &quietLength);
    if (!quiet.name.isEmpty() && quietLength > 0) {
        summary.quietLongest = quiet;
        summary.quietLongestMs = quietLength;
    }
    return summary;
}

QString QuestionsSectionHtml(const QuestionsSummary& summary) {
    QString html = u"<section id=\"questions\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(Tr(QT_TRANSLATE_NOOP("LessonReport", "Questions"))));
    html += DroppedNote(
        summary.droppedWaits,
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out of the waiting times: the first %n "
                                             "question of this lesson; only the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out of the waiting times: the first %n "
                                             "questions of this lesson; only the newest are "
                                             "kept.")});
    // With no question asked, the section ends after the dropped-waits note and shows no counts or
    // times.
    if (summary.asked == 0)
        return html + u"<p id=\"questions-asked\">%1</p>\n</section>\n"_s.arg(HtmlEscaped(
                          Tr(QT_TRANSLATE_NOOP("LessonReport", "No student asked a question."))));
    html += u"<p id=\"questions-asked\">%1 %2</p>\n"_s.arg(
        HtmlEscaped(
            Counted(summary.asked, {QT_TRANSLATE_N_NOOP("LessonReport", "%n question asked."),
                                    QT_TRANSLATE_N_NOOP("LessonReport", "%n questions asked.")})),
        HtmlEscaped(
            Counted(summary.answered, {QT_TRANSLATE_N_NOOP("LessonReport", "%n answered."),
                                       QT_TRANSLATE_N_NOOP("LessonReport", "%n answered.")})));
    // Both optionals are set together, and only when at least one answered wait remains. A lesson
    // with questions but no answers therefore prints no times.
    if (summary.medianWaitMs && summary.longestWaitMs)
        html += u"<dl class=\"facts\"><dt>%1</dt><dd id=\"median-wait\">%2</dd>"
                u"<dt>%3</dt><dd id=\"longest-wait\">%4</dd></dl>\n"_s.arg(
                    //: How long the median answered question waited for the teacher.
                    HtmlEscaped(Tr(QT_TRANSLATE_NOOP("LessonReport", "Median wait"))),
                    HtmlEscaped(WaitText(*summary.medianWaitMs)),
                    //: How long the answered question that waited longest waited.
                    HtmlEscaped(Tr(QT_TRANSLATE_NOOP("LessonReport", "Longest wait"))),
                    HtmlEscaped(WaitText(*summary.longestWaitMs)));

    if (!summary.stillWaiting.empty()) {
        //: The heading of the students still waiting for the teacher when the lesson ended.
        html += u"<h3>%1</h3>\n<ul id=\"still-waiting\" class=\"names\">"_s.arg(
            HtmlEscaped(Tr(QT_TRANSLATE_NOOP("LessonReport", "Still waiting at the end"))));
        // Each wait is measured up to summary.end, the moment the summary was taken, not the
        // moment the HTML is built.
        for (const WaitingStudent& student : summary.stillWaiting)
            //: A student still waiting at the end: %1 since when, %2 for how long.
            html += u"<li>%1 <time>%2</time></li>"_s.arg(
                HtmlEscaped(ShownName(student.name)),
                HtmlEscaped(Tr(QT_TRANSLATE_NOOP("LessonReport", "since %1 (%2)"))
                                .arg(Time(student.since), WaitText(summary.end - student.since))));
        html += u"</ul>\n"_s;
    }
    if (summary.quietLongest)
        //: The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.
        html += u"<p id=\"quiet-longest\">%1</p>\n"_s.arg(HtmlEscaped(
            Tr(QT_TRANSLATE_NOOP("LessonReport", "Quiet longest: %1, %2 from %3"))
                .arg(ShownName(summary.quietLongest->name), WaitText(summary.quietLongestMs),
                     Time(summary.quietLongest->quietSince))));
    return html + u"</section>\n"_s;
}
