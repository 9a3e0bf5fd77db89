/*
 * Builds the lessons window and sends all archive work through RunInBackground, applying each
 * result on the window's thread. Refresh fills the lesson list. A row made current, either in the
 * list or through a search hit, goes to LessonChosen. LessonChosen numbers the request, has the
 * report written to a file in a temporary folder, and loads that file into the browser.
 * ReportLoaded then swaps the browser in once the current file has loaded. Searches wait for
 * typing to pause and are numbered the same way, so late results are dropped. Every save ends in
 * AfterSave. shownFile_ and printedFile_ share the temporary report files, and a file is removed
 * only when neither still needs it.
 */
#include "lessons/Form_Lessons.h"

#include "browser/ReportPdfPrinter.h"
#include "browser/WebEngine.h"
#include "chat/ChatPanel.h"
#include "classroom/Attendance.h"
#include "course/LazyBrowser.h"
#include "lessons/LessonJobs.h"
#include "lessons/LessonModels.h"
#include "lessons/TermAttendanceDialog.h"
#include "report/LessonReport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Enough lines to find the lesson; a word found everywhere is better narrowed than listed.
constexpr int MaxHits = 500;
// How long the typing pauses before the search starts.
constexpr int SearchPauseMs = 300;

// Both lists are made here, so they share the same behaviour: flat rows with no tree, read-only,
// one whole row selected at a time, and the last column stretched to the view's width.
QTreeView* ListView(QWidget* parent, const char* name) {
    auto* view = new QTreeView(parent);
    view->setObjectName(QLatin1String(name));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAllColumnsShowFocus(true);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsMovable(false);
    return view;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Description and pattern are joined with "|", the filter form this window passes to every
// SaveFileName call; both attendance exports use it.
QString CsvFilter() {
    return Form_Lessons::tr("CSV File (*.csv)") + QStringLiteral("|*.csv");
}

} // namespace

