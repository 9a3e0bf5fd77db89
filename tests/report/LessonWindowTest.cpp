// A lesson played over the real communication link: the tally follows every status line, the
// quick poll counts the answers given while it is on, and the lesson report (Ctrl+R) shows in
// a window of its own with what happened, as text.

#include "FormFixture.h"
#include "browser/WebEngine.h"
#include "chat/ChatPanel.h"
#include "classroom/ClassroomPage.h"
#include "classroom/PushPermissionPage.h"
#include "course/BrowserPage.h"
#include "course/CoursePanel.h"
#include "course/LazyBrowser.h"
#include "report/Form_Report.h"
#include "report/LessonReportController.h"
#include "report/TallyController.h"
#include "report/TallyStrip.h"
#include "whiteboard/BoardImage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class LessonWindowTest : public CommLinkTest {
protected:
    void SetUp() override {
        // The browser engine refuses to start as root with its sandbox on.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        services.now = [this] { return clock; };
        CommLinkTest::SetUp();
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->LoginLast = form->Session->OwnRecord.LastName = "Lee";
        form->Session->CourseName = "Biology";
        for (auto [first, last] :
             {std::pair{"Tom", "Reed"}, {"<b>Bo</b>", "O'Neil"}, {"Amy", "Stone"}}) {
            TStudent& student = form->Session->Roster.Add();
            student.FirstName = first;
            student.LastName = last;
        }
        // The class list has come: the lesson starts (the name server's part of it).
        form->LessonReport->LessonStarted();
        form->Tally->Update();
    }

    void At(const char* time, const QByteArray& body) {
        clock = QDateTime(QDate(2026, 12, 14), QTime::fromString(QLatin1String(time)));
        Say(body);
    }
    // The counts as the strip shows them (a screen reader is told them at its own pace).
    QString Tally() const { return form->Ui.Tally->Summary(); }

    void DrawAndSend(QPoint from, QPoint to) {
        for (auto [type, at] : {std::pair{QEvent::MouseButtonPress, from},
                                {QEvent::MouseMove, to},
                                {QEvent::MouseButtonRelease, to}}) {
            QMouseEvent event(type, QPointF(at),
                              form->Ui.Whiteboard->Image->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(form->Ui.Whiteboard->Image, &event);
        }
        form->Ui.Whiteboard->Action_SendDrawing->trigger();
    }

    // Waits with the event loop running; false when the signal did not come in time.
    template <typename Sender, typename Signal> static bool Await(Sender* sender, Signal signal) {
        QSignalSpy spy(sender, signal);
        return spy.wait(60000);
    }

    // Waits with the event loop running until `file` is there; false when it did not come in
    // time. Saved files are renamed into place whole, which their folder's watcher reports.
    static bool AwaitFile(const QString& file) {
        QFileSystemWatcher watcher({QFileInfo(file).absolutePath()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        while (!QFile::exists(file))
            if (!changed.wait(60000))
                return QFile::exists(file);
        return true;
    }

    // The report window's view once it shows the report; null when it did not come in time.
    QWebEngineView* ShownReportView() {
        Form_Report* window = form->LessonReport->ReportWindow();
        if (!window)
            return nullptr;
        QWebEngineView* view = EngineView(window->Browser_Report);
        if (view && (!view->page()->url().isLocalFile() || view->page()->isLoading()) &&
            !Await(view, &QWebEngineView::loadFinished))
            return nullptr;
        return view;
    }

    QDateTime clock = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
};

TEST_F(LessonWindowTest, TheTallyAndThePollFollowTheClassAndTheReportShowsTheLesson) {
    const QString nobody = "Happy 0, Sad 0, Winking 0, Crying 0, Yes 0, No 0, Sleeping 0";
    EXPECT_EQ(Tally(), nobody + "; 0 of 3 online");

    // Tom and Bo come; Amy never does.
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    At("09:02:00", "<b>Bo</b>$$$O'Neil$$$2$$$128$$$0$$$I \"think\" <script>x</script>");
    EXPECT_EQ(Tally(),
              "Happy 2, Sad 0, Winking 0, Crying 0, Yes 0, No 0, Sleeping 0; 2 of 3 online");

    // A burst of faces, then the first poll: only what comes after the switch counts.
    At("09:03:00", "Tom$$$Reed$$$4$$$0$$$5");
    At("09:03:01", "Tom$$$Reed$$$4$$$0$$$7");
    At("09:03:02", "<b>Bo</b>$$$O'Neil$$$4$$$0$$$2");
    EXPECT_EQ(Tally(),
              "Happy 0, Sad 1, Winking 0, Crying 0, Yes 0, No 0, Sleeping 1; 2 of 3 online");
    form->Ui.Tally->Button_QuickPoll->click();
    At("09:05:00", "Tom$$$Reed$$$4$$$0$$$5");
    EXPECT_TRUE(Tally().endsWith("; Poll: Yes 1, No 0, no answer 1")) << Tally().toStdString();
    At("09:05:30", "<b>Bo</b>$$$O'Neil$$$4$$$0$$$6");
    form->Ui.Tally->Button_QuickPoll->click();
    EXPECT_EQ(form->StatusText(EventPanel), "Poll: Yes 1, No 1, no answer 0");
    EXPECT_EQ(Tally(),
              "Happy 0, Sad 0, Winking 0, Crying 0, Yes 1, No 1, Sleeping 0; 2 of 3 online");

    // The second poll: Bo leaves without answering again.
    form->Ui.Tally->Button_QuickPoll->click();
    At("09:10:00", "<b>Bo</b>$$$O'Neil$$$4$$$0$$$0");
    form->Ui.Tally->Button_QuickPoll->click();
    EXPECT_EQ(form->StatusText(EventPanel), "Poll: Yes 0, No 0, no answer 1");

    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 12));
    DrawAndSend({10, 10}, {60, 40});
    DrawAndSend({20, 50}, {90, 90});
    form->Ui.Course->Edit_Main->setText("http://school.example/unit3.html");
    form->Ui.Course->Action_Push->trigger();
    At("09:14:00", "Tom$$$Reed$$$1$$$javascript:alert(1)$$$$$$");

    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 20));
    // The window is never shown here, so its shortcuts cannot fire: the action is what Ctrl+R
    // triggers.
    EXPECT_EQ(form->Ui.Report->Action_LessonReport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    form->Ui.Report->Action_LessonReport->trigger();
    Form_Report* window = form->LessonReport->ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QWebEngineView* view = ShownReportView();
    ASSERT_NE(view, nullptr) << "the report did not show";
    EXPECT_EQ(view->title(), "Lesson report: Biology, 2026-12-14");
    EXPECT_EQ(window->windowTitle(), "Lesson report: Biology, 2026-12-14");

    QVariantMap dom;
    bool read = false;
    QEventLoop reading;
    view->page()->runJavaScript(uR"((() => ({
        rows: [...document.querySelectorAll('#attendance-table tr')].map(tr => tr.cells[0].textContent + ' ' + tr.cells[2].textContent),
        spans: document.querySelectorAll('#timeline rect.span').length,
        text: document.body.textContent,
        boldElements: document.querySelectorAll('b, strong').length,
        scripts: document.querySelectorAll('script').length,
        links: [...document.querySelectorAll('a[href]')].map(a => a.getAttribute('href')).filter(h => !h.startsWith('#')),
        boards: [...document.images].filter(image => image.complete && image.naturalWidth > 0).length,
        polls: [...document.querySelectorAll('#polls tbody tr')].length
    }))())"_s,
                                QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                                    dom = value.toMap();
                                    read = true;
                                    reading.quit();
                                });
    QTimer::singleShot(60000, &reading, &QEventLoop::quit);
    if (!read)
        reading.exec();
    ASSERT_TRUE(read) << "the page was not read";
    EXPECT_EQ(dom["rows"].toStringList(),
              QStringList({"First name Present", "Tom yes", "<b>Bo</b> yes", "Amy no"}));
    EXPECT_EQ(dom["spans"].toInt(), 2); // Tom once, Bo once, Amy never
    const QString text = dom["text"].toString();
    EXPECT_TRUE(text.contains("<b>Bo</b> O'Neil")) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("I \"think\" <script>x</script>"));
    EXPECT_TRUE(text.contains("javascript:alert(1)"));
    EXPECT_EQ(dom["boldElements"].toInt(), 0);
    EXPECT_EQ(dom["scripts"].toInt(), 0);
    EXPECT_EQ(dom["links"].toStringList(), QStringList{"http://school.example/unit3.html"});
    EXPECT_EQ(dom["boards"].toInt(), 2);
    EXPECT_EQ(dom["polls"].toInt(), 2);

    // Kept as a PDF from the browser, read back with a real PDF reader.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        const QString pdf = folder.filePath("lesson.pdf");
        dialogs->saveFileNames.push_back(pdf);
        window->Button_SaveReportPdf->click();
        // While the engine prints, the window says so.
        EXPECT_TRUE(window->Progress_Printing->isVisibleTo(window));
        EXPECT_EQ(form->StatusText(EventPanel), "Printing the lesson report to " + pdf + "...");
        // Once printed and written (on a worker, so the window goes on meanwhile), the window
        // says so, and the file is in place whole.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !window->Progress_Printing->isVisibleTo(window); }, 60000))
            << "the PDF was not written";
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(window->Label_Status->text(), "Saved to " + pdf);
        EXPECT_EQ(form->StatusText(EventPanel), "Saved to " + pdf);
        QProcess convert;
        convert.start(pdftotext, {pdf, "-"});
        ASSERT_TRUE(convert.waitForFinished(60000));
        const QString printed = QString::fromUtf8(convert.readAllStandardOutput());
        EXPECT_TRUE(printed.contains("Biology")) << printed.left(300).toStdString();
        EXPECT_TRUE(printed.contains("<b>Bo</b> O'Neil"));
    }
    EXPECT_TRUE(dialogs->boxes.empty());
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, server.Received().size());
}

