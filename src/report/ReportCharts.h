#pragma once

// The lesson report's charts, drawn as inline SVG over the lesson's time or over its students.
// Each gives a <figure> of HTML with its legend, its chart and its caption.

#include "report/LessonRecord.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace ReportHtml {

// The lesson's time from left to right in a chart, and the grid of clock times over it.
struct TimeAxis {
    QDateTime start;
    QDateTime end;

    // Where `time` lies in the plot, kept inside it.
    double X(const QDateTime& time) const;

    // Grid lines from `top` to `bottom` and clock labels under them, at a round step that gives
    // no more than eight of them.
    QString Grid(double top, double bottom) const;
};

// When each student of `rows` (the roster, in its order) was online: one lane per student, one
// bar per time online.
QString TimelineChart(const LessonRecord& record, const std::vector<AttendanceRow>& rows,
                      const TimeAxis& axis);

// The chat messages each writer wrote, public and private to the teacher.
QString MessagesChart(const LessonRecord& record);

// How many students showed each face over the lesson, with the quick polls as bands.
QString TallyChart(const LessonRecord& record, const TimeAxis& axis);

} // namespace ReportHtml