// Lays out the search row on top, a splitter with the two lists on the left and the report pane
// with its buttons on the right, and a status line below. It then wires the signals and starts the
// first Refresh, so the list is already loading before the window is shown.
Form_Lessons::Form_Lessons(const QString& archiveFile, const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), archiveFile_(archiveFile), services_(services) {
    setObjectName(QStringLiteral("Form_Lessons"));
    setWindowTitle(tr("Lessons"));
    resize(1260, 800);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 6);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    Edit_LessonSearch = new QLineEdit(this);
    Edit_LessonSearch->setObjectName(QStringLiteral("Edit_LessonSearch"));
    Edit_LessonSearch->setPlaceholderText(tr("Words in any lesson's transcript"));
    Edit_LessonSearch->setClearButtonEnabled(true);
    Edit_LessonSearch->setMinimumWidth(320);
    searchLabel->setBuddy(Edit_LessonSearch);
    Button_TermAttendance = Button(this, "Button_TermAttendance", tr("&Term attendance..."));
    top->addWidget(searchLabel);
    top->addWidget(Edit_LessonSearch, 1);
    top->addSpacing(24);
    top->addWidget(Button_TermAttendance);
    column->addLayout(top);

    auto* sides = new QSplitter(Qt::Horizontal, this);
    // Neither side can be dragged shut; the stretch factors below share extra width 2:3 when the
    // window grows.
    sides->setChildrenCollapsible(false);
    auto* lists = new QSplitter(Qt::Vertical, sides);
    lists->setChildrenCollapsible(false);
    lessons_ = new LessonListModel(this);
    ListView_Lessons = ListView(lists, "ListView_Lessons");
    ListView_Lessons->setModel(lessons_);
    ListView_Lessons->setAccessibleName(tr("Lessons"));
    hits_ = new SearchHitModel(this);
    ListView_SearchHits = ListView(lists, "ListView_SearchHits");
    ListView_SearchHits->setModel(hits_);
    ListView_SearchHits->setAccessibleName(tr("Lines found"));
    // The hits list stays hidden until a search returns something; Search shows it and hides it
    // again when the box is cleared.
    ListView_SearchHits->hide();

    auto* report = new QWidget(sides);
    auto* reportColumn = new QVBoxLayout(report);
    reportColumn->setContentsMargins(0, 0, 0, 0);
    reportColumn->setSpacing(6);
    Stack_Report = new QStackedWidget(report);
    Stack_Report->setObjectName(QStringLiteral("Stack_Report"));
    Stack_Report->setFrameShape(QFrame::StyledPanel);
    Label_LessonState = new QLabel(Stack_Report);
    Label_LessonState->setObjectName(QStringLiteral("Label_LessonState"));
    // Plain text, so archive error messages are shown exactly as worded and never read as markup.
    Label_LessonState->setTextFormat(Qt::PlainText);
    Label_LessonState->setAlignment(Qt::AlignCenter);
    Label_LessonState->setWordWrap(true);
    Browser_LessonReport = new LazyBrowser(Stack_Report);
    Browser_LessonReport->setObjectName(QStringLiteral("Browser_LessonReport"));
    Browser_LessonReport->setAccessibleName(tr("Lesson report"));
    Browser_LessonReport->SetEngine(&ProgramWebEngine());
    // The label is the first page, so it is what the stack shows until ShowState or a finished
    // report chooses otherwise.
    Stack_Report->addWidget(Label_LessonState);
    Stack_Report->addWidget(Browser_LessonReport);
    reportColumn->addWidget(Stack_Report, 1);

    auto* buttons = new QHBoxLayout;
    Button_SaveReportPdf = Button(report, "Button_SaveReportPdf", tr("Save as &PDF..."));
    Button_SaveReportPage = Button(report, "Button_SaveReportPage", tr("Save as &Web Page..."));
    Button_ExportTranscript =
        Button(report, "Button_ExportTranscript", tr("Export T&ranscript..."));
    Button_ExportAttendance =
        Button(report, "Button_ExportAttendance", tr("Export &Attendance..."));
    buttons->addWidget(Button_SaveReportPdf);
    buttons->addWidget(Button_SaveReportPage);
    buttons->addStretch(1);
    buttons->addWidget(Button_ExportTranscript);
    buttons->addWidget(Button_ExportAttendance);
    reportColumn->addLayout(buttons);

    sides->addWidget(lists);
    sides->addWidget(report);
    sides->setStretchFactor(0, 2);
    sides->setStretchFactor(1, 3);
    sides->setSizes({530, 714});
    column->addWidget(sides, 1);

    Label_Status = new QLabel(this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    Label_Status->setTextFormat(Qt::PlainText);
    column->addWidget(Label_Status);

    // The lesson's id sits under Qt::UserRole. Refresh blocks this signal while it puts the list
    // back, so only the teacher's own moves reach LessonChosen.
    connect(ListView_Lessons->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    LessonChosen(current.data(Qt::UserRole).toLongLong());
            });
    // A click on a hit chooses its lesson, and so does moving through the hits with the keys.
    connect(ListView_SearchHits->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // This goes through ChooseLesson rather than LessonChosen, so the lesson's row in
                // the list also becomes current and scrolls into view.
                if (current.isValid())
                    ChooseLesson(current.data(Qt::UserRole).toLongLong());
            });
    // Each edit restarts the single-shot timer, so a search runs 300 ms after the last key.
    // textEdited fires only for the user's typing, so text set from code starts no search.
    searchPause_.setSingleShot(true);
    searchPause_.setInterval(SearchPauseMs);
    connect(Edit_LessonSearch, &QLineEdit::textEdited, &searchPause_, qOverload<>(&QTimer::start));
    connect(&searchPause_, &QTimer::timeout, this, [this] { Search(Edit_LessonSearch->text()); });
    // Enter searches at once and stops the pending timer, so the same text is not searched twice.
    connect(Edit_LessonSearch, &QLineEdit::returnPressed, this, [this] {
        searchPause_.stop();
        Search(Edit_LessonSearch->text());
    });
    connect(Button_SaveReportPdf, &QPushButton::clicked, this, &Form_Lessons::SaveReportPdf);
    // Parented to the window, the printer is deleted with it and its signals stop with it.
    printer_ = new ReportPdfPrinter;
    printer_->setParent(this);
    connect(printer_, &ReportPrinter::Printed, this,
            [this](const QString& path) { AfterSave(path, QString()); });
    // Each failure kind gets its own message. Only NotWritten names the file and passes on the
    // detail the printer gave.
    connect(printer_, &ReportPrinter::Failed, this,
            [this](const QString& path, ReportPrinter::Failure failure, const QString& detail) {
                switch (failure) {
                case ReportPrinter::Failure::NotLaidOut:
                    AfterSave(path, tr("The report could not be laid out for printing."));
                    break;
                case ReportPrinter::Failure::NotPrinted:
                    AfterSave(path, tr("The report could not be printed."));
                    break;
                case ReportPrinter::Failure::NotWritten:
                    AfterSave(path, CannotWriteText(path, detail));
                    break;
                }
            });
    connect(Button_SaveReportPage, &QPushButton::clicked, this, &Form_Lessons::SaveReportPage);
    connect(Button_ExportTranscript, &QPushButton::clicked, this, &Form_Lessons::ExportTranscript);
    connect(Button_ExportAttendance, &QPushButton::clicked, this, &Form_Lessons::ExportAttendance);
    connect(Button_TermAttendance, &QPushButton::clicked, this, &Form_Lessons::SaveTermAttendance);

    // Nothing is chosen yet and no report is built, so every lesson button starts disabled.
    EnableLessonButtons();
    Refresh();
}

