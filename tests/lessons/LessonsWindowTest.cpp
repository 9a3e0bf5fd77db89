// The lessons window over a real archive, written by the archive's own writer: five lessons of
// two courses that ended in different ways, read back on worker threads. Every wait is on the
// window's own signals.

#include "ArchiveFixture.h"
#include "ScriptedServices.h"

#include "browser/WebEngine.h"
#include "chat/TranscriptExport.h"
#include "classroom/Attendance.h"
#include "course/LazyBrowser.h"
#include "lessons/Form_Lessons.h"
#include "lessons/LessonModels.h"
#include "report/LessonReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Long enough for the browser engine to start on a busy machine; a wait that passes returns at
// once.
constexpr int Patience = 60000;

// One lesson to write into the archive. Hold replays it, and the expectations below derive the
// list columns, search hits and attendance from these fields.
struct Lesson {
    const char* course;
    QDateTime start;
    int minutes;
    const char* how;
    const char* words; // what Ann writes ten seconds in
    bool cyComes;      // Cy is online from the tenth to the twentieth minute
};

// The clock the window is given through services.now. Every report, both the window's and
// ReportOf's, is rendered against this fixed moment, so the bytes compare equal. The unfinished
// Art lesson at 11:30 is half an hour old by it.
const QDateTime Now = At(2026, 5, 4, 12, 0);

// Oldest first, as they were held.
const Lesson Lessons[] = {
    {"Math", At(2026, 3, 2, 9, 0), 45, LessonEnd::Closed, "Un café au lait", true},
    {"French", At(2026, 3, 3, 10, 0), 65, LessonEnd::LinkLost, "<b>Café</b> crème", false},
    {"Math", At(2026, 3, 9, 9, 0), 30, LessonEnd::EndedByServer, "Fractions today", false},
    {"Math", At(2026, 3, 16, 9, 0), 45, LessonEnd::Closed, "Decimals", true},
    {"Math", At(2026, 4, 20, 9, 0), 40, LessonEnd::Closed, "After the holidays", true},
};

// Feeds one lesson to both records at once. The roster is Ann and Bob with status 1 and Cy with 0.
// Ann's chat message and two transcript lines come at +10 s. When cyComes is set, Cy's status goes
// to 1 at +600 s and back to 0 at +1200 s. The lesson ends at start plus minutes·60 with the
// lesson's way of ending.
void Hold(BothRecords& both, const Lesson& lesson) {
    // The second value of each pair becomes the student's Status. The "Present" column's 2 or 3
    // follows from Cy being counted only in lessons where he comes.
    TStudentList roster = Roster({{"Ann Lee", 1}, {"Bob Ray", 1}, {"Cy Park", 0}});
    both.LessonStarted(lesson.course, "Tina Teach", roster, lesson.start);
    both.ChatMessage("Ann", "Lee", false, lesson.start.addSecs(10));
    // The bracketed name line; the page form of the exported transcript is expected to show it in
    // bold.
    both.TranscriptLine(QStringLiteral("[Ann Lee]"), 0, true, false, lesson.start.addSecs(10));
    both.TranscriptLine(QString::fromUtf8(lesson.words), 0x0000FF, false, false,
                        lesson.start.addSecs(10));
    // Cy is online from 600 s to 1200 s. That gives the 10.0 minutes, and the 09:10 and 09:20
    // times, in the attendance files for the 09:00 lessons.
    if (lesson.cyComes) {
        roster.Item(2).Status = 1;
        both.ClassChanged(roster, lesson.start.addSecs(600));
        roster.Item(2).Status = 0;
        both.ClassChanged(roster, lesson.start.addSecs(1200));
    }
    // The end time is derived from minutes, e.g. French: 10:00 + 65·60 s = 11:05, which the list
    // shows as "1 h 05 min".
    both.LessonEnded(roster, QImage(), lesson.start.addSecs(lesson.minutes * 60), lesson.how);
}

