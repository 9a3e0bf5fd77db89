#include "archive/ArchiveSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

// SQLite's primary result codes that say the file itself is bad, not the way to it.
bool SaysDamaged(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

bool Exec(QSqlDatabase& db, const QString& statement, QString* error) {
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// The tables of version 1. Every event of a lesson carries `seq`, its place among all the
// lesson's calls, so that a replay makes them in the order they were made.
const char* const Version1[] = {
    "CREATE TABLE lessons ("
    " id INTEGER PRIMARY KEY,"
    " course BLOB NOT NULL, teacher BLOB NOT NULL,"
    " course_text TEXT NOT NULL, teacher_text TEXT NOT NULL,"
    " start_at INTEGER NOT NULL,"
    " end_at INTEGER,"
    " how TEXT NOT NULL DEFAULT 'running',"
    // The latest moment the report counts (the calls that carry a time into the record) and
    // the latest of anything recorded, transcript lines included.
    " last_at INTEGER, last_seen INTEGER,"
    " present INTEGER NOT NULL DEFAULT 0, messages INTEGER NOT NULL DEFAULT 0,"
    " final_board BLOB)",
    "CREATE INDEX lessons_by_start ON lessons(start_at)",
    "CREATE INDEX lessons_by_course ON lessons(course_text, start_at)",
    // Each class list the lesson saw, the first one (started = 1) with the lesson's names.
    "CREATE TABLE class_lists ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, started INTEGER NOT NULL,"
    " course BLOB, teacher BLOB)",
    "CREATE INDEX class_lists_by_lesson ON class_lists(lesson_id, seq)",
    "CREATE TABLE class_students ("
    " class_list_id INTEGER NOT NULL REFERENCES class_lists(id), seat INTEGER NOT NULL,"
    " first BLOB NOT NULL, last BLOB NOT NULL, status INTEGER NOT NULL,"
    " PRIMARY KEY (class_list_id, seat)) WITHOUT ROWID",
    "CREATE TABLE status_changes ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, seat INTEGER NOT NULL, student TEXT NOT NULL,"
    " status INTEGER NOT NULL)",
    "CREATE INDEX status_changes_by_lesson ON status_changes(lesson_id, seq)",
    "CREATE TABLE chat_messages ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, first BLOB NOT NULL, last BLOB NOT NULL,"
    " private INTEGER NOT NULL)",
    "CREATE INDEX chat_messages_by_lesson ON chat_messages(lesson_id, seq)",
    "CREATE TABLE transcript ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, sender TEXT NOT NULL, recipient TEXT NOT NULL,"
    " colour INTEGER NOT NULL, bold INTEGER NOT NULL, italic INTEGER NOT NULL,"
    " text TEXT NOT NULL)",
    "CREATE INDEX transcript_by_lesson ON transcript(lesson_id, seq)",
    // Case and accents do not matter to the search.
    "CREATE VIRTUAL TABLE transcript_fts USING fts5(text, content='transcript',"
    " content_rowid='id', tokenize='unicode61 remove_diacritics 2')",
    "CREATE TRIGGER transcript_indexed AFTER INSERT ON transcript BEGIN"
    " INSERT INTO transcript_fts(rowid, text) VALUES (new.id, new.text); END",
    "CREATE TRIGGER transcript_unindexed AFTER DELETE ON transcript BEGIN"
    " INSERT INTO transcript_fts(transcript_fts, rowid, text)"
    " VALUES ('delete', old.id, old.text); END",
    "CREATE TABLE polls ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, started INTEGER, stopped INTEGER,"
    " yes INTEGER NOT NULL, no INTEGER NOT NULL, unanswered INTEGER NOT NULL)",
    "CREATE INDEX polls_by_lesson ON polls(lesson_id, seq)",
    "CREATE TABLE course_pushes ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, outbound INTEGER NOT NULL, sender BLOB NOT NULL,"
    " main_page BLOB NOT NULL, audio BLOB NOT NULL, video BLOB NOT NULL)",
    "CREATE INDEX course_pushes_by_lesson ON course_pushes(lesson_id, seq)",
    // The privileges the teacher granted and revoked and the class-wide switches turned; kind
    // is one of TeacherActionWord's words, student empty for a switch.
    "CREATE TABLE teacher_actions ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, kind TEXT NOT NULL, switched_on INTEGER NOT NULL,"
    " student TEXT NOT NULL)",
    "CREATE INDEX teacher_actions_by_lesson ON teacher_actions(lesson_id, seq)",
    // Boards the teacher sent (sent = 1) and boards that arrived, each as a picture and as the
    // drawing records that make it.
    "CREATE TABLE boards ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, sent INTEGER NOT NULL, png BLOB, records TEXT)",
    "CREATE INDEX boards_by_lesson ON boards(lesson_id, seq)",
    "CREATE TABLE meeting_sheets ("
    " id INTEGER PRIMARY KEY, lesson_id INTEGER NOT NULL REFERENCES lessons(id),"
    " seq INTEGER NOT NULL, at INTEGER, purpose TEXT NOT NULL, date TEXT NOT NULL,"
    " agenda TEXT NOT NULL, conclusion TEXT NOT NULL)",
    "CREATE INDEX meeting_sheets_by_lesson ON meeting_sheets(lesson_id, seq)",
    // The students' questions as last noted (the queue itself is not kept): the figures of the
    // report's section, and who was waiting then, oldest first.
    "CREATE TABLE questions ("
    " lesson_id INTEGER PRIMARY KEY REFERENCES lessons(id),"
    " noted_at INTEGER NOT NULL, asked INTEGER NOT NULL, answered INTEGER NOT NULL,"
    " median_wait INTEGER, longest_wait INTEGER, dropped INTEGER NOT NULL,"
    " quiet_student BLOB, quiet_since INTEGER, quiet_length INTEGER NOT NULL)",
    "CREATE TABLE questions_waiting ("
    " lesson_id INTEGER NOT NULL REFERENCES lessons(id), place INTEGER NOT NULL,"
    " student BLOB NOT NULL, since INTEGER NOT NULL, latest_text TEXT NOT NULL,"
    " more INTEGER NOT NULL, help_face INTEGER NOT NULL, offline INTEGER NOT NULL,"
    " PRIMARY KEY (lesson_id, place)) WITHOUT ROWID",
};

bool CreateVersion1(QSqlDatabase& db, QString* error) {
    for (const char* statement : Version1)
        if (!Exec(db, QLatin1String(statement), error))
            return false;
    return true;
}

// Step i upgrades version i to version i + 1; a later layout adds its step here.
using UpgradeStep = bool (*)(QSqlDatabase&, QString*);
const UpgradeStep Steps[] = {&CreateVersion1};
static_assert(std::size(Steps) == std::size_t{ArchiveSchemaVersion});

// Settings of each connection: every commit on the disk before it returns, deleted text
// overwritten rather than left in free pages.
bool ConfigureConnection(QSqlDatabase& db, QString* error) {
    return Exec(db, QStringLiteral("PRAGMA synchronous=FULL"), error) &&
           Exec(db, QStringLiteral("PRAGMA secure_delete=ON"), error);
}

bool UseWriteAheadLog(QSqlDatabase& db, QString* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()) {
        *error = query.lastError().text();
        return false;
    }
    if (query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        *error = QCoreApplication::translate("Archive",
                                             "the file cannot be switched to write-ahead logging");
        return false;
    }
    return true;
}

bool OpenFile(ArchiveConnection& connection, const QString& file, QString* error) {
    QSqlDatabase& db = connection.Db();
    connection.Close();
    db.setDatabaseName(file);
    // A reader (the command line, another copy of the program) may hold the file a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (db.open())
        return true;
    *error = db.lastError().text();
    return false;
}

// Makes an empty file readable by its owner only; SQLite gives its -wal and -shm the same mode.
bool MakeFile(const QString& file, QString* error) {
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QCoreApplication::translate("Archive", "the folder %1 cannot be made")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::close(fd);
    return true;
}

// The first free name for the damaged file; never one that is there already.
QString DamagedName(const QString& file, const QDateTime& now) {
    const QString base =
        file + QLatin1String(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QLatin1String("-wal")) ||
                    QFileInfo::exists(name + QLatin1String("-shm"));
         ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

// Whether a file that is not empty starts as every SQLite database does. One that does not is
// known to be damaged before SQLite opens it, which would make its -wal and -shm its own.
bool HasDatabaseHeader(const QString& file) {
    QFile bytes(file);
    if (!bytes.open(QIODevice::ReadOnly) || bytes.size() == 0)
        return true;
    static const QByteArray header("SQLite format 3", 16); // with its NUL
    return bytes.read(header.size()) == header;
}

// Whether the file reads as a sound database: false with the reason when it does not.
bool LooksSound(QSqlDatabase& db, QString* reason) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        *reason = query.lastError().text();
        return false;
    }
    if (query.next() && query.value(0).toString() == QLatin1String("ok"))
        return true;
    *reason = query.value(0).toString();
    return false;
}

