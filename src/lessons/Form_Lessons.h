#pragma once

// The lessons window: every lesson of the archive, newest first, and the report of the one
// chosen, rebuilt from the archive; its transcript and attendance saved as files; a search of
// every transcript; the attendance of a course over a term.
//
// Whatever reads the archive runs on a worker thread with a connection of its own and shows its
// result when it is ready, so a long lesson or a large archive never holds the window (the
// recorder writes the same file meanwhile). Results of a request overtaken by a newer one (a
// lesson chosen after another, a search typed on) are dropped.

#include "widgets/Services.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class LazyBrowser;
class LessonListModel;
class QLabel;
class ReportPdfPrinter;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;
class SearchHitModel;

class Form_Lessons : public QWidget {
    Q_OBJECT

public:
    // A window of its own over the archive at `archiveFile`; it starts reading the list at once.
    Form_Lessons(const QString& archiveFile, const Services& services, QWidget* parent = nullptr);
    ~Form_Lessons() override;

    // Reads the list of lessons again, keeping the lesson chosen where it is still there.
    void Refresh();
    // Chooses the lesson in the list (or, where the list does not hold it yet, alone) and
    // starts making its report.
    void ChooseLesson(qint64 id);
    // The lesson chosen; 0 when none is.
    qint64 ChosenLesson() const { return chosen_; }
    // The report shown, as HTML; empty while it is being made.
    const QByteArray& ShownReport() const { return shownReport_; }
    // Searches every transcript for the words now, without waiting for the typing to pause.
    void Search(const QString& text);

    void SaveReportPdf();
    void SaveReportPage();
    void ExportTranscript();
    void ExportAttendance();
    void SaveTermAttendance();

    QLineEdit* Edit_LessonSearch = nullptr;
    QPushButton* Button_TermAttendance = nullptr;
    QTreeView* ListView_Lessons = nullptr;
    QTreeView* ListView_SearchHits = nullptr;
    QStackedWidget* Stack_Report = nullptr;
    QLabel* Label_LessonState = nullptr; // "Loading...", or why there is no report to show
    LazyBrowser* Browser_LessonReport = nullptr;
    QPushButton* Button_SaveReportPdf = nullptr;
    QPushButton* Button_SaveReportPage = nullptr;
    QPushButton* Button_ExportTranscript = nullptr;
    QPushButton* Button_ExportAttendance = nullptr;
    QLabel* Label_Status = nullptr; // what the last search or save came to

signals:
    // The list of lessons has been read (again).
    void LessonsListed();
    // The chosen lesson's report is in the view (or, where the display cannot show web pages,
    // ready to be saved).
    void ReportShown(qint64 id);
    // A search's hits are listed.
    void SearchFinished(const QString& text);
    // A report, transcript or attendance was saved at `path`, or failed with `error`.
    void Saved(const QString& path, const QString& error);

private:
    template <typename Result>
    void RunInBackground(std::function<Result()> job, std::function<void(Result)> done);
    void LessonChosen(qint64 id);
    void ShowState(const QString& text);
    void ReportLoaded(bool loaded);
    void AfterSave(const QString& path, const QString& error);
    // The name a save dialog suggests for a file of the chosen lesson.
    QString SuggestedName(const QString& ext) const;
    void EnableLessonButtons();
    void ShowError(const QString& text);

    const QString archiveFile_;
    const Services services_;
    LessonListModel* lessons_ = nullptr;
    SearchHitModel* hits_ = nullptr;
    QTimer searchPause_;
    QTemporaryDir shownFolder_;

    qint64 chosen_ = 0;
    quint64 reportRequest_ = 0;
    quint64 searchRequest_ = 0;
    QByteArray shownReport_;
    QString shownFile_;
    bool listedOnce_ = false;
    bool watchingView_ = false;
    ReportPdfPrinter* printer_ = nullptr;
    QString printedFile_;
};

// Opens the lessons window over the archive, or brings forward the one `owner` already has
// open. The window closes with its owner and frees itself when closed.
Form_Lessons* ShowLessonsWindow(const QString& archiveFile, const Services& services,
                                QWidget* owner);