// A lesson as the lists name it: its day and the minute it started.
QString Started(const QDateTime& at) {
    // Uses the default locale's short date, as the window does, so the expectation holds under
    // whatever locale the machine runs.
    return QLocale().toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           at.toString(QStringLiteral("HH:mm"));
}

// The display-role text of one cell.
QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

// Each test gets its own temporary folder with the five lessons already archived. The archive path
// is a member, so a test can point it elsewhere before Open.
class LessonsWindow : public ::testing::Test {
protected:
    // ASSERT inside SetUp stops the test before Write if the folder could not be made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Write(std::size(Lessons));
    }

    // One writer records all `count` lessons. Each LessonRecord is only there because BothRecords
    // needs a live record beside the writer.
    void Write(std::size_t count) {
        ArchiveWriter writer(archive);
        writer.Start();
        for (std::size_t i = 0; i < count; ++i) {
            LessonRecord live;
            BothRecords both{live, writer};
            Hold(both, Lessons[i]);
        }
        // Waits until everything is on disk, so the window reads all lessons and not a part of
        // them.
        ASSERT_TRUE(writer.Flush(30s));
    }

    // The window, with its list read.
    void Open() {
        // The scripted dialogs and the fixed clock stand in for the user and the time.
        services.dialogs = dialogs;
        services.now = [] { return Now; };
        window = std::make_unique<Form_Lessons>(archive, services);
        // The spy exists before show(), so a LessonsListed emitted as soon as the window shows is
        // not missed.
        QSignalSpy listed(window.get(), &Form_Lessons::LessonsListed);
        window->show();
        ASSERT_TRUE(listed.wait(Patience));
    }

    // The id of the lesson held `index`th, as the archive numbers them.
    qint64 IdOf(std::size_t index) {
        // Opens the archive on its own connection and matches by start time; the five starts are
        // distinct, so at most one lesson matches. Gives 0 when none does.
        OpenedArchive opened(archive);
        for (const ArchivedLesson& lesson : ListLessons(opened.db(), nullptr))
            if (lesson.start == Lessons[index].start)
                return lesson.id;
        return 0;
    }

    QByteArray ReportOf(qint64 id) {
        // Rebuilds the report the way the window should: replay the lesson from the archive and
        // render it at Now. It is empty when the replay fails.
        OpenedArchive opened(archive);
        const std::optional<LessonRecord> record = ReplayLesson(opened.db(), id, nullptr);
        return record ? LessonReportHtml(*record, Now) : QByteArray();
    }

    // Saves through `button`, answering the save dialog with `name`; the file's bytes.
    QByteArray SaveWith(QPushButton* button, const QString& name) {
        // The path is queued before the click, so the scripted save dialog answers with it.
        const QString path = dir.filePath(name);
        dialogs->saveFileNames.push_back(path);
        QSignalSpy saved(window.get(), &Form_Lessons::Saved);
        button->click();
        EXPECT_TRUE(saved.wait(Patience)) << name.toStdString();
        // Returns before first() is called on an empty spy when Saved never came.
        if (saved.isEmpty())
            return {};
        EXPECT_EQ(saved.first().at(0).toString(), path);
        // An empty second argument of Saved is what the window reports on success.
        EXPECT_EQ(saved.first().at(1).toString(), QString());
        EXPECT_EQ(window->Label_Status->text(), QStringLiteral("Saved to ") + path);
        return FileBytes(path);
    }

    // dir is declared before archive because members are built in declaration order and archive is
    // made from dir.path().
    QTemporaryDir dir;
    QString archive = ArchiveFile(dir.path());
    // Shared with the window, so answers queued here and boxes it shows are seen on both sides.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    Services services;
    std::unique_ptr<Form_Lessons> window;
};

