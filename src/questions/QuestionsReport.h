#pragma once

// The lesson report's section "Questions": how many questions the class asked, how many the
// teacher answered and how long the answers took, who was still waiting when the lesson ended,
// and who stayed quiet longest.
//
// The lesson report takes it as one more section: whoever makes the report (the report's
// controller, given the queue by the window) passes QuestionsSectionHtml(SummarizeQuestions(
// queue, end)) to the page, which puts it before the chat transcript, and lists
// {"questions", "Questions"} in its table of contents.

#include "questions/QuestionQueue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

struct QuestionsSummary {
    std::size_t asked = 0;    // every time a student started waiting
    std::size_t answered = 0; // waits the teacher ended with a private message
    // Over the answered waits the history still holds.
    std::optional<qint64> medianWaitMs;
    std::optional<qint64> longestWaitMs;
    std::size_t droppedWaits = 0;             // finished waits too old to be kept
    std::vector<WaitingStudent> stillWaiting; // at the end, oldest first
    qint64 end = 0;
    std::optional<QuietStudent> quietLongest;
    qint64 quietLongestMs = 0;
};

// The figures at `end` (the end of the lesson, or now for a lesson still running).
QuestionsSummary SummarizeQuestions(const QuestionQueue& queue, qint64 end);

// The section as an HTML fragment in the style of the lesson report, its words translated in
// the context "LessonReport"; names and texts from students are escaped.
QString QuestionsSectionHtml(const QuestionsSummary& summary);