TEST_F(LessonWindowTest, ANormalEndKeepsTheReportUnlessTheSettingSaysNot) {
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 45));
    dialogs->yesNoCancelAnswers.push_back(BoxAnswer::No); // the transcript is not saved
    ASSERT_TRUE(form->close());
    const QString report = folder.filePath("attendance/2026-12-14_09-00 Biology.html");
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << report.toStdString();
    const QByteArray html = saved.readAll();
    EXPECT_TRUE(html.contains("<title>Lesson report: Biology, 2026-12-14</title>"));
    EXPECT_TRUE(html.contains("&lt;b&gt;Bo&lt;/b&gt;"));
    // The attendance beside it carries the same stamp, the lesson's start, not the close.
    EXPECT_TRUE(QFile::exists(folder.filePath("attendance/2026-12-14_09-00 Biology.csv")));
}

TEST_F(LessonWindowTest, APollCountsOnlyTheFaceAStudentReported) {
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$5");
    form->Ui.Tally->Button_QuickPoll->click();
    // Values no face has leave Tom showing Yes, but he has not answered the poll with them.
    for (const QByteArray status : {"8", "12", "-1", "255"}) {
        SCOPED_TRACE(status.constData());
        At("09:02:00", "Tom$$$Reed$$$4$$$0$$$" + status);
        EXPECT_EQ(form->Session->Roster.Item(0).Status, StatusYes);
        EXPECT_EQ(form->Tally->Poll.Result().Text(), "Poll: Yes 0, No 0, no answer 1");
    }
    At("09:03:00", "Tom$$$Reed$$$4$$$0$$$6");
    form->Ui.Tally->Button_QuickPoll->click();
    EXPECT_EQ(form->StatusText(EventPanel), "Poll: Yes 0, No 1, no answer 0");
}

