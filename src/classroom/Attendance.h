#pragma once

// Who was in the lesson and when: for every roster student the spans of time in which the
// student was online during this run, kept from the same changes that move the seat map, and
// the report the teacher saves from them as a CSV file.

#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct OnlineInterval {
    QDateTime from;
    QDateTime to; // invalid while the student is still online
};

class TAttendance {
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
};

// The report of the whole roster at `now`, in roster order.
std::vector<AttendanceRow> AttendanceRows(const TStudentList& roster, const TAttendance& record,
                                          const QDateTime& now);

// The report as CSV: UTF-8 with a byte-order mark, comma separated, CR LF line ends, a header
// line first, and a field quoted when it holds a comma, a quote or a line break (a quote inside
// doubled).
QByteArray AttendanceCsv(const std::vector<AttendanceRow>& rows);

// The name of the report saved at the end, "<yyyy-MM-dd_HH-mm> <course>.csv", with characters
// unsafe in file names (on this system or one the file is copied to) replaced by '_'.
QString AttendanceFileName(const QDateTime& when, const QString& course);

// The folder the reports are saved in at the end: "attendance/" in the data folder, which is
// the folder that holds the face-image store.
QString AttendanceFolder(const QString& imageStorePath);
