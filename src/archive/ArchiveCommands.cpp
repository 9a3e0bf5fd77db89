/*
 * Runs the archive verbs from the command line, without a window. RunArchiveCommand first scans
 * argv for any verb or verb value, and returns nullopt when there is none so that the caller
 * carries on as usual. Otherwise it builds an application object, parses the options, and checks
 * that exactly one verb is given along with the values it needs. It then opens the existing
 * archive found through --config and passes its database, or null when the archive is not Ready,
 * to one verb function. Each verb prints tab-separated text or writes files, and returns the exit
 * status.
 */
#include "archive/ArchiveCommands.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveSchema.h"
#include "chat/TranscriptExport.h"
#include "chat/TranscriptStore.h"
#include "classroom/Attendance.h"
#include "common/SafeFile.h"
#include "common/WireCharset.h"
#include "report/LessonReport.h"
#include "session/Config.h"
#include "session/Locations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Exit statuses: NothingFound comes only from a search without hits, and Failure only through
// Fail.
constexpr int Success = 0;
constexpr int NothingFound = 1;
constexpr int Failure = 2;

// The verbs and their values: a value given without its verb is refused rather than left to a
// window that would ignore it.
const char* const Verbs[] = {"lessons", "export-lesson", "search", "attendance", "forget-lesson",
                             "to",      "from",          "until"};

// Matches "--verb" exactly or "--verb=value". So "--search=quokka" counts and "--searchx" does
// not, and a lone value option such as "--to" also counts, which lets the later verb count refuse
// it.
bool NamesVerb(const char* argument) {
    const QByteArray word(argument);
    for (const char* verb : Verbs) {
        const QByteArray option = QByteArray("--") + verb;
        if (word == option || word.startsWith(option + '='))
            return true;
    }
    return false;
}

// Writes the UTF-8 bytes whatever the locale is, and adds no line break.
void Print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

int Fail(const QString& text) {
    Print(stderr, text + QLatin1Char('\n'));
    return Failure;
}

// A field of a tab-separated line: a tab or a line break inside would split the line.
QString Field(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return text;
}

// An invalid time gives an empty field, so the column count stays the same. The local time has no
// zone and no fractions of a second.
QString Time(const QDateTime& at) {
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                        : QString();
}

// An empty text from WriteFileSafely means success. Otherwise the message names the native path
// and repeats the reason given.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QString failure = WriteFileSafely(path, bytes);
    if (failure.isEmpty())
        return true;
    *error = QCoreApplication::translate("Archive", "%1 cannot be written: %2")
                 .arg(QDir::toNativeSeparators(path), failure);
    return false;
}

// The verbs, and the program's options that still count with them (the others are refused).
struct Verb : ArchiveVerbOptions {
    // These program options are accepted so that a command line that carries them still parses. In
    // this file only the value of --config is read.
    QCommandLineOption config{QStringList{QStringLiteral("c"), QStringLiteral("config")}, QString(),
                              QStringLiteral("FILE")};
    QCommandLineOption trace{QStringLiteral("trace"), QString(), QStringLiteral("FILE")};
    QCommandLineOption language{QStringLiteral("lang"), QString(), QStringLiteral("CODE")};
};

