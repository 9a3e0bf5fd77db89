/*
 * Helpers for the archive tests: class lists, fixed times and a small board image; BothRecords,
 * which sends each lesson event to a LessonRecord and an ArchiveWriter so tests can compare the
 * live record with what the archive rebuilds; PlainLesson, a fixed 45-minute lesson made through
 * it; and OpenedArchive, a reading connection on this thread. FileBytes reads a whole file, and
 * WaitUntilOpen polls a writer's two opening signals.
 */
#pragma once

// What the archive's tests share: a class list, a lesson played into the live record and the
// archive alike, and a connection to read an archive back.

#include "archive/ArchiveReader.h"
#include "archive/ArchiveSchema.h"
#include "archive/ArchiveWriter.h"
#include "report/LessonRecord.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

inline TStudentList Roster(const std::vector<std::pair<const char*, int>>& people) {
    TStudentList list;
    for (const auto& [name, status] : people) {
        const QByteArray full(name);
        TStudent& student = list.Add();
        // The first space splits the name, so "Ann Lee" gives first name Ann and last name Lee.
        // Names with more spaces keep the rest in the last name.
        student.FirstName = full.left(full.indexOf(' '));
        student.LastName = full.mid(full.indexOf(' ') + 1);
        student.Status = static_cast<std::uint8_t>(status);
    }
    return list;
}

inline QDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

inline QImage Board(QColor colour) {
    // A 64x48 white image with one line and one ellipse drawn in `colour`, so boards of different
    // colours differ in their pixels.
    QImage board(64, 48, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter painter(&board);
    painter.setPen(colour);
    painter.drawLine(2, 2, 60, 40);
    painter.drawEllipse(10, 10, 20, 14);
    return board;
}

// Every call made on the live record and on the archive, with the same arguments.
struct BothRecords {
    LessonRecord& live;
    ArchiveWriter& archive;

    void LessonStarted(const QByteArray& course, const QByteArray& teacher,
                       const TStudentList& roster, const QDateTime& at) {
        live.LessonStarted(course, teacher, roster, at);
        archive.LessonStarted(course, teacher, roster, at);
    }
    void ClassChanged(const TStudentList& roster, const QDateTime& at) {
        live.ClassChanged(roster, at);
        archive.ClassChanged(roster, at);
    }
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                     const QDateTime& at) {
        // The live record takes no time for a chat message, and only the archive is given `at`.
        live.ChatMessage(first, last, isPrivate);
        archive.ChatMessage(first, last, isPrivate, at);
    }
    void TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                        const QDateTime& at, const QString& sender = QStringLiteral("Ann Lee"),
                        const QString& recipient = QStringLiteral("ALL")) {
        live.TranscriptLine(text, colour, bold, italic, at);
        archive.TranscriptLine(text, colour, bold, italic, at, sender, recipient);
    }
    void PollFinished(const PollResult& result) {
        live.PollFinished(result);
        archive.PollFinished(result);
    }
    void CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                    const QByteArray& mainPage, const QByteArray& audio, const QByteArray& video) {
        live.CoursePush(at, outbound, sender, mainPage, audio, video);
        archive.CoursePush(at, outbound, sender, mainPage, audio, video);
    }
    void BoardSent(const QImage& board, const QDateTime& at) {
        live.BoardSent(board, at);
        // The archive also receives a fixed description string and `true` with the image, while
        // the live record gets only the image and the time.
        archive.Board(board, QStringLiteral("3$$$1$$$2$$$2$$$60$$$40"), true, at);
    }
    void MeetingSheetSent(const QDateTime& at, const QString& purpose, const QString& date,
                          const QString& agenda, const QString& conclusion) {
        // The live record takes the sheet as a TeacherAction built from the same fields that the
        // archive receives one by one.
        TeacherAction sheet;
        sheet.at = at;
        sheet.kind = TeacherActionKind::MeetingSheet;
        sheet.purpose = purpose;
        sheet.date = date;
        sheet.agenda = agenda;
        sheet.conclusion = conclusion;
        live.TeacherActed(sheet);
        archive.MeetingSheetSent(at, purpose, date, agenda, conclusion);
    }
    void TeacherActed(const QDateTime& at, TeacherActionKind kind, bool on,
                      const QString& student = {}) {
        TeacherAction action;
        action.at = at;
        action.kind = kind;
        action.on = on;
        action.student = student;
        live.TeacherActed(action);
        archive.TeacherActed(action);
    }
    void LessonEnded(const TStudentList& roster, const QImage& board, const QDateTime& at,
                     const char* how = LessonEnd::Closed) {
        live.LessonEnded(roster, board, at);
        // Only the archive is told how the lesson ended, and it is `LessonEnd::Closed` unless a
        // test says otherwise.
        archive.LessonEnded(roster, board, at, QLatin1String(how));
    }
};

// A lesson of `course` that starts at `start`: Ann and Bob are there from the start, Cy comes
// after ten minutes and leaves after twenty; Ann writes `words`.
inline void PlainLesson(BothRecords& both, const QByteArray& course, const QDateTime& start,
                        const QString& words, int minutes = 45) {
    TStudentList roster = Roster({{"Ann Lee", 1}, {"Bob Ray", 1}, {"Cy Park", 0}});
    both.LessonStarted(course, "Tina Teach", roster, start);
    both.ChatMessage("Ann", "Lee", false, start.addSecs(60));
    both.TranscriptLine(QStringLiteral("[Ann Lee]"), 0, true, false, start.addSecs(60));
    both.TranscriptLine(words, 0x0000FF, false, false, start.addSecs(60));
    // Cy (index 2) starts absent, is marked present at 10 minutes and absent again at 30, which
    // gives him 20 minutes of a 45-minute lesson. Ann and Bob are present throughout.
    roster.Item(2).Status = 1;
    both.ClassChanged(roster, start.addSecs(600));
    roster.Item(2).Status = 0;
    both.ClassChanged(roster, start.addSecs(1800));
    both.LessonEnded(roster, QImage(), start.addSecs(minutes * 60));
}

// A connection of this thread to an archive that is there.
struct OpenedArchive {
    explicit OpenedArchive(const QString& file) : file(file) {
        // `connection` is built before the body runs. The result is kept in `opening` rather than
        // checked here, so tests assert on its state and error.
        opening = OpenExistingArchive(connection, file);
    }
    QSqlDatabase& db() { return connection.Db(); }
    QString file;
    ArchiveConnection connection;
    ArchiveOpening opening;
};

// Waits for the writer's opening to be over, one way or the other.
inline void WaitUntilOpen(ArchiveWriter& writer, QSignalSpy& ready, QSignalSpy& failed) {
    // At most 100 waits of 200 ms, about 20 s. It returns with both spies still empty if neither
    // signal came in time, so the caller must check them.
    for (int i = 0; i < 100 && ready.isEmpty() && failed.isEmpty(); ++i)
        ready.wait(200);
    (void)writer;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened, or does not exist, gives empty bytes. A comparison with empty
    // contents therefore cannot tell a missing file from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