Form_Lessons::~Form_Lessons() = default;

// Runs `job` on Qt's global thread pool via QtConcurrent::run. `done` runs on this window's
// thread, because the window is the receiver of the finished connection.
template <typename Result>
void Form_Lessons::RunInBackground(std::function<Result()> job, std::function<void(Result)> done) {
    // The watcher goes with the window: a result that comes after the window has closed is
    // dropped, and the job itself holds nothing of the window.
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done = std::move(done)] {
        // deleteLater, not delete, so the watcher still exists while `done` reads its result
        // below.
        watcher->deleteLater();
        done(watcher->result());
    });
    // The future is set only after the connection is made, so a job that finishes at once still
    // reaches `finished`.
    watcher->setFuture(QtConcurrent::run(std::move(job)));
}

void Form_Lessons::Refresh() {
    // "Loading..." replaces the pane only on the first read; later refreshes leave the report on
    // show while the list is read again.
    if (!listedOnce_)
        ShowState(tr("Loading..."));
    RunInBackground<LessonListResult>(
        [file = archiveFile_] { return ReadLessonList(file); },
        [this](LessonListResult result) {
            const bool first = !listedOnce_;
            listedOnce_ = true;
            // The chosen id is taken before the model is replaced, so that lesson's row can be
            // made current again in the new list.
            const qint64 keep = chosen_;
            {
                // Putting the list back is no choice of the teacher's.
                const QSignalBlocker quiet(ListView_Lessons->selectionModel());
                lessons_->SetLessons(std::move(result.lessons));
                const int row = lessons_->RowOf(keep);
                // When the chosen lesson is no longer listed, no row is made current, but chosen_
                // keeps its value.
                if (row >= 0)
                    ListView_Lessons->setCurrentIndex(lessons_->index(row, 0));
            }
            // Columns are fitted to their content only after the first read, so widths the teacher
            // sets later survive each refresh.
            if (first)
                for (int c = 0; c < LessonListModel::ColumnCount; ++c)
                    ListView_Lessons->resizeColumnToContents(c);
            // An error replaces the report pane. With nothing chosen, the pane says whether the
            // archive is empty: a missing archive reads as empty, with no error. With a lesson
            // chosen and no error, the pane is left as it is.
            if (!result.error.isEmpty())
                ShowState(result.error);
            else if (chosen_ == 0)
                ShowState(lessons_->rowCount() == 0 ? tr("No lesson has been archived yet.")
                                                    : tr("Choose a lesson to see its report."));
            emit LessonsListed();
        });
}