// Only positive whole numbers count: "0", "-3" and "12x" give nullopt.
std::optional<qint64> LessonId(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

// The archive the program would use, given its --config.
struct Place {
    QString archive;
    QString config;
};

// With a --config file the locations are taken beside it; without one they are searched from the
// program's folder. The config file found there gives the character set.
Place ArchivePlace(const QString& configFile) {
    const Locations where = !configFile.isEmpty()
                                ? LocationsBeside(configFile)
                                : FindLocations(QCoreApplication::applicationDirPath());
    return {ArchiveFile(where.DataPath), where.ConfigFile};
}

// With no database the listing prints only its header line and still succeeds.
int ListVerb(QSqlDatabase* db) {
    QString error;
    std::vector<ArchivedLesson> lessons;
    if (db)
        lessons = ListLessons(*db, &error);
    if (!error.isEmpty())
        return Fail(error);
    QString out = QStringLiteral("id\tstart\tend\tcourse\thow\tpresent\tmessages\n");
    for (const ArchivedLesson& lesson : lessons)
        out += QStringList{QString::number(lesson.id),
                           Time(lesson.start),
                           Time(lesson.end),
                           Field(lesson.course),
                           lesson.how,
                           QString::number(lesson.present),
                           QString::number(lesson.messages)}
                   .join(QLatin1Char('\t')) +
               QLatin1Char('\n');
    Print(stdout, out);
    return Success;
}

int SearchVerb(QSqlDatabase* db, const QString& text) {
    // This is checked before the archive, so an empty search fails even when there is no archive.
    if (TranscriptSearchExpression(text).isEmpty())
        return Fail(QCoreApplication::translate("Archive", "There is nothing to search for."));
    // No archive means no hits: exit status 1 and no output.
    if (!db)
        return NothingFound;
    QString error;
    const std::vector<TranscriptHit> hits = SearchTranscripts(*db, text, &error);
    if (!error.isEmpty())
        return Fail(error);
    QString out;
    for (const TranscriptHit& hit : hits)
        out += QStringList{QString::number(hit.lessonId), Time(hit.at), Field(hit.sender),
                           Field(hit.text)}
                   .join(QLatin1Char('\t')) +
               QLatin1Char('\n');
    Print(stdout, out);
    // The (possibly empty) output is printed first; the status then tells hits from none.
    return hits.empty() ? NothingFound : Success;
}

int ExportVerb(QSqlDatabase* db, qint64 id, const QString& folder) {
    QString error;
    // With no database, or an id the archive lacks, the "no lesson" message is used unless
    // FindLesson set an error of its own.
    const std::optional<ArchivedLesson> lesson = db ? FindLesson(*db, id, &error) : std::nullopt;
    if (!lesson)
        return Fail(error.isEmpty() ? QCoreApplication::translate(
                                          "Archive", "There is no lesson %1 in the archive.")
                                          .arg(id)
                                    : error);
    // Both reads run before the check, and both must leave error empty for the export to go on.
    const std::optional<LessonRecord> record = ReplayLesson(*db, id, &error);
    const std::vector<ArchivedLine> lines = LessonTranscript(*db, id, &error);
    if (!record || !error.isEmpty())
        return Fail(error);
    // The folder is made only once the lesson has been read, so a failed lookup leaves nothing
    // behind.
    if (!QDir().mkpath(folder))
        return Fail(QCoreApplication::translate("Archive", "The folder %1 cannot be made.")
                        .arg(QDir::toNativeSeparators(folder)));

    TranscriptStore transcript;
    FillTranscript(lines, transcript);
    // A lesson with no recorded end is closed at the last moment its record holds.
    const QDateTime end = record->End().isValid() ? record->End() : record->LastMoment();
    const QDir into(folder);
    const std::pair<const char*, QByteArray> files[] = {
        {"transcript.rtf", TranscriptFile(transcript, TranscriptFormat::Rtf, QFont())},
        {"transcript.html", TranscriptFile(transcript, TranscriptFormat::Html, QFont())},
        {"transcript.txt", TranscriptFile(transcript, TranscriptFormat::Text, QFont())},
        {"attendance.csv", AttendanceCsv(AttendanceRows(record->Roster(), record->Attendance(), end,
                                                        record->Start()))},
        {"report.html", LessonReportHtml(*record, end, ArchivedReportSections(*db, id, &error))},
    };
    // Writing stops at the first file that fails; the files already written stay.
    for (const auto& [name, bytes] : files)
        if (!WriteFile(into.filePath(QLatin1String(name)), bytes, &error))
            return Fail(error);
    return Success;
}

int AttendanceVerb(QSqlDatabase* db, const QString& course, const QString& to,
                   const QString& fromText, const QString& untilText) {
    // An empty text leaves the date null, which means no bound on that side. A text in another
    // layout, such as "30.09.2024", gives an invalid date and fails.
    const auto date = [](const QString& text, QDate* day) {
        if (text.isEmpty())
            return true;
        *day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        return day->isValid();
    };
    QDate from;
    QDate until;
    if (!date(fromText, &from) || !date(untilText, &until))
        return Fail(QCoreApplication::translate(
            "Archive", "A date is written as yyyy-MM-dd, 2024-09-30 for example."));
    // The courses the archive holds, as their class lists named them. A course it never held (a
    // slip of the keyboard, another letter case) is said so, with the right names, rather than
    // answered with an empty table that looks like a term nobody came to.
    QString error;
    // The courses are gathered in listing order and compared exactly, letter case included.
    QStringList courses;
    if (db)
        for (const ArchivedLesson& lesson : ListLessons(*db, &error))
            if (!courses.contains(lesson.course))
                courses << lesson.course;
    if (!error.isEmpty())
        return Fail(error);
    // A null database leaves courses empty, so this check always fails first and the later *db is
    // only reached with an archive.
    if (!courses.contains(course)) {
        QString text =
            QCoreApplication::translate("Archive", "There is no lesson of %1 in the archive.")
                .arg(course);
        // The sorting, which ignores case, is only for the message.
        courses.sort(Qt::CaseInsensitive);
        if (!courses.isEmpty())
            text += QLatin1Char(' ') + QCoreApplication::translate("Archive", "Its courses: %1.")
                                           .arg(courses.join(QStringLiteral(", ")));
        return Fail(text);
    }
    const QByteArray csv = TermAttendanceCsv(*db, course, from, until, &error);
    // When the table reports an error, the short-circuit skips the write.
    if (!error.isEmpty() || !WriteFile(to, csv, &error))
        return Fail(error);
    return Success;
}

// A missing archive is reported the same way as a missing lesson.
int ForgetVerb(QSqlDatabase* db, const QString& archive, qint64 id) {
    QString error;
    if (!db)
        return Fail(QCoreApplication::translate("Archive", "There is no lesson %1 in the archive.")
                        .arg(id));
    if (!ForgetLesson(*db, archive, id, &error))
        return Fail(error);
    Print(stdout,
          QCoreApplication::translate("Archive", "Lesson %1 is removed from the archive.").arg(id) +
              QLatin1Char('\n'));
    return Success;
}

} // namespace

