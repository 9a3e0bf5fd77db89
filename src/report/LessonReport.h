#pragma once

// The lesson report: one HTML file that holds everything (styles, charts drawn here as SVG,
// the boards as embedded pictures), so it can be mailed, archived and printed as it is. It
// loads nothing and runs no script; whatever a server or a student sent shows as text.

#include "report/LessonRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QString>

#include <cstddef>
#include <vector>

// A section another feature adds to the report: the whole <section> element, whose id and
// heading the table of contents links to. What a student sent is escaped inside it already.
struct ReportSection {
    QString id;
    QString title;
    QString html;
};

// How the report is made. Without the whole transcript, the report says how many lines it had:
// a busy lesson's transcript alone runs to a thousand printed pages.
struct ReportOptions {
    bool wholeTranscript = true;
};

// The report of the lesson as UTF-8 HTML. A lesson that has not ended is reported up to `now`
// (or the latest moment recorded, where that is later) and marked as still running. `more`
// sections come after the lesson's own, before the chat transcript, which stays last.
QByteArray LessonReportHtml(const LessonRecord& record, const QDateTime& now,
                            const std::vector<ReportSection>& more = {},
                            const ReportOptions& options = {});

// Up to this many transcript lines the report holds the whole transcript unless the teacher
// leaves it out; beyond it, the teacher has to ask for it.
inline constexpr std::size_t ShortTranscriptLines = 1000;
// Whether the report holds the whole transcript unless the teacher chooses otherwise.
bool TranscriptFitsReport(const LessonRecord& record);

// The name the report is saved under at the end, "<yyyy-MM-dd_HH-mm> <course>.html", with the
// characters a file name cannot hold replaced as the attendance report replaces them.
QString LessonReportFileName(const QDateTime& when, const QString& course);

// The paper the report is printed on: Letter where that is the usual paper (the United States
// and Canada), A4 everywhere else.
QPageLayout LessonReportPageLayout(const QLocale& locale);

// Whether an address from the lesson becomes a link in the report: only web pages and local
// files do; anything else (a script address, a program to start) stays plain text.
bool IsReportLink(const QString& address);