// There are three cases. If the id is not in the list, the selection is cleared and the lesson is
// loaded anyway. If its row is already current for this lesson, nothing happens. Otherwise the row
// is made current, and the currentRowChanged handler calls LessonChosen.
void Form_Lessons::ChooseLesson(qint64 id) {
    const int row = lessons_->RowOf(id);
    if (row < 0) {
        ListView_Lessons->clearSelection();
        LessonChosen(id);
        return;
    }
    const QModelIndex index = lessons_->index(row, 0);
    if (ListView_Lessons->currentIndex().row() == row && chosen_ == id)
        return;
    ListView_Lessons->setCurrentIndex(index);
    ListView_Lessons->scrollTo(index);
    // Where the row was already current, choosing it changed nothing.
    if (chosen_ != id)
        LessonChosen(id);
}

// Each choice takes a new request number, and its report goes to report-<n>.html. For example,
// choosing lesson 7 and then lesson 9 quickly gives requests 1 and 2. When request 1's result
// arrives, reportRequest_ is already 2, so that file is deleted and nothing is shown.
void Form_Lessons::LessonChosen(qint64 id) {
    chosen_ = id;
    const quint64 request = ++reportRequest_;
    // Clearing the report first disables both report saves until the new one is built.
    shownReport_.clear();
    EnableLessonButtons();
    ShowState(tr("Loading..."));
    // If the temporary folder could not be made, the file name is empty and BuildLessonReport
    // writes no file.
    const QString file = shownFolder_.isValid()
                             ? shownFolder_.filePath(QStringLiteral("report-%1.html").arg(request))
                             : QString();
    RunInBackground<LessonReportResult>(
        [archive = archiveFile_, id, now = services_.now(), file] {
            return BuildLessonReport(archive, id, now, file);
        },
        [this, request, file](LessonReportResult result) {
            if (request != reportRequest_) {
                // Overtaken by a lesson chosen since.
                QFile::remove(file);
                return;
            }
            if (!result.error.isEmpty()) {
                ShowState(result.error);
                return;
            }
            shownReport_ = std::move(result.html);
            // The report shown before this one is deleted, unless the PDF printer is still using
            // it.
            if (!shownFile_.isEmpty() && shownFile_ != printedFile_)
                QFile::remove(shownFile_);
            shownFile_ = file;
            EnableLessonButtons();
            QWebEngineView* view = EngineView(Browser_LessonReport);
            // The loadFinished connection is made once, on the first report, because before that
            // there may be no engine view to connect to.
            if (view && !watchingView_) {
                watchingView_ = true;
                connect(view, &QWebEngineView::loadFinished, this, &Form_Lessons::ReportLoaded);
            }
            // From a file, not set as text: the boards of a long lesson make the report larger
            // than a page given as text may be.
            Browser_LessonReport->Load(QUrl::fromLocalFile(file));
            if (!view) {
                // Nothing can show it here; it can still be saved.
                Stack_Report->setCurrentWidget(Browser_LessonReport);
                emit ReportShown(chosen_);
            }
        });
}

// Only the load of the current shownFile_ counts, judged by the view's URL; any other load is
// ignored.
void Form_Lessons::ReportLoaded(bool loaded) {
    QWebEngineView* view = EngineView(Browser_LessonReport);
    // A load of a report chosen before this one finishing late.
    if (!view || shownFile_.isEmpty() || view->url() != QUrl::fromLocalFile(shownFile_))
        return;
    // A failed load shows a message, but shownReport_ is kept, so the report can still be saved.
    if (!loaded) {
        ShowState(tr("The report could not be shown."));
        return;
    }
    Stack_Report->setCurrentWidget(Browser_LessonReport);
    emit ReportShown(chosen_);
}

void Form_Lessons::ShowState(const QString& text) {
    Label_LessonState->setText(text);
    Stack_Report->setCurrentWidget(Label_LessonState);
}

// The PDF and web page saves need the built HTML. The transcript and attendance exports read the
// archive themselves, so they only need a lesson to be chosen.
void Form_Lessons::EnableLessonButtons() {
    const bool report = !shownReport_.isEmpty();
    Button_SaveReportPdf->setEnabled(report);
    Button_SaveReportPage->setEnabled(report);
    Button_ExportTranscript->setEnabled(chosen_ != 0);
    Button_ExportAttendance->setEnabled(chosen_ != 0);
}