// argv is scanned before any application object exists, because the kind of application depends on
// whether an export is asked for.
std::optional<int> RunArchiveCommand(int argc, char** argv, const LanguageSetter& useLanguage) {
    bool asked = false;
    bool exports = false; // the report and the transcript's rich text need fonts
    for (int i = 1; i < argc; ++i) {
        asked = asked || NamesVerb(argv[i]);
        exports = exports || QByteArray(argv[i]).startsWith("--export-lesson");
    }
    if (!asked)
        return std::nullopt;

    // Nothing is ever shown: the verbs run in a terminal without a display, whatever platform
    // the desktop names, and only the export loads a platform at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QCoreApplication keeps a reference to its argc, and count, declared before application,
    // outlives it.
    int count = argc;
    const std::unique_ptr<QCoreApplication> application =
        exports ? std::make_unique<QGuiApplication>(count, argv)
                : std::make_unique<QCoreApplication>(count, argv);
    QCoreApplication& app = *application;
    // The language is set before parsing, from the arguments the application holds.
    if (useLanguage)
        useLanguage(LanguageOption(app.arguments()));

    QCommandLineParser parser;
    const Verb verb;
    parser.addOptions(verb.All());
    parser.addOptions({verb.config, verb.trace, verb.language});
    if (!parser.parse(app.arguments()))
        return Fail(parser.errorText());
    // Any positional word is refused rather than ignored.
    if (!parser.positionalArguments().isEmpty())
        return Fail(QCoreApplication::translate("Archive", "Unexpected argument: %1")
                        .arg(parser.positionalArguments().join(QLatin1Char(' '))));
    int verbs = 0;
    for (const QCommandLineOption* option :
         {&verb.lessons, &verb.exportLesson, &verb.search, &verb.attendance, &verb.forget})
        verbs += parser.isSet(*option) ? 1 : 0;
    // Zero verbs fail as well as two: "--from=2024-01-01" alone gives zero.
    if (verbs != 1)
        return Fail(QCoreApplication::translate(
            "Archive", "Give one of --lessons, --export-lesson, --search, --attendance and "
                       "--forget-lesson at a time."));
    const bool needsTo = parser.isSet(verb.exportLesson) || parser.isSet(verb.attendance);
    // Export and attendance need a non-empty --to before the archive is opened.
    if (needsTo && parser.value(verb.to).isEmpty())
        return Fail(QCoreApplication::translate("Archive", "Say where to write with --to."));
    std::optional<qint64> id;
    // Since exactly one verb is set, at most one of these two options is set, and id comes from
    // that one.
    for (const QCommandLineOption* option : {&verb.exportLesson, &verb.forget}) {
        if (!parser.isSet(*option))
            continue;
        id = LessonId(parser.value(*option));
        if (!id)
            return Fail(QCoreApplication::translate("Archive", "%1 is no lesson number.")
                            .arg(parser.value(*option)));
    }

    const Place place = ArchivePlace(parser.value(verb.config));
    // Names in the archive are the servers' bytes, read in the classroom's character set.
    SetWireCharacterSet(ReadWireCharsetConfig(place.config).Name);
    ArchiveConnection connection;
    const ArchiveOpening opening = OpenExistingArchive(connection, place.archive);
    // TooNew and Failed end here. Every other state that is not Ready gives a null database, which
    // the verbs handle as described at each of them.
    if (opening.state == ArchiveOpenState::TooNew || opening.state == ArchiveOpenState::Failed)
        return Fail(opening.error);
    QSqlDatabase* db = opening.state == ArchiveOpenState::Ready ? &connection.Db() : nullptr;

    if (parser.isSet(verb.lessons))
        return ListVerb(db);
    if (parser.isSet(verb.search))
        return SearchVerb(db, parser.value(verb.search));
    if (parser.isSet(verb.exportLesson))
        return ExportVerb(db, *id, parser.value(verb.to));
    if (parser.isSet(verb.attendance))
        return AttendanceVerb(db, parser.value(verb.attendance), parser.value(verb.to),
                              parser.value(verb.from), parser.value(verb.until));
    // The only verb left is --forget-lesson, whose id was checked above.
    return ForgetVerb(db, place.archive, *id);
}
