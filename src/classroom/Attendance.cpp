#include "classroom/Attendance.h"

#include "common/Codec.h"

#include <QDir>
#include <QFileInfo>
void TAttendance::Observe(const TStudentList& roster, const QDateTime& now) {
    bool sameRoster = static_cast<int>(people_.size()) == roster.Count();
    for (int i = 0; sameRoster && i < roster.Count(); ++i)
        sameRoster = people_[static_cast<size_t>(i)].first == roster.Item(i).FirstName &&
                     people_[static_cast<size_t>(i)].last == roster.Item(i).LastName;
    if (!sameRoster) {
        people_.clear();
        for (int i = 0; i < roster.Count(); ++i)
            people_.push_back({roster.Item(i).FirstName, roster.Item(i).LastName, {}});
    }
    for (int i = 0; i < roster.Count(); ++i) {
        std::vector<OnlineInterval>& intervals = people_[static_cast<size_t>(i)].intervals;
        const bool recordedOnline = !intervals.empty() && !intervals.back().to.isValid();
        const bool online = roster.Item(i).Online();
        if (online && !recordedOnline)
            intervals.push_back({now, {}});
        else if (!online && recordedOnline)
            intervals.back().to = now;
    }
}

const std::vector<OnlineInterval>& TAttendance::Intervals(int index) const {
    static const std::vector<OnlineInterval> none;
    if (index < 0 || index >= static_cast<int>(people_.size()))
        return none;
    return people_[static_cast<size_t>(index)].intervals;
}

std::vector<AttendanceRow> AttendanceRows(const TStudentList& roster, const TAttendance& record,
                                          const QDateTime& now) {
    std::vector<AttendanceRow> rows;
    for (int i = 0; i < roster.Count(); ++i) {
        AttendanceRow row;
        row.firstName = WireToText(roster.Item(i).FirstName);
        row.lastName = WireToText(roster.Item(i).LastName);
        for (const OnlineInterval& interval : record.Intervals(i)) {
            const QDateTime end = interval.to.isValid() ? interval.to : now;
            if (!row.present)
                row.firstOnline = interval.from;
            row.present = true;
            row.lastOnline = end;
            row.secondsOnline += std::max<qint64>(0, interval.from.secsTo(end));
        }
        rows.push_back(row);
    }
    return rows;
}

namespace {

QString LocalTime(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}

} // namespace

// The file's words stay English for the programs that read it; the lesson report shows them in
// the teacher's language under these names. The column names first, then yes and no.
constexpr const char* AttendanceWords[] = {QT_TRANSLATE_NOOP("Attendance", "First name"),
                                           QT_TRANSLATE_NOOP("Attendance", "Last name"),
                                           QT_TRANSLATE_NOOP("Attendance", "Present"),
                                           QT_TRANSLATE_NOOP("Attendance", "First online"),
                                           QT_TRANSLATE_NOOP("Attendance", "Last online"),
                                           QT_TRANSLATE_NOOP("Attendance", "Minutes online"),
                                           QT_TRANSLATE_NOOP("Attendance", "yes"),
                                           QT_TRANSLATE_NOOP("Attendance", "no")};
constexpr int ColumnCount = 6;
constexpr int YesWord = 6;
constexpr int NoWord = 7;

std::vector<QStringList> AttendanceTable(const std::vector<AttendanceRow>& rows) {
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << QString::fromLatin1(AttendanceWords[column]);
    std::vector<QStringList> table = {header};
    for (const AttendanceRow& row : rows)
        table.push_back({row.firstName, row.lastName,
                         QString::fromLatin1(AttendanceWords[row.present ? YesWord : NoWord]),
                         LocalTime(row.firstOnline), LocalTime(row.lastOnline),
                         QString::number(double(row.secondsOnline) / 60.0, 'f', 1)});
    return table;
}

QByteArray CsvRecord(const QStringList& fields) {
    QByteArrayList encoded;
    for (const QString& text : fields) {
        QByteArray field = text.toUtf8();
        // A name such as =HYPERLINK("http://...?"&A2) would otherwise be a live formula in the
        // teacher's spreadsheet, able to carry other cells away.
        const bool formula =
            !field.isEmpty() && QByteArrayLiteral("=+-@\t\r").contains(field.front());
        if (formula || field.contains(',') || field.contains('"') || field.contains('\n') ||
            field.contains('\r'))
            field = '"' + QByteArray(formula ? "'" : "") + field.replace("\"", "\"\"") + '"';
        encoded << field;
    }
    return encoded.join(',') + "\r\n";
}

QByteArray AttendanceCsv(const std::vector<AttendanceRow>& rows) {
    // The byte-order mark tells spreadsheet programs the file is UTF-8; without it they read
    // "Zoë" in the system's 8-bit code page.
    QByteArray csv = "\xEF\xBB\xBF";
    for (const QStringList& line : AttendanceTable(rows))
        csv += CsvRecord(line);
    return csv;
}

QString AttendanceFileName(const QDateTime& when, const QString& course) {
    QString name = when.toString(QStringLiteral("yyyy-MM-dd_HH-mm")) + QLatin1Char(' ') + course;
    // What Linux forbids ('/' and NUL), what other systems the file may be copied to forbid, and
    // control characters.
    for (QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name + QStringLiteral(".csv");
}

QString AttendanceFolder(const QString& imageStorePath) {
    const QString store = QDir::cleanPath(imageStorePath);
    return QFileInfo(store).path() + QStringLiteral("/attendance/");
}