void Form_Lessons::Search(const QString& text) {
    searchPause_.stop();
    // A request number is taken even for an empty search, so a slower earlier search that arrives
    // after the box is cleared is dropped.
    const quint64 request = ++searchRequest_;
    // Text that gives no search expression clears and hides the hits without touching the archive,
    // but still emits SearchFinished.
    if (TranscriptSearchExpression(text).isEmpty()) {
        hits_->SetHits({});
        ListView_SearchHits->hide();
        Label_Status->clear();
        emit SearchFinished(text);
        return;
    }
    Label_Status->setText(tr("Searching..."));
    RunInBackground<SearchResult>(
        [file = archiveFile_, text] { return SearchArchive(file, text, MaxHits); },
        [this, request](SearchResult result) {
            if (request != searchRequest_)
                return;
            // Columns before SearchHitModel::Text are fitted only when the list was empty before,
            // so widths the teacher has set are kept between searches.
            const bool first = hits_->rowCount() == 0;
            const int found = static_cast<int>(result.hits.size());
            hits_->SetHits(std::move(result.hits));
            ListView_SearchHits->show();
            if (first)
                for (int c = 0; c < SearchHitModel::Text; ++c)
                    ListView_SearchHits->resizeColumnToContents(c);
            if (!result.error.isEmpty())
                Label_Status->setText(result.error);
            else if (found >= MaxHits)
                Label_Status->setText(tr("The first %1 lines found are listed.").arg(found));
            else
                Label_Status->setText(tr("%n line(s) found.", nullptr, found));
            emit SearchFinished(result.text);
        });
}

void Form_Lessons::SaveReportPage() {
    if (shownReport_.isEmpty())
        return;
    const QString path = services_.dialogs->SaveFileName(
        tr("Web Page (*.html)") + QStringLiteral("|*.html"), QStringLiteral("html"),
        SuggestedName(QStringLiteral("html")));
    if (path.isEmpty())
        return;
    // The HTML is captured by value, so choosing another lesson during the write does not change
    // what is saved.
    RunInBackground<QString>([path, html = shownReport_] { return SaveWhole(path, html); },
                             [this, path](const QString& error) { AfterSave(path, error); });
}

