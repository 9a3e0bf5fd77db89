#pragma once

// Where the lesson goes besides this run's record: the lesson archive, which keeps it on the
// disk as it happens. It gets every event the record gets, each with its time, and what only it
// keeps: who wrote each transcript line to whom, the drawing records, the meeting sheets.
// Every call returns at once; none waits on the disk.

#include "report/ClassTally.h"
#include "report/LessonRecord.h"
#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>

class LessonJournal {
public:
    virtual ~LessonJournal() = default;

    virtual void LessonStarted(const QByteArray& course, const QByteArray& teacher,
                               const TStudentList& roster, const QDateTime& at) = 0;
    virtual void ClassChanged(const TStudentList& roster, const QDateTime& at) = 0;
    virtual void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                             const QDateTime& at) = 0;
    virtual void TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                                const QDateTime& at, const QString& sender,
                                const QString& recipient) = 0;
    virtual void PollFinished(const PollResult& result) = 0;
    virtual void CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                            const QByteArray& mainPage, const QByteArray& audio,
                            const QByteArray& video) = 0;
    // A board the teacher sent, with its drawing records as text.
    virtual void BoardSent(const QImage& board, const QString& records, const QDateTime& at) = 0;
    virtual void MeetingSheetSent(const QDateTime& at, const QString& purpose, const QString& date,
                                  const QString& agenda, const QString& conclusion) = 0;
    // A privilege granted or revoked, a class-wide switch turned.
    virtual void TeacherActed(const TeacherAction& action) = 0;
    // `how`: closed, link-lost or ended-by-server.
    virtual void LessonEnded(const TStudentList& roster, const QImage& board, const QDateTime& at,
                             const QString& how) = 0;

protected:
    LessonJournal() = default;
    LessonJournal(const LessonJournal&) = default;
    LessonJournal& operator=(const LessonJournal&) = default;
};