// The list is newest first, so row 0 is Lessons[4] and row 4 is Lessons[0].
TEST_F(LessonsWindow, ListsEveryLessonNewestFirst) {
    Open();
    const QAbstractItemModel* model = window->ListView_Lessons->model();
    ASSERT_EQ(window->ListView_Lessons->objectName(), QStringLiteral("ListView_Lessons"));
    ASSERT_EQ(model->rowCount(), 5);
    const QStringList headings{"Date and time", "Course",   "Duration",
                               "Present",       "Messages", "Ended"};
    ASSERT_EQ(model->columnCount(), headings.size());
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headings[c]);

    // Durations and Present counts are worked from Lessons: 65 minutes shows as "1 h 05 min", and
    // 3 present only where Cy comes.
    const struct {
        std::size_t lesson;
        const char* duration;
        const char* present;
        const char* ended;
    } rows[] = {
        {4, "40 min", "3", "closed"},
        {3, "45 min", "3", "closed"},
        {2, "30 min", "2", "ended by the server"},
        {1, "1 h 05 min", "2", "link lost"},
        {0, "45 min", "3", "closed"},
    };
    for (int row = 0; row < 5; ++row) {
        const auto& expected = rows[row];
        const Lesson& lesson = Lessons[expected.lesson];
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(model, row, LessonListModel::When), Started(lesson.start));
        EXPECT_EQ(Cell(model, row, LessonListModel::Course), QLatin1String(lesson.course));
        EXPECT_EQ(Cell(model, row, LessonListModel::Duration), QLatin1String(expected.duration));
        EXPECT_EQ(Cell(model, row, LessonListModel::Present), QLatin1String(expected.present));
        // Each lesson has exactly one ChatMessage from Ann, so every row counts 1.
        EXPECT_EQ(Cell(model, row, LessonListModel::Messages), QStringLiteral("1"));
        EXPECT_EQ(Cell(model, row, LessonListModel::Ended), QLatin1String(expected.ended));
        // Column 0's user role carries the archive id, which ChooseLesson takes.
        EXPECT_EQ(model->index(row, 0).data(Qt::UserRole).toLongLong(), IdOf(expected.lesson));
    }
    // Nothing is chosen yet, and nothing can be saved.
    EXPECT_FALSE(window->Button_SaveReportPdf->isEnabled());
    EXPECT_FALSE(window->Button_ExportTranscript->isEnabled());
    EXPECT_EQ(window->Label_LessonState->text(),
              QStringLiteral("Choose a lesson to see its report."));
}

TEST_F(LessonsWindow, ListOfAnEmptyOrMissingArchiveSaysSo) {
    // A file in a folder that does not exist; the lessons SetUp wrote stay in the other file.
    archive = dir.filePath(QStringLiteral("elsewhere/lessons.sqlite"));
    Open();
    EXPECT_EQ(window->ListView_Lessons->model()->rowCount(), 0);
    EXPECT_EQ(window->Label_LessonState->text(),
              QStringLiteral("No lesson has been archived yet."));
    // The term's attendance has no course to ask about.
    window->Button_TermAttendance->click();
    // No course dialog is opened; only the message box with the empty-archive text is shown.
    EXPECT_EQ(dialogs->dialogsShown, 0);
    EXPECT_EQ(dialogs->Texts(), QStringList{"No lesson has been archived yet."});
}

TEST_F(LessonsWindow, LessonStillBeingRecordedIsListedAsRunningAndReportedUpToNow) {
    {
        // The writer is destroyed at the block's end after LessonStarted and Flush, with no
        // LessonEnded, leaving the lesson unfinished in the archive.
        ArchiveWriter writer(archive);
        writer.Start();
        writer.LessonStarted("Art", "Tina Teach", Roster({{"Ann Lee", 1}}), At(2026, 5, 4, 11, 30));
        ASSERT_TRUE(writer.Flush(30s));
        // Gone without an end, as while its program still records it.
    }
    Open();
    const QAbstractItemModel* model = window->ListView_Lessons->model();
    // Five ended lessons plus the unfinished one, which is listed first as the newest.
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(Cell(model, 0, LessonListModel::Course), QStringLiteral("Art"));
    EXPECT_EQ(Cell(model, 0, LessonListModel::Duration), QString());
    EXPECT_EQ(Cell(model, 0, LessonListModel::Ended), QStringLiteral("running"));

    QSignalSpy shown(window.get(), &Form_Lessons::ReportShown);
    window->ChooseLesson(model->index(0, 0).data(Qt::UserRole).toLongLong());
    ASSERT_TRUE(shown.wait(Patience));
    // The report of the unfinished lesson is rebuilt against Now, like any other.
    EXPECT_EQ(window->ShownReport(), ReportOf(shown.first().at(0).toLongLong()));
}

