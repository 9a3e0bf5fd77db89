/*
 * Records, student by student, the spans of time each was online, and turns them into report rows,
 * cells and a CSV file. Observe matches the log to the roster by position and name and opens or
 * closes intervals. AttendanceRows reads those intervals by the same roster index, so Observe
 * should have run with the same roster just before. Heading and Cell serve both the English CSV
 * and the translated table, CsvRecord escapes each record, and the file-name helpers build names
 * and the folder for saving.
 */
#include "classroom/Attendance.h"

#include "common/Codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void AttendanceLog::Observe(const TStudentList& roster, const QDateTime& now) {
    // Any difference in count, order or name counts as another roster and clears every recorded
    // interval.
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
        // An interval whose end is invalid is still open, so a repeated call with no change adds
        // nothing.
        const bool recordedOnline = !intervals.empty() && !intervals.back().to.isValid();
        const bool online = roster.Item(i).Online();
        // For example: online at 9:00 opens {9:00, open}, offline at 9:20 closes it at 9:20, and
        // online at 9:30 opens a second interval.
        if (online && !recordedOnline)
            intervals.push_back({now, {}});
        else if (!online && recordedOnline)
            intervals.back().to = now;
    }
}

const std::vector<OnlineInterval>& AttendanceLog::Intervals(int index) const {
    // The static empty list gives an index past the log a reference that stays valid after the
    // return.
    static const std::vector<OnlineInterval> none;
    if (index < 0 || index >= static_cast<int>(people_.size()))
        return none;
    return people_[static_cast<size_t>(index)].intervals;
}

std::vector<AttendanceRow> AttendanceRows(const TStudentList& roster, const AttendanceLog& record,
                                          const QDateTime& now, const QDateTime& lessonStart) {
    // Five minutes of grace is 300 seconds.
    constexpr qint64 grace = qint64(LateOrEarlyMinutes) * 60;
    std::vector<AttendanceRow> rows;
    for (int i = 0; i < roster.Count(); ++i) {
        AttendanceRow row;
        row.firstName = WireToText(roster.Item(i).FirstName);
        row.lastName = WireToText(roster.Item(i).LastName);
        for (const OnlineInterval& interval : record.Intervals(i)) {
            // An interval still open counts up to `now`.
            const QDateTime end = interval.to.isValid() ? interval.to : now;
            // Intervals are oldest first, so the first one sets firstOnline and the last one
            // leaves lastOnline.
            if (!row.present)
                row.firstOnline = interval.from;
            row.present = true;
            row.lastOnline = end;
            // The clamp keeps an end earlier than its start from taking time away.
            row.secondsOnline += std::max<qint64>(0, interval.from.secsTo(end));
        }
        if (row.present) {
            // With a start of 9:00, first online at 9:05:00 gives 300, which is not above the
            // grace, so not late; 9:05:01 is late.
            row.late = lessonStart.isValid() && lessonStart.secsTo(row.firstOnline) > grace;
            // A student still online has lastOnline equal to `now`, so 0 seconds and never early.
            row.leftEarly = row.lastOnline.secsTo(now) > grace;
        }
        rows.push_back(row);
    }
    return rows;
}

