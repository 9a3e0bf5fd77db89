#pragma once

// Who was in the lesson and when: for every roster student the spans of time in which the
// student was online during this run, kept from the same changes that move the seat map, and
// the report the teacher saves from them as a CSV file.

#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

struct OnlineInterval {
    QDateTime from;
    QDateTime to; // invalid while the student is still online
};

class AttendanceLog {
public:
    // Compares every student's online state with what was recorded and opens or closes the
    // student's interval at `now`. Harmless to call when nothing changed. A roster of other
    // people (a new class list) starts the record afresh.
    void Observe(const TStudentList& roster, const QDateTime& now);

    // The intervals of roster position `index`, oldest first.
    const std::vector<OnlineInterval>& Intervals(int index) const;

private:
    struct Person {
        QByteArray first;
        QByteArray last;
        std::vector<OnlineInterval> intervals;
    };
    std::vector<Person> people_;
};

// One line of the report.
struct AttendanceRow {
    QString firstName;
    QString lastName;
    bool present = false;
    QDateTime firstOnline; // invalid when never online
    QDateTime lastOnline;  // end of the last interval, or `now` while still online
    qint64 secondsOnline = 0;
    bool late = false;      // first online more than LateOrEarlyMinutes after the lesson began
    bool leftEarly = false; // last online more than LateOrEarlyMinutes before its end (`now`)
};

// A student may come a little after the start or go a little before the end (the class list
// arrives, a computer starts) without being late or leaving early.
inline constexpr int LateOrEarlyMinutes = 5;

// The report of the whole roster at `now`, the lesson's end or the present moment, in roster
// order; lateness counts from `lessonStart` (nobody is late without one).
std::vector<AttendanceRow> AttendanceRows(const TStudentList& roster, const AttendanceLog& record,
                                          const QDateTime& now, const QDateTime& lessonStart);

// The columns of the report, in the order of the saved file and of the lesson report's table:
// both are built from this one table, so they never disagree on a column or a number.
enum class AttendanceColumn {
    FirstName,
    LastName,
    Present,
    FirstOnline,
    LastOnline,
    MinutesOnline,
    ArrivedLate,
    LeftEarly
};
// Scripts read the saved file by position: new columns go at the end.
inline constexpr AttendanceColumn AttendanceColumns[] = {
    AttendanceColumn::FirstName,   AttendanceColumn::LastName,   AttendanceColumn::Present,
    AttendanceColumn::FirstOnline, AttendanceColumn::LastOnline, AttendanceColumn::MinutesOnline,
    AttendanceColumn::ArrivedLate, AttendanceColumn::LeftEarly};

// The table's own words (its column names, yes and no): English in the saved file, for the
// programs that read it; in the teacher's language on the lesson report's page.
enum class AttendanceLanguage { English, Translated };

// The name of `column`.
QString AttendanceHeading(AttendanceColumn column, AttendanceLanguage language);

// What `row` holds in `column`: names as they are, times as yyyy-MM-dd HH:mm:ss, which
// spreadsheet programs read as date and time (empty when never online), minutes to a tenth, and
// yes or no in `language` (late and early empty for a student who never came).
QString AttendanceCell(const AttendanceRow& row, AttendanceColumn column,
                       AttendanceLanguage language);

// One record of a CSV file the program writes, CR LF included: comma separated, a field quoted
// when it holds a comma, a quote or a line break (a quote inside doubled). A field a spreadsheet
// program would take for a formula (one that starts with =, +, -, @, a tab or a CR) is quoted
// with an apostrophe in front, which those programs show as text and do not evaluate.
QByteArray CsvRecord(const QStringList& fields);

// The report as CSV: UTF-8 with a byte-order mark, the column names, then one record per row,
// its words in English.
QByteArray AttendanceCsv(const std::vector<AttendanceRow>& rows);

// The name of the report saved at the end, "<yyyy-MM-dd_HH-mm> <course>.csv", with characters
// unsafe in file names (on this system or one the file is copied to) replaced by '_'.
QString AttendanceFileName(const QDateTime& when, const QString& course);

// `name` with those characters replaced by '_'.
QString FileNameSafe(QString name);

// The name a save dialog suggests for a file of the lesson, "<course> <yyyy-MM-dd HH-mm>.<ext>"
// after the course and the lesson's start, safe as a file name; only the time while no course
// is chosen yet.
QString SuggestedFileName(const QString& course, const QDateTime& lessonStart, const QString& ext);

// The folder the reports are saved in at the end: "attendance/" in the data folder, which is
// the folder that holds the face-image store.
QString AttendanceFolder(const QString& imageStorePath);