TEST_F(LessonsWindow, ChoosingALessonShowsItsReportRebuiltFromTheArchive) {
    Open();
    QSignalSpy shown(window.get(), &Form_Lessons::ReportShown);
    // The row of the French lesson, chosen as the teacher would.
    window->ListView_Lessons->setCurrentIndex(window->ListView_Lessons->model()->index(3, 0));
    // The report is made on a worker thread; the window says so meanwhile.
    EXPECT_EQ(window->Stack_Report->currentWidget(), window->Label_LessonState);
    // Checked right after the choice and before waiting, while the report is still being made.
    EXPECT_EQ(window->Label_LessonState->text(), QStringLiteral("Loading..."));
    ASSERT_TRUE(shown.wait(Patience));

    const qint64 french = IdOf(1);
    EXPECT_EQ(shown.first().at(0).toLongLong(), french);
    EXPECT_EQ(window->ChosenLesson(), french);
    const QByteArray expected = ReportOf(french);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(window->ShownReport(), expected);
    EXPECT_EQ(window->Stack_Report->currentWidget(), window->Browser_LessonReport);
    // When EngineView gives a web view, that view shows a file holding exactly the report bytes.
    if (QWebEngineView* view = EngineView(window->Browser_LessonReport)) {
        EXPECT_EQ(FileBytes(view->url().toLocalFile()), expected);
    }
    EXPECT_TRUE(window->Button_SaveReportPdf->isEnabled());
    EXPECT_TRUE(window->Button_SaveReportPage->isEnabled());
}

// Shows that reports of lessons chosen earlier are dropped, not shown late.
TEST_F(LessonsWindow, OnlyTheLessonChosenLastIsShown) {
    Open();
    QSignalSpy shown(window.get(), &Form_Lessons::ReportShown);
    // Three lessons chosen one after the other, faster than any report is made.
    window->ChooseLesson(IdOf(0));
    window->ChooseLesson(IdOf(4));
    window->ChooseLesson(IdOf(2));
    // Only one ReportShown arrives, and it must be for the last choice, IdOf(2).
    ASSERT_TRUE(shown.wait(Patience));
    // Every report made meanwhile has had its time to arrive: one more lesson, shown after them.
    window->ChooseLesson(IdOf(3));
    ASSERT_TRUE(shown.wait(Patience));
    // Two signals in all: the stale reports for IdOf(0) and IdOf(4) never came, even after the
    // second wait gave them time.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).at(0).toLongLong(), IdOf(2));
    EXPECT_EQ(shown.at(1).at(0).toLongLong(), IdOf(3));
    EXPECT_EQ(window->ShownReport(), ReportOf(IdOf(3)));
    // IdOf(3) is Lessons[3], which sits in row 1 of the newest-first list.
    EXPECT_EQ(window->ListView_Lessons->currentIndex().row(), 1);
}

