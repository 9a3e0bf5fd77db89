/*
 * Ties the question queue to the window. Chat and status lines from students on the roster feed
 * Queue, and two models, one behind a filter, show it in ListBox_Questions and ListBox_Quiet. The
 * teacher's actions go back into the queue or out as WriteTo. Lines only schedule a refresh
 * through soon_, while the teacher's own acts and the minutes_ timer refresh at once. RefreshLists
 * is where shownRevision_ catches up with Queue.Revision() and where the filter's seen students
 * are pruned. StartSession replaces the queue and seeds it with the students already online.
 */
#include "questions/QuestionsController.h"

#include "questions/QuestionsReport.h"

#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "session/Config.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include <algorithm>

namespace {

// Lines come in slices; the lists are read again once the slice at hand is done, not for
// every line of a busy class.
constexpr int RefreshDelayMs = 100;

} // namespace

// With nobody seen, every row passes without reading the model. Otherwise a row is hidden only
// while its student's recorded stretch start matches the one in quietSince_. Example: seen holds a
// student at 1000; the row stays hidden while quietSince_ also says 1000, and it shows again once
// a new stretch starts at 5000.
bool SeenQuietFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (seen.isEmpty())
        return true;
    const QByteArray name =
        sourceModel()->index(row, 0, parent).data(StudentRowsModel::StudentRole).toByteArray();
    const auto found = seen.constFind(name);
    return found == seen.constEnd() || quietSince_.value(name, -1) != found.value();
}

// The queue's times come from the form's services, the same clock the rest of the window reads.
qint64 QuestionsController::Clock::NowMs() const {
    return form_.services().now().toMSecsSinceEpoch();
}

// Queue is declared before the models, so it exists when they take a reference to it. The lists
// get their models before ConnectControls runs, because it connects to each list's model and
// selection model. The last RefreshLists fills the lists at once instead of waiting for the first
// tick.
QuestionsController::QuestionsController(QuestionsPanel& panel, ClassLink& session, FormPort& form)
    : ui(panel), session(session), form(form), clock_(form), waiting_(Queue, clock_, this),
      quiet_(Queue, clock_, this), quietShown_(this) {
    quietShown_.setSourceModel(&quiet_);
    ui.ListBox_Questions->setModel(&waiting_);
    ui.ListBox_Quiet->setModel(&quietShown_);
    ConnectControls();
    minutes_.setInterval(RefreshMs);
    ConnectGuarded(form, &minutes_, &QTimer::timeout, this, &QuestionsController::MinuteTick);
    minutes_.start();
    soon_.setSingleShot(true);
    soon_.setInterval(RefreshDelayMs);
    ConnectGuarded(form, &soon_, &QTimer::timeout, this, &QuestionsController::RefreshLists);
    RefreshLists();
}

QuestionsController::~QuestionsController() = default;

void QuestionsController::ConnectControls() {
    const std::pair<QAction*, void (QuestionsController::*)()> actions[] = {
        {ui.Action_AnswerQuestion, &QuestionsController::Action_AnswerQuestionExecute},
        {ui.Action_DismissQuestion, &QuestionsController::Action_DismissQuestionExecute},
        {ui.Action_WriteToQuiet, &QuestionsController::Action_WriteToQuietExecute},
        {ui.Action_SeenQuiet, &QuestionsController::Action_SeenQuietExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectGuarded(form, action, &QAction::triggered, this, handler);
    // A double click arrives as press, release, double click, release: the double click is
    // the moment, and the rows never act on a single click.
    ConnectGuarded(form, ui.ListBox_Questions, &QAbstractItemView::doubleClicked, this,
                   &QuestionsController::Action_AnswerQuestionExecute);
    ConnectGuarded(form, ui.ListBox_Quiet, &QAbstractItemView::doubleClicked, this,
                   &QuestionsController::Action_WriteToQuietExecute);
    // Any change of the current row, or of the rows themselves, reruns FollowCurrentRows. That
    // keeps a current row whenever a list has rows and keeps the actions' enabled state in step.
    for (QListView* list : {static_cast<QListView*>(ui.ListBox_Questions),
                            static_cast<QListView*>(ui.ListBox_Quiet)}) {
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &QuestionsController::FollowCurrentRows);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this,
                &QuestionsController::FollowCurrentRows);
        connect(list->model(), &QAbstractItemModel::modelReset, this,
                &QuestionsController::FollowCurrentRows);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this,
                &QuestionsController::FollowCurrentRows);
    }
    // Only the waiting list announces its new rows, since those are students who have just started
    // waiting.
    connect(&waiting_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { AnnounceNewRows(first, last); });
}

