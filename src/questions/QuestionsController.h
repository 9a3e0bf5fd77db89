#pragma once

// The queue of students waiting for the teacher, and the students gone quiet, in the window:
// fed from what the chat and the seat map report, shown in the questions panel, answered from
// the chat. Enter or a double click on a row asks for the chat with that student chosen
// (WriteTo); a private message sent to a waiting student answers them.
//
// Takes no code and sends none: it follows the chat's and the seat map's signals.

#include "questions/QuestionModels.h"
#include "questions/QuestionQueue.h"
#include "questions/QuestionsPanel.h"
#include "questions/QuestionsReport.h"
#include "report/LessonReport.h"

#include <QHash>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>

class ClassLink;
class FormPort;

// The quiet list without the students the teacher has seen in their present quiet stretch.
class SeenQuietFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Since when each seen student is quiet; they come back once a new stretch starts.
    QHash<QByteArray, qint64> seen;
    void Changed() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    friend class QuestionsController;
    QHash<QByteArray, qint64> quietSince_; // of the quiet students, while anyone is seen
};

class QuestionsController : public QObject {
    Q_OBJECT

public:
    QuestionsController(QuestionsPanel& panel, ClassLink& session, FormPort& form);
    ~QuestionsController() override;

    // A new session: the queue starts again with the configuration's [Questions] settings.
    void StartSession(const QString& configPath);

    // ---- What the lesson reports --------------------------------------------------------
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                     const QStringList& pieces);
    void StudentReported(const QByteArray& first, const QByteArray& last, int status);
    // A chat message the teacher sent: `target` as the message names it.
    void TeacherMessageSent(const QByteArray& target);

    // ---- The teacher's handling of the two lists ----------------------------------------
    void Action_AnswerQuestionExecute();
    void Action_DismissQuestionExecute();
    void Action_WriteToQuietExecute();
    void Action_SeenQuietExecute();

    // Reads the queue into both lists and the button; the lists' timer runs it, and a change
    // to the queue asks for it once the lines at hand are handled.
    void RefreshLists();
    static constexpr int RefreshMs = 5000;

    // Tells the lesson archive the questions as they stand (QuestionsNoted); the lists' timer
    // runs it, and the window at the end of the lesson.
    void NoteQuestions();

    // The lesson report's section on the questions, up to `end`.
    ReportSection ReportSectionAt(const QDateTime& end) const;

    QuestionQueue Queue;

signals:
    // Show the chat with this student chosen, ready to write to them.
    void WriteTo(const QByteArray& name);
    void QuestionsNoted(const QuestionsSummary& summary);

private:
    class Clock final : public QuestionClock {
    public:
        explicit Clock(FormPort& form) : form_(form) {}
        qint64 NowMs() const override;

    private:
        FormPort& form_;
    };

    void ConnectControls();
    void RefreshSoon();
    void MinuteTick();
    // The student on the current row of a list; empty when there is none.
    static QByteArray CurrentStudent(const QListView& list);
    void FollowCurrentRows();
    // Tells a screen reader who has just started waiting.
    void AnnounceNewRows(int first, int last);

    QuestionsPanel& ui;
    ClassLink& session;
    FormPort& form;
    Clock clock_;
    WaitingModel waiting_;
    QuietModel quiet_;
    SeenQuietFilter quietShown_;
    QTimer minutes_;
    QTimer soon_;
    std::uint64_t shownRevision_ = 0;
};