// The PDF is printed from the report file on disk, not from the bytes in memory, so it needs both
// the HTML and its file.
void Form_Lessons::SaveReportPdf() {
    if (shownReport_.isEmpty() || shownFile_.isEmpty())
        return;
    const QString path = services_.dialogs->SaveFileName(
        tr("PDF Document (*.pdf)") + QStringLiteral("|*.pdf"), QStringLiteral("pdf"),
        SuggestedName(QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    // The engine takes a while over a long lesson; the teacher sees that it works.
    Label_Status->setText(tr("Printing the lesson report to %1...").arg(path));
    // The file it prints from stays while it does, whatever lesson is chosen meanwhile.
    if (!printedFile_.isEmpty() && printedFile_ != shownFile_)
        QFile::remove(printedFile_);
    printedFile_ = shownFile_;
    printer_->Print(printedFile_, path);
}

void Form_Lessons::ExportTranscript() {
    if (chosen_ == 0)
        return;
    const FileDialogSettings dialog = TranscriptSaveDialog();
    const QString path = services_.dialogs->SaveFileName(dialog.Filter, dialog.DefaultExt,
                                                         SuggestedName(dialog.DefaultExt));
    if (path.isEmpty())
        return;
    // ::ExportTranscript is the free function that reads the archive, not this member. The id is
    // captured at the click, so a later choice does not change it.
    RunInBackground<QString>(
        [file = archiveFile_, id = chosen_, path] { return ::ExportTranscript(file, id, path); },
        [this, path](const QString& error) { AfterSave(path, error); });
}

void Form_Lessons::ExportAttendance() {
    if (chosen_ == 0)
        return;
    const QString path = services_.dialogs->SaveFileName(CsvFilter(), QStringLiteral("csv"),
                                                         SuggestedName(QStringLiteral("csv")));
    if (path.isEmpty())
        return;
    // The current time is passed so that a lesson still running is counted up to now.
    RunInBackground<QString>([file = archiveFile_, id = chosen_, now = services_.now(),
                              path] { return ::ExportAttendance(file, id, now, path); },
                             [this, path](const QString& error) { AfterSave(path, error); });
}

// Offers the distinct courses of the listed lessons, sorted without regard to case. The date range
// runs from the earliest lesson's start to today, or to the first listed lesson's date if that is
// later.
void Form_Lessons::SaveTermAttendance() {
    const std::vector<ArchivedLesson>& lessons = lessons_->Lessons();
    if (lessons.empty()) {
        services_.dialogs->MessageBox(windowTitle(), tr("No lesson has been archived yet."),
                                      BoxIcon::Information);
        return;
    }
    std::set<QString> names;
    // Starts from the last listed lesson and then takes the minimum over all lessons, so the
    // earliest date is found in any order.
    QDate first = lessons.back().start.date();
    for (const ArchivedLesson& lesson : lessons) {
        names.insert(lesson.course);
        first = std::min(first, lesson.start.date());
    }
    QStringList courses(names.begin(), names.end());
    courses.sort(Qt::CaseInsensitive);
    // The course of the lesson chosen comes first: it is most likely the one asked about.
    const int chosenRow = lessons_->RowOf(chosen_);
    // If the chosen lesson is not listed, the first listed lesson's course is preselected.
    const QString preferred = chosenRow >= 0 ? lessons[static_cast<std::size_t>(chosenRow)].course
                                             : lessons.front().course;
    const QDate today = services_.now().date();
    TermAttendanceDialog dialog(courses, first, std::max(today, lessons.front().start.date()),
                                this);
    dialog.ComboBox_Course->setCurrentText(preferred);
    if (services_.dialogs->ExecDialog(dialog) != QDialog::Accepted)
        return;
    const QString course = dialog.Course();
    QDate from = dialog.From();
    QDate until = dialog.Until();
    // A From date after the Until date is swapped, not refused.
    if (from > until)
        std::swap(from, until);
    // The course and the days it covers.
    const QString path = services_.dialogs->SaveFileName(
        CsvFilter(), QStringLiteral("csv"),
        SuggestedFileName(course + QLatin1Char(' ') + from.toString(Qt::ISODate) +
                              QStringLiteral(" - ") + until.toString(Qt::ISODate),
                          {}, QStringLiteral("csv")));
    if (path.isEmpty())
        return;
    RunInBackground<QString>(
        [file = archiveFile_, course, from, until, path] {
            return ExportTermAttendance(file, course, from, until, path);
        },
        [this, path](const QString& error) { AfterSave(path, error); });
}

// On success the status line names the file. On failure the error goes to the status line and a
// message box. Saved is emitted either way.
void Form_Lessons::AfterSave(const QString& path, const QString& error) {
    if (error.isEmpty())
        Label_Status->setText(SavedToText(path));
    else
        ShowError(error);
    emit Saved(path, error);
}

QString Form_Lessons::SuggestedName(const QString& ext) const {
    const int row = lessons_->RowOf(chosen_);
    // If the chosen lesson is not in the list, the name uses no course and the current time.
    if (row < 0)
        return SuggestedFileName({}, services_.now(), ext);
    const ArchivedLesson& lesson = lessons_->Lessons()[static_cast<std::size_t>(row)];
    return SuggestedFileName(lesson.course, lesson.start, ext);
}

void Form_Lessons::ShowError(const QString& text) {
    Label_Status->setText(text);
    services_.dialogs->MessageBox(tr("Error"), text, BoxIcon::Error);
}

// Only a direct child of `owner` named Form_Lessons is reused, and it then re-reads its list.
// Because closing deletes the window, the next call after a close builds a new one. With no owner,
// every call makes a new window.
Form_Lessons* ShowLessonsWindow(const QString& archiveFile, const Services& services,
                                QWidget* owner) {
    Form_Lessons* window = owner ? owner->findChild<Form_Lessons*>(QStringLiteral("Form_Lessons"),
                                                                   Qt::FindDirectChildrenOnly)
                                 : nullptr;
    if (!window) {
        window = new Form_Lessons(archiveFile, services, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->Refresh();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