QString CannotOpen(const QString& file, const QString& reason) {
    return QCoreApplication::translate("Archive", "The lesson archive %1 cannot be opened: %2")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString TooNewText(const QString& file, int version) {
    return QCoreApplication::translate(
               "Archive",
               "The lesson archive %1 was written by a newer version of the program (layout %2; "
               "this one knows %3). It is left as it is: nothing is read from it or written to it.")
        .arg(QDir::toNativeSeparators(file))
        .arg(version)
        .arg(ArchiveSchemaVersion);
}

} // namespace

QString ArchiveFile(const QString& dataPath) {
    return QDir(dataPath).filePath(QLatin1String(ArchiveFileName));
}

QString LessonLockFile(const QString& archiveFile, qint64 lessonId) {
    return archiveFile + QLatin1String(".lesson-") + QString::number(lessonId) +
           QLatin1String(".lock");
}

ArchiveConnection::ArchiveConnection() {
    static std::atomic<int> made{0};
    name_ = QLatin1String("quorvane-archive-") + QString::number(++made);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
}

ArchiveConnection::~ArchiveConnection() {
    Close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void ArchiveConnection::Close() {
    if (db_.isOpen())
        db_.close();
}

int ArchiveVersion(QSqlDatabase& db, QString* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (error)
            *error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

bool UpgradeArchive(QSqlDatabase& db, QString* error) {
    const int version = ArchiveVersion(db, error);
    if (version < 0)
        return false;
    if (version > ArchiveSchemaVersion) {
        *error = TooNewText(db.databaseName(), version);
        return false;
    }
    for (int from = version; from < ArchiveSchemaVersion; ++from) {
        if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
            return false;
        // The version is read again inside the transaction: another copy of the program may
        // have upgraded the file since.
        if (ArchiveVersion(db) != from) {
            Exec(db, QStringLiteral("ROLLBACK"), nullptr);
            return UpgradeArchive(db, error);
        }
        if (!Steps[from](db, error) ||
            !Exec(db, QStringLiteral("PRAGMA user_version=%1").arg(from + 1), error) ||
            !Exec(db, QStringLiteral("COMMIT"), error)) {
            Exec(db, QStringLiteral("ROLLBACK"), nullptr);
            return false;
        }
    }
    return true;
}

ArchiveOpening OpenArchiveForRecording(ArchiveConnection& connection, const QString& file,
                                       const QDateTime& now) {
    ArchiveOpening result;
    QString error;
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        result.error = CannotOpen(
            file,
            QCoreApplication::translate("Archive", "something other than a file is in its place"));
        return result;
    }
    if (!MakeFile(file, &error)) {
        result.error = CannotOpen(file, error);
        return result;
    }
    QSqlDatabase& db = connection.Db();
    const bool header = HasDatabaseHeader(file);
    if (header && !OpenFile(connection, file, &error)) {
        result.error = CannotOpen(file, error);
        return result;
    }
    QSqlQuery probe(db);
    const bool readable =
        header && probe.exec(QStringLiteral("PRAGMA user_version")) && probe.next();
    const int version = readable ? probe.value(0).toInt() : -1;
    const QSqlError probeError = probe.lastError();
    probe.finish();
    QString damage;
    if (!readable) {
        if (header && !SaysDamaged(probeError)) {
            connection.Close();
            result.error = CannotOpen(file, probeError.text());
            return result;
        }
        damage = QCoreApplication::translate("Archive", "it is no database");
    } else if (version > ArchiveSchemaVersion) {
        connection.Close();
        result.state = ArchiveOpenState::TooNew;
        result.error = TooNewText(file, version);
        return result;
    } else if (version > 0 && !LooksSound(db, &damage)) {
        if (damage.isEmpty())
            damage = QCoreApplication::translate("Archive", "the database's own check fails");
    }
    if (!damage.isEmpty()) {
        // Kept aside whole, for whoever wants to rescue it; a new archive takes its place.
        connection.Close();
        const QString kept = DamagedName(file, now);
        if (!QFile::rename(file, kept)) {
            result.error = CannotOpen(
                file,
                QCoreApplication::translate("Archive", "it is damaged and cannot be moved aside"));
            return result;
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(file + QLatin1String(suffix)))
                QFile::rename(file + QLatin1String(suffix), kept + QLatin1String(suffix));
        result.damagedKeptAs = kept;
        if (!MakeFile(file, &error) || !OpenFile(connection, file, &error)) {
            result.error = CannotOpen(file, error);
            return result;
        }
    }
    if (!UseWriteAheadLog(db, &error) || !ConfigureConnection(db, &error) ||
        !UpgradeArchive(db, &error)) {
        connection.Close();
        result.error = CannotOpen(file, error);
        return result;
    }
    result.state = ArchiveOpenState::Ready;
    return result;
}

ArchiveOpening OpenExistingArchive(ArchiveConnection& connection, const QString& file) {
    ArchiveOpening result;
    QString error;
    const QFileInfo info(file);
    if (!info.exists()) {
        result.state = ArchiveOpenState::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.error = CannotOpen(
            file,
            QCoreApplication::translate("Archive", "something other than a file is in its place"));
        return result;
    }
    if (!OpenFile(connection, file, &error)) {
        result.error = CannotOpen(file, error);
        return result;
    }
    QSqlDatabase& db = connection.Db();
    const int version = ArchiveVersion(db, &error);
    if (version < 0) {
        result.error = CannotOpen(file, error);
        connection.Close();
        return result;
    }
    if (version == 0) {
        // Made but never written: nothing in it yet.
        connection.Close();
        result.state = ArchiveOpenState::Missing;
        return result;
    }
    if (version > ArchiveSchemaVersion) {
        connection.Close();
        result.state = ArchiveOpenState::TooNew;
        result.error = TooNewText(file, version);
        return result;
    }
    if (!ConfigureConnection(db, &error) || !UpgradeArchive(db, &error)) {
        connection.Close();
        result.error = CannotOpen(file, error);
        return result;
    }
    result.state = ArchiveOpenState::Ready;
    return result;
}

QVariant StoredTime(const QDateTime& at) {
    return at.isValid() ? QVariant(at.toMSecsSinceEpoch())
                        : QVariant(QMetaType(QMetaType::LongLong));
}

QDateTime TimeFromStore(const QVariant& value) {
    if (value.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong());
}