void QuestionsController::StartSession(const QString& configPath) {
    // The models keep referring to this same Queue object, so after the assignment they show the
    // fresh queue at the next refresh.
    Queue = QuestionQueue(ReadQuestionsConfig(configPath));
    // Whoever is online already starts from now.
    const TStudentList& roster = session.ClassRoster();
    // Each student already online is reported with the current time, so their quiet stretch starts
    // now.
    for (int i = 0; i < roster.Count(); ++i)
        if (const TStudent& student = roster.Item(i); student.Online())
            Queue.StatusReport(student.FirstName, student.LastName, student.Status, clock_.NowMs());
    // The seen names belong to the old session.
    quietShown_.seen.clear();
    RefreshLists();
}

void QuestionsController::ChatMessage(const QByteArray& first, const QByteArray& last,
                                      bool isPrivate, const QStringList& pieces) {
    // The queue is of the class's students, named as the class list names them.
    const TStudent* student = session.ClassRoster().FindByName(first, last);
    // A sender not on the roster is dropped. The roster's own FirstName and LastName are passed
    // on, so the queue names each student as the roster does.
    if (!student)
        return;
    const qint64 now = clock_.NowMs();
    if (isPrivate)
        Queue.PrivateMessage(student->FirstName, student->LastName, pieces, now);
    else
        Queue.Wrote(student->FirstName, student->LastName, now);
    // Only a delayed refresh: a burst of lines within RefreshDelayMs costs one refresh.
    RefreshSoon();
}

void QuestionsController::StudentReported(const QByteArray& first, const QByteArray& last,
                                          int status) {
    const TStudent* student = session.ClassRoster().FindByName(first, last);
    if (!student)
        return;
    Queue.StatusReport(student->FirstName, student->LastName, status, clock_.NowMs());
    RefreshSoon();
}

void QuestionsController::TeacherMessageSent(const QByteArray& target) {
    Queue.TeacherMessageSent(target, clock_.NowMs());
    // The teacher sees the row go as the message leaves.
    RefreshLists();
}

void QuestionsController::RefreshSoon() {
    // Nothing is scheduled when the shown revision is already current, or when a refresh is
    // already pending. For example, ten lines within 100 ms start the timer once.
    if (Queue.Revision() != shownRevision_ && !soon_.isActive())
        soon_.start();
}

void QuestionsController::RefreshLists() {
    // Stopping the timer keeps a pending delayed refresh from repeating this one.
    soon_.stop();
    shownRevision_ = Queue.Revision();
    const qint64 now = clock_.NowMs();
    waiting_.Refresh();
    quiet_.Refresh();
    // quietSince_ is only read by the filter while someone is seen, so it is rebuilt only then.
    if (!quietShown_.seen.isEmpty()) {
        quietShown_.quietSince_.clear();
        for (const QuietStudent& student : Queue.Quiet(now))
            quietShown_.quietSince_.insert(student.name, student.quietSince);
        // A student who spoke up since is no longer seen: a new quiet stretch shows them again.
        for (auto it = quietShown_.seen.begin(); it != quietShown_.seen.end();)
            it = quietShown_.quietSince_.value(it.key(), -1) == it.value()
                     ? std::next(it)
                     : quietShown_.seen.erase(it);
        // The filter's own data changed without any change to the source model, so the filter has
        // to be run again.
        quietShown_.Changed();
    }
    ui.SetWaitingSummary(waiting_.SummaryText(), Queue.AnyoneWaitsTooLong(now));
    // The filtered row count, so students the teacher has seen are not counted.
    ui.SetQuietCount(quietShown_.rowCount());
}