// Ctrl+R while the lesson runs reports up to the moment it was pressed, even when only chat
// (which changes no status) happened since the last change.
TEST_F(LessonWindowTest, TheReportDuringTheLessonRunsToThePresent) {
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    At("09:10:00", "Tom$$$Reed$$$2$$$128$$$0$$$first");
    At("09:30:00", "Tom$$$Reed$$$2$$$128$$$0$$$second");
    // The server hands the teacher's own message back like anyone's.
    At("09:30:10", "Ann$$$Lee$$$2$$$128$$$0$$$thanks");
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 31));
    form->Ui.Report->Action_LessonReport->trigger();
    const QString html = QString::fromUtf8(form->LessonReport->ShownReport);
    EXPECT_TRUE(html.contains("<tr><td>Tom</td><td>Reed</td><td>yes</td><td>2026-12-14 09:01:00"
                              "</td><td>2026-12-14 09:31:00</td><td>30.0</td><td>no</td>"
                              "<td>no</td></tr>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<dd>09:31:00 <span class=\"running\">"));
    EXPECT_TRUE(html.contains("<dd>31 min</dd>"));
    // The teacher's own messages are the teacher's, not a stranger's.
    EXPECT_TRUE(html.contains("Ann Lee (teacher)"));
    EXPECT_FALSE(html.contains("not on the class list"));
    ASSERT_NE(ShownReportView(), nullptr) << "the report did not show";
}