TEST_F(LessonsWindow, SearchFindsWordsInAnyCaseAndAccentAndChoosesTheLesson) {
    Open();
    QSignalSpy searched(window.get(), &Form_Lessons::SearchFinished);
    QLineEdit* field = window->findChild<QLineEdit*>(QStringLiteral("Edit_LessonSearch"));
    ASSERT_EQ(field, window->Edit_LessonSearch);
    // Typing, not a call, starts the search. Compared through last(), so searches started for the
    // partly typed text do not matter.
    QTest::keyClicks(field, QStringLiteral("CAFE"));
    ASSERT_TRUE(searched.wait(Patience));
    ASSERT_EQ(searched.last().at(0).toString(), QStringLiteral("CAFE"));

    const QAbstractItemModel* hits = window->ListView_SearchHits->model();
    ASSERT_TRUE(window->ListView_SearchHits->isVisible());
    // "CAFE" matches "Café" in French and "café" in the first Math lesson, regardless of case and
    // accent.
    ASSERT_EQ(hits->rowCount(), 2);
    // Newest first, each with its lesson; a student's markup stays text.
    const struct {
        std::size_t lesson;
        const char* text;
    } expected[] = {{1, "<b>Café</b> crème"}, {0, "Un café au lait"}};
    for (int row = 0; row < 2; ++row) {
        const Lesson& lesson = Lessons[expected[row].lesson];
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(hits, row, SearchHitModel::Lesson), Started(lesson.start));
        EXPECT_EQ(Cell(hits, row, SearchHitModel::Course), QLatin1String(lesson.course));
        EXPECT_EQ(Cell(hits, row, SearchHitModel::Time),
                  QLocale().toString(lesson.start.addSecs(10).time(), QLocale::ShortFormat));
        EXPECT_EQ(Cell(hits, row, SearchHitModel::Sender), QStringLiteral("Ann Lee"));
        EXPECT_EQ(Cell(hits, row, SearchHitModel::Text), QString::fromUtf8(expected[row].text));
    }
    EXPECT_EQ(window->Label_Status->text(), QStringLiteral("2 line(s) found."));

    // Choosing the second hit chooses the first Math lesson in the list and shows its report.
    QSignalSpy shown(window.get(), &Form_Lessons::ReportShown);
    // Row 1 of the hits is Lessons[0], the oldest lesson, which is row 4 of the newest-first list.
    window->ListView_SearchHits->setCurrentIndex(hits->index(1, SearchHitModel::Text));
    EXPECT_EQ(window->ListView_Lessons->currentIndex().row(), 4);
    ASSERT_TRUE(shown.wait(Patience));
    EXPECT_EQ(shown.first().at(0).toLongLong(), IdOf(0));
    EXPECT_EQ(window->ShownReport(), ReportOf(IdOf(0)));

    // Words that are all there, in another order, narrow it down; an emptied field clears it.
    field->clear();
    // Both words are in "Un café au lait" only, so one hit is left.
    QTest::keyClicks(field, QStringLiteral("lait UN"));
    ASSERT_TRUE(searched.wait(Patience));
    EXPECT_EQ(hits->rowCount(), 1);
    field->clear();
    // Called directly after clearing, and checked without waiting.
    window->Search(field->text());
    EXPECT_EQ(hits->rowCount(), 0);
    EXPECT_FALSE(window->ListView_SearchHits->isVisible());
}

