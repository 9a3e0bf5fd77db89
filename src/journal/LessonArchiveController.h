#pragma once

// The lesson archive in the running program. At start the archive is opened on the writer's
// own thread, so the window never waits on the disk: the lessons an earlier run left running
// (the program was killed, the power went) are closed as interrupted, their reports saved
// where the reports of a normal end go, and the teacher is told once, in words, which lessons
// they were and where their reports are; so is a teacher whose archive was damaged, cannot be
// written or belongs to a newer program, and the lesson then goes on without it. What the
// opening finds is told only once the teacher has logged in, never over the login.
//
// It is the lesson report's journal: every event of the lesson goes on to the writer, which
// queues it for its thread (nothing, when the archive is off or has failed).

#include "archive/ArchiveWriter.h"
#include "report/LessonJournal.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ClassLink;
class FormPort;
class ReportBar;

// One interrupted lesson whose reports were saved, or why they were not.
struct RescuedLesson {
    QString course;
    QDateTime start;
    QString folder; // where its reports are; empty when they were not saved
    QString error;
};

class LessonArchiveController : public QObject, public LessonJournal {
    Q_OBJECT

public:
    LessonArchiveController(ReportBar& bar, ClassLink& session, FormPort& form);
    ~LessonArchiveController() override;

    // Reads [Archive] and [Report] from `configPath` and, unless the archive is off, starts the
    // writer on the archive in the data folder.
    void Start(const QString& configPath);
    // The writer, once started; none when the archive is off.
    ArchiveWriter* Writer() const { return writer_.get(); }

    void LessonStarted(const QByteArray& course, const QByteArray& teacher,
                       const TStudentList& roster, const QDateTime& at) override;
    void ClassChanged(const TStudentList& roster, const QDateTime& at) override;
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                     const QDateTime& at) override;
    void TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                        const QDateTime& at, const QString& sender,
                        const QString& recipient) override;
    void PollFinished(const PollResult& result) override;
    void CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                    const QByteArray& mainPage, const QByteArray& audio,
                    const QByteArray& video) override;
    void BoardSent(const QImage& board, const QString& records, const QDateTime& at) override;
    void MeetingSheetSent(const QDateTime& at, const QString& purpose, const QString& date,
                          const QString& agenda, const QString& conclusion) override;
    void TeacherActed(const TeacherAction& action) override;
    void LessonEnded(const TStudentList& roster, const QImage& board, const QDateTime& at,
                     const QString& how) override;
    // The archive file in the data folder (there or not).
    const QString& File() const { return file_; }
    // The teacher has logged in: what the archive has to tell may be shown now.
    void TeacherReady();
    // At the end: waits a couple of seconds at most until what was recorded is on the disk.
    void Flush();

    void Action_LessonArchiveExecute();

signals:
    // The teacher was told `text` (the interrupted lessons, a failing archive).
    void Told(const QString& text);

private:
    void Opened(const ArchiveReady& ready);
    void Rescued(const std::vector<RescuedLesson>& lessons);
    void Tell(const QString& text, bool error);
    void TellWaiting();

    ReportBar& ui;
    ClassLink& session;
    FormPort& form;
    QString file_;
    bool autoSave_ = true;
    std::unique_ptr<ArchiveWriter> writer_;
    bool teacherReady_ = false;
    struct Notice {
        QString text;
        bool error;
    };
    std::vector<Notice> waiting_;
    QFutureWatcher<std::vector<RescuedLesson>> rescue_;
};