// Runs every RefreshMs, 5000 ms, so the shown minutes move on even in a silent lesson.
void QuestionsController::MinuteTick() {
    RefreshLists();
    NoteQuestions();
}

void QuestionsController::NoteQuestions() {
    emit QuestionsNoted(SummarizeQuestions(Queue, clock_.NowMs()));
}

QByteArray QuestionsController::CurrentStudent(const QListView& list) {
    return list.currentIndex().data(StudentRowsModel::StudentRole).toByteArray();
}

// setCurrentIndex emits currentChanged, which reenters this method. The second pass finds a valid
// index and goes on to set the actions.
void QuestionsController::FollowCurrentRows() {
    // A list that has rows always has a current one, so the keys act on something.
    for (QListView* list :
         {static_cast<QListView*>(ui.ListBox_Questions), static_cast<QListView*>(ui.ListBox_Quiet)})
        if (!list->currentIndex().isValid() && list->model()->rowCount() > 0)
            list->setCurrentIndex(list->model()->index(0, 0));
    const bool waiting = ui.ListBox_Questions->currentIndex().isValid();
    ui.Action_AnswerQuestion->setEnabled(waiting);
    ui.Action_DismissQuestion->setEnabled(waiting);
    const bool quiet = ui.ListBox_Quiet->currentIndex().isValid();
    ui.Action_WriteToQuiet->setEnabled(quiet);
    ui.Action_SeenQuiet->setEnabled(quiet);
}

void QuestionsController::AnnounceNewRows(int first, int last) {
    // A class that starts waiting all at once is told of its newest few, not of every one.
    constexpr int MaxAnnounced = 3;
    QStringList said;
    // Example: rows 2 to 7 inserted start at max(2, 7 - 3 + 1) = 5, so rows 5, 6 and 7 are read
    // out.
    for (int row = std::max(first, last - MaxAnnounced + 1); row <= last; ++row)
        said << waiting_.index(row).data(Qt::AccessibleTextRole).toString();
    // Setting it is what tells a screen reader that listens.
    ui.ListBox_Questions->setAccessibleDescription(said.join(QStringLiteral("; ")));
}

void QuestionsController::Action_AnswerQuestionExecute() {
    const QByteArray student = CurrentStudent(*ui.ListBox_Questions);
    if (!student.isEmpty())
        emit WriteTo(student);
}

void QuestionsController::Action_DismissQuestionExecute() {
    const QByteArray student = CurrentStudent(*ui.ListBox_Questions);
    if (student.isEmpty())
        return;
    // Refreshes at once, so the row goes as the teacher dismisses it.
    Queue.Dismiss(student, clock_.NowMs());
    RefreshLists();
}

void QuestionsController::Action_WriteToQuietExecute() {
    const QByteArray student = CurrentStudent(*ui.ListBox_Quiet);
    if (!student.isEmpty())
        emit WriteTo(student);
}

void QuestionsController::Action_SeenQuietExecute() {
    const QByteArray student = CurrentStudent(*ui.ListBox_Quiet);
    if (student.isEmpty())
        return;
    const qint64 now = clock_.NowMs();
    // The student's present stretch start is recorded. A student no longer in Quiet at this moment
    // is not recorded, and the refresh keeps showing them.
    for (const QuietStudent& quiet : Queue.Quiet(now))
        if (quiet.name == student)
            quietShown_.seen.insert(student, quiet.quietSince);
    RefreshLists();
}

// The summary is taken at `end`, not at the clock's present time.
ReportSection QuestionsController::ReportSectionAt(const QDateTime& end) const {
    return {QStringLiteral("questions"), QCoreApplication::translate("LessonReport", "Questions"),
            QuestionsSectionHtml(SummarizeQuestions(Queue, end.toMSecsSinceEpoch()))};
}