TEST_F(LessonsWindow, TermAttendanceOfACourseIsSavedThroughTheSaveDialog) {
    Open();
    QStringList offered;
    // Fills the term dialog as a teacher would. It rejects the dialog when a widget is missing, so
    // the test fails on the expectations instead of using a null pointer.
    dialogs->onDialog = [&](QDialog& dialog) {
        auto* course = dialog.findChild<QComboBox*>(QStringLiteral("ComboBox_Course"));
        auto* from = dialog.findChild<QDateEdit*>(QStringLiteral("DateEdit_From"));
        auto* until = dialog.findChild<QDateEdit*>(QStringLiteral("DateEdit_Until"));
        if (!course || !from || !until)
            return int(QDialog::Rejected);
        for (int i = 0; i < course->count(); ++i)
            offered << course->itemText(i);
        course->setCurrentText(QStringLiteral("Math"));
        // March only: the lesson after the holidays is left out.
        from->setDate(QDate(2026, 3, 1));
        // The Math lessons of 2 March, 9 March and 16 March fall in range; the one of 20 April
        // does not.
        until->setDate(QDate(2026, 3, 31));
        return int(QDialog::Accepted);
    };
    const QByteArray csv = SaveWith(window->Button_TermAttendance, QStringLiteral("term.csv"));
    // Each course is offered once, in name order, though Math has four lessons.
    EXPECT_EQ(offered, (QStringList{"French", "Math"}));
    // The filter string is pairs of description and pattern, then the default suffix.
    EXPECT_EQ(dialogs->saveDialogs, std::vector<QString>{"CSV File (*.csv)|*.csv|csv"});
    ASSERT_EQ(dialogs->saveSuggestions.size(), 1u);
    EXPECT_EQ(dialogs->saveSuggestions[0], "Math 2026-03-01 - 2026-03-31.csv")
        << dialogs->saveSuggestions[0].toStdString();
    // One column per Math lesson of March, minutes online, empty where absent.
    EXPECT_EQ(csv, QByteArray("\xEF\xBB\xBF"
                              "First name,Last name,2026-03-02 09:00:00,2026-03-09 09:00:00,"
                              "2026-03-16 09:00:00,Lessons attended\r\n"
                              "Ann,Lee,45.0,30.0,45.0,3\r\n"
                              "Bob,Ray,45.0,30.0,45.0,3\r\n"
                              "Cy,Park,10.0,,10.0,2\r\n"))
        << csv.data();
}