// A saved report is a document like any other the teacher keeps: its permissions are what the
// teacher's umask gives every new file, the PDF the browser engine prints included.
TEST_F(LessonWindowTest, SavedReportsFollowTheUmask) {
    const mode_t before = ::umask(027);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    const QString pdf = folder.filePath("lesson.pdf");
    const QString page = folder.filePath("lesson.html");
    dialogs->saveFileNames = {pdf, page};
    form->Ui.Report->Action_SaveReportPdf->trigger();
    form->Ui.Report->Action_SaveReportPage->trigger();
    // The PDF is printed in the background and appears whole once written.
    ASSERT_TRUE(AwaitFile(pdf)) << "the PDF was not written";
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 45));
    dialogs->yesNoCancelAnswers.push_back(BoxAnswer::No);
    ASSERT_TRUE(form->close());
    for (const QString& file :
         {pdf, page, folder.filePath("attendance/2026-12-14_09-00 Biology.csv"),
          folder.filePath("attendance/2026-12-14_09-00 Biology.html")}) {
        SCOPED_TRACE(file.toStdString());
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(QString::number(status.st_mode & 0777, 8), "640");
    }
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(LessonWindowTest, WithAutoSaveOffNothingIsWrittenAtTheEnd) {
    QFile config(form->Session->ConfigPath);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Report]\nAutoSave=0\n");
    config.close();
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    dialogs->yesNoCancelAnswers.push_back(BoxAnswer::No);
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(QDir(folder.filePath("attendance")).exists());
    EXPECT_TRUE(dialogs->boxes.empty());
}

// The report has a window of its own: course material pushed after Ctrl+R goes to the browser
// page and leaves the report where it is, and Ctrl+R again makes it afresh in the same window.
TEST_F(LessonWindowTest, TheReportWindowSurvivesAPush) {
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    QWidget* page = form->PageControl_Main->currentWidget();
    form->Ui.Report->Action_LessonReport->trigger();
    Form_Report* window = form->LessonReport->ReportWindow();
    ASSERT_NE(window, nullptr);
    QWebEngineView* report = ShownReportView();
    ASSERT_NE(report, nullptr) << "the report did not show";
    const QUrl shown = report->url();
    EXPECT_TRUE(shown.isLocalFile());
    // Neither the page nor the browser page's bar moved for it.
    EXPECT_EQ(form->PageControl_Main->currentWidget(), page);
    EXPECT_FALSE(form->Ui.Report->isVisibleTo(form.get()));

    At("09:05:00", "Tom$$$Reed$$$1$$$http://school.example/unit4.html$$$$$$");
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), "http://school.example/unit4.html");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(report->url(), shown);
    EXPECT_EQ(report->title(), "Lesson report: Biology, 2026-12-14");

    // Again: the same window, with what happened since.
    At("09:06:00", "Tom$$$Reed$$$2$$$128$$$0$$$after the push");
    form->Ui.Report->Action_LessonReport->trigger();
    EXPECT_EQ(form->LessonReport->ReportWindow(), window);
    EXPECT_TRUE(form->LessonReport->ShownReport.contains("after the push"));
    EXPECT_EQ(EngineView(window->Browser_Report), report);

    // A short lesson's report holds its transcript unless the teacher leaves it out.
    EXPECT_TRUE(window->CheckBox_WholeTranscript->isChecked());
    window->CheckBox_WholeTranscript->click();
    EXPECT_FALSE(form->LessonReport->ShownReport.contains("after the push"));
    EXPECT_TRUE(form->LessonReport->ShownReport.contains(
        "The transcript had 2 lines; they are left out of this report."));
    form->Ui.Report->Action_LessonReport->trigger(); // the choice stays
    EXPECT_FALSE(window->CheckBox_WholeTranscript->isChecked());
    EXPECT_FALSE(form->LessonReport->ShownReport.contains("after the push"));
}