namespace {

QString LocalTime(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// One of the table's own words, marked for translation in the context "Attendance".
QString Word(const char* english, AttendanceLanguage language) {
    // English returns the source words untranslated.
    return language == AttendanceLanguage::English
               ? QString::fromLatin1(english)
               : QCoreApplication::translate("Attendance", english);
}

} // namespace

QString AttendanceHeading(AttendanceColumn column, AttendanceLanguage language) {
    switch (column) {
    case AttendanceColumn::FirstName:
        return Word(QT_TRANSLATE_NOOP("Attendance", "First name"), language);
    case AttendanceColumn::LastName:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Last name"), language);
    case AttendanceColumn::Present:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Present"), language);
    case AttendanceColumn::FirstOnline:
        return Word(QT_TRANSLATE_NOOP("Attendance", "First online"), language);
    case AttendanceColumn::LastOnline:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Last online"), language);
    case AttendanceColumn::MinutesOnline:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Minutes online"), language);
    case AttendanceColumn::ArrivedLate:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Arrived late"), language);
    case AttendanceColumn::LeftEarly:
        return Word(QT_TRANSLATE_NOOP("Attendance", "Left early"), language);
    }
    // Only a value outside the enum reaches here.
    return {};
}

QString AttendanceCell(const AttendanceRow& row, AttendanceColumn column,
                       AttendanceLanguage language) {
    switch (column) {
    case AttendanceColumn::FirstName:
        return row.firstName;
    case AttendanceColumn::LastName:
        return row.lastName;
    case AttendanceColumn::Present:
        return row.present ? Word(QT_TRANSLATE_NOOP("Attendance", "yes"), language)
                           : Word(QT_TRANSLATE_NOOP("Attendance", "no"), language);
    case AttendanceColumn::FirstOnline:
        return LocalTime(row.firstOnline);
    case AttendanceColumn::LastOnline:
        return LocalTime(row.lastOnline);
    case AttendanceColumn::MinutesOnline:
        // For example, 90 seconds gives "1.5".
        return QString::number(double(row.secondsOnline) / 60.0, 'f', 1);
    case AttendanceColumn::ArrivedLate:
    case AttendanceColumn::LeftEarly:
        // A student who never came gets empty cells rather than "no".
        if (!row.present)
            return {};
        return (column == AttendanceColumn::ArrivedLate ? row.late : row.leftEarly)
                   ? Word(QT_TRANSLATE_NOOP("Attendance", "yes"), language)
                   : Word(QT_TRANSLATE_NOOP("Attendance", "no"), language);
    }
    return {};
}

QByteArray CsvRecord(const QStringList& fields) {
    QByteArrayList encoded;
    for (const QString& text : fields) {
        QByteArray field = text.toUtf8();
        // A name such as =HYPERLINK("http://...?"&A2) would otherwise be a live formula in the
        // teacher's spreadsheet, able to carry other cells away.
        const bool formula =
            !field.isEmpty() && QByteArrayLiteral("=+-@\t\r").contains(field.front());
        // A formula field is always quoted so that its apostrophe stays inside the quotes: -3
        // becomes "'-3".
        if (formula || field.contains(',') || field.contains('"') || field.contains('\n') ||
            field.contains('\r'))
            field = '"' + QByteArray(formula ? "'" : "") + field.replace("\"", "\"\"") + '"';
        encoded << field;
    }
    // Fields are joined by commas, and each record ends with CR LF.
    return encoded.join(',') + "\r\n";
}

QByteArray AttendanceCsv(const std::vector<AttendanceRow>& rows) {
    // The byte-order mark tells spreadsheet programs the file is UTF-8; without it they read
    // "Zoë" in the system's 8-bit code page.
    QByteArray csv = "\xEF\xBB\xBF";
    QStringList headings;
    for (const AttendanceColumn column : AttendanceColumns)
        headings << AttendanceHeading(column, AttendanceLanguage::English);
    csv += CsvRecord(headings);
    for (const AttendanceRow& row : rows) {
        QStringList cells;
        for (const AttendanceColumn column : AttendanceColumns)
            cells << AttendanceCell(row, column, AttendanceLanguage::English);
        csv += CsvRecord(cells);
    }
    return csv;
}

// One character is replaced by one, so the name keeps its length.
QString FileNameSafe(QString name) {
    // What Linux forbids ('/' and NUL), what other systems the file may be copied to forbid, and
    // control characters.
    for (QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

QString AttendanceFileName(const QDateTime& when, const QString& course) {
    return FileNameSafe(when.toString(QStringLiteral("yyyy-MM-dd_HH-mm")) + QLatin1Char(' ') +
                        course) +
           QStringLiteral(".csv");
}

QString SuggestedFileName(const QString& course, const QDateTime& lessonStart, const QString& ext) {
    QStringList parts{course.trimmed()};
    if (lessonStart.isValid())
        parts << lessonStart.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    // An empty or blank course is dropped, so the name has no stray leading space.
    parts.removeAll(QString());
    QString name = parts.join(QLatin1Char(' '));
    // A name of dots alone would name the folder or the one above it.
    name = FileNameSafe(name);
    // For example, ".." becomes "_..", and an empty name becomes "_".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    // Without an extension, no dot is added.
    return ext.isEmpty() ? name : name + QLatin1Char('.') + ext;
}

QString AttendanceFolder(const QString& imageStorePath) {
    // cleanPath drops a trailing slash, so path() gives the folder above the store: "/data/faces/"
    // leads to "/data/attendance/".
    const QString store = QDir::cleanPath(imageStorePath);
    return QFileInfo(store).path() + QStringLiteral("/attendance/");
}