TEST_F(LessonsWindow, ChosenLessonIsSavedAsReportTranscriptAndAttendance) {
    Open();
    QSignalSpy shown(window.get(), &Form_Lessons::ReportShown);
    const qint64 id = IdOf(0);
    window->ChooseLesson(id);
    ASSERT_TRUE(shown.wait(Patience));

    // The saved page must equal the report rebuilt by ReportOf.
    EXPECT_EQ(SaveWith(window->Button_SaveReportPage, QStringLiteral("report.html")), ReportOf(id));
    const QByteArray pdf = SaveWith(window->Button_SaveReportPdf, QStringLiteral("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();

    // The transcript in each of the chat's three forms, chosen by the name given.
    const QByteArray text = SaveWith(window->Button_ExportTranscript, QStringLiteral("t.txt"));
    // The plain text form is "hh:mm:ss text" per line, with é kept in UTF-8.
    EXPECT_EQ(text, QByteArray("09:00:10 [Ann Lee]\n09:00:10 Un caf\xC3\xA9 au lait\n"));
    const QByteArray page = SaveWith(window->Button_ExportTranscript, QStringLiteral("t.html"));
    EXPECT_TRUE(page.contains("<b>[Ann Lee]</b>") || page.contains("font-weight")) << page.data();
    EXPECT_TRUE(page.contains("Un caf\xC3\xA9 au lait"));
    const QByteArray rtf = SaveWith(window->Button_ExportTranscript, QStringLiteral("t.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // The RTF form writes é as the escape \'e9.
    EXPECT_TRUE(rtf.contains("Un caf\\'e9 au lait"));
    const QString transcriptDialog =
        QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|"
                       "Plain Text (*.txt)|*.txt|rtf");
    // The third dialog is the transcript's, after the report page and the PDF.
    EXPECT_EQ(dialogs->saveDialogs.at(2), transcriptDialog);

    // The attendance as the lesson's own report had it: Cy came for ten minutes.
    const QByteArray attendance =
        SaveWith(window->Button_ExportAttendance, QStringLiteral("attendance.csv"));
    OpenedArchive opened(archive);
    const std::optional<LessonRecord> record = ReplayLesson(opened.db(), id, nullptr);
    ASSERT_TRUE(record);
    // The expected CSV is built from the replayed record with the same attendance functions, not
    // written out by hand.
    EXPECT_EQ(attendance, AttendanceCsv(AttendanceRows(record->Roster(), record->Attendance(),
                                                       record->End(), record->Start())));
    // Cy came ten minutes late and left twenty-five minutes before the end.
    EXPECT_TRUE(
        attendance.contains("Cy,Park,yes,2026-03-02 09:10:00,2026-03-02 09:20:00,10.0,yes,yes\r\n"))
        << attendance.data();
    // Every dialog suggested the lesson's course and start.
    EXPECT_EQ(dialogs->saveSuggestions,
              (std::vector<QString>{"Math 2026-03-02 09-00.html", "Math 2026-03-02 09-00.pdf",
                                    "Math 2026-03-02 09-00.rtf", "Math 2026-03-02 09-00.rtf",
                                    "Math 2026-03-02 09-00.rtf", "Math 2026-03-02 09-00.csv"}));
    // Successful saves show no message box.
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(LessonsWindow, SaveThatCannotBeWrittenIsToldAndTheWindowGoesOn) {
    Open();
    window->ChooseLesson(IdOf(2));
    // A folder that does not exist, so the write must fail.
    const QString path = dir.filePath(QStringLiteral("no/such/folder/t.txt"));
    dialogs->saveFileNames.push_back(path);
    QSignalSpy saved(window.get(), &Form_Lessons::Saved);
    window->Button_ExportTranscript->click();
    ASSERT_TRUE(saved.wait(Patience));
    // A failed save still emits Saved, with the error in the second argument.
    EXPECT_FALSE(saved.first().at(1).toString().isEmpty());
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::Error);
    // Nothing is left at the path after the failure.
    EXPECT_FALSE(QFile::exists(path));
}

// A picture of the window with three lessons and a report, for a person to look at:
// QUORVANE_LESSONS_SCREENSHOT=file.png under a real display (xvfb-run).
TEST(LessonsWindowPicture, ThreeLessonsAndAReport) {
    // Skipped unless the variable names the file to save the picture in.
    const QString picture = qEnvironmentVariable("QUORVANE_LESSONS_SCREENSHOT");
    if (picture.isEmpty())
        GTEST_SKIP() << "set QUORVANE_LESSONS_SCREENSHOT to take the picture";
    QTemporaryDir dir;
    const QString archive = ArchiveFile(dir.path());
    {
        ArchiveWriter writer(archive);
        writer.Start();
        // Only the three oldest lessons are written, so the list in the picture stays short.
        for (std::size_t i = 0; i < 3; ++i) {
            LessonRecord live;
            BothRecords both{live, writer};
            Hold(both, Lessons[i]);
        }
        ASSERT_TRUE(writer.Flush(30s));
    }
    Services services;
    services.dialogs = std::make_shared<ScriptedDialogs>();
    services.now = [] { return Now; };
    Form_Lessons window(archive, services);
    QSignalSpy listed(&window, &Form_Lessons::LessonsListed);
    window.show();
    ASSERT_TRUE(listed.wait(Patience));
    QSignalSpy shown(&window, &Form_Lessons::ReportShown);
    // Row 0 is the newest of the three, the 9 March Math lesson.
    window.ChooseLesson(
        window.ListView_Lessons->model()->index(0, 0).data(Qt::UserRole).toLongLong());
    ASSERT_TRUE(shown.wait(Patience));
    QSignalSpy searched(&window, &Form_Lessons::SearchFinished);
    window.Edit_LessonSearch->setText(QStringLiteral("cafe"));
    // Search is called with the field's text, and the test waits for SearchFinished before the
    // grab.
    window.Search(window.Edit_LessonSearch->text());
    ASSERT_TRUE(searched.wait(Patience));
    // The engine paints a moment after it says the page is loaded.
    QTest::qWait(1500);
    // Fails the test when the picture cannot be saved to the named file.
    ASSERT_TRUE(window.grab().save(picture));
}

} // namespace