// The transcript, the report and the attendance are offered under the lesson's name, and the
// status bar says where each went.
TEST_F(LessonWindowTest, SaveDialogsSuggestTheLessonAndTheStatusSaysWhereItWent) {
    At("09:02:00", "Tom$$$Reed$$$2$$$128$$$0$$$hello");
    const QString transcript = folder.filePath("t.rtf");
    const QString page = folder.filePath("r.html");
    dialogs->saveFileNames = {transcript, page};
    SaveTranscript();
    EXPECT_EQ(form->StatusText(EventPanel), "Saved to " + transcript);
    form->Ui.Report->Action_SaveReportPage->trigger();
    EXPECT_EQ(form->StatusText(EventPanel), "Saved to " + page);
    EXPECT_EQ(form->LessonReport->ReportWindow()->Label_Status->text(), "Saved to " + page);
    // A cancelled dialog saves nothing and says nothing.
    form->Ui.Classroom->Action_SaveAttendance->trigger();
    EXPECT_EQ(form->StatusText(EventPanel), "Saved to " + page);
    EXPECT_EQ(dialogs->saveSuggestions,
              (std::vector<QString>{"Biology 2026-12-14 09-00.rtf", "Biology 2026-12-14 09-00.html",
                                    "Biology 2026-12-14 09-00.csv"}));
    EXPECT_TRUE(QFile::exists(transcript));
    EXPECT_TRUE(QFile::exists(page));
}

// What the teacher did on the pages lands in the report as it happens, each with its time.
TEST_F(LessonWindowTest, TheReportSaysWhatTheTeacherDid) {
    At("09:01:00", "Tom$$$Reed$$$4$$$0$$$1");
    form->Ui.PushPermissions->ListBox_online->addItem("Tom Reed");
    form->Ui.PushPermissions->ListBox_online->setCurrentRow(0);
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 2));
    form->Ui.PushPermissions->Action_Grant->trigger();
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 3));
    form->Ui.PushPermissions->cbxDisablePrivate->click();
    clock = QDateTime(QDate(2026, 12, 14), QTime(9, 4));
    form->Ui.Course->Edit_Main->setText("http://school.example/unit3.html");
    form->Ui.Course->Action_Push->trigger();
    form->Ui.Report->Action_LessonReport->trigger();
    const QString html = QString::fromUtf8(form->LessonReport->ShownReport);
    const qsizetype section = html.indexOf("<section id=\"teacher\">");
    ASSERT_GE(section, 0) << html.toStdString();
    const QString teacher = html.mid(section, html.indexOf("</section>", section) - section);
    EXPECT_TRUE(teacher.contains("<li><time>09:02:00</time> Push permission granted to Tom Reed"
                                 "</li>\n<li><time>09:03:00</time> Private talking disabled</li>\n"
                                 "<li><time>09:04:00</time> Course material pushed to the class"))
        << teacher.toStdString();
    ASSERT_NE(ShownReportView(), nullptr) << "the report did not show";
}

} // namespace
