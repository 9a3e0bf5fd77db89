// The lesson kept whatever way it ends: five questions from a student, then the communication
// server goes away or ends the lesson; the reports are saved as at a normal close and the
// archive holds the lesson with every line and how it ended. A lesson an earlier run left
// running is reported at the next start; an archive turned off makes no file, and one that
// cannot be written is told once while the lesson goes on.

#include "FormFixture.h"
#include "QtPrinters.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveSchema.h"
#include "archive/ArchiveWriter.h"
#include "journal/LessonArchiveController.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextEdit>

#include <chrono>

namespace {

class LessonArchiveTest : public CommLinkTest {
protected:
    // The configuration is read when the archive starts, as at the login.
    void StartLesson(const QByteArray& config = {}) {
        WriteNameServerConfig(folder.path(), 1, config);
        form->LessonArchive->Start(form->Session->ConfigPath);
        form->LessonArchive->TeacherReady();
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->LoginLast = form->Session->OwnRecord.LastName = "Lee";
        form->Session->CourseName = "Biology";
        for (auto [first, last] : {std::pair{"Tom", "Reed"}, {"Amy", "Stone"}}) {
            TStudent& student = form->Session->Roster.Add();
            student.FirstName = first;
            student.LastName = last;
        }
        emit form->Session->ClassListArrived();
    }

    void FiveQuestions() {
        for (int i = 1; i <= 5; ++i)
            Say("Tom$$$Reed$$$12$$$255$$$0$$$Question " + QByteArray::number(i) + "?");
    }

    QString ArchivePath() const { return QDir(folder.path()).filePath("lessons.sqlite"); }

    // The reports saved in the attendance folder, by their suffix.
    QStringList Reports() const {
        return QDir(QDir(folder.path()).filePath("attendance"))
            .entryList({"*.csv", "*.html"}, QDir::Files, QDir::Name);
    }

    // Everything recorded is on the disk.
    void Written() {
        ArchiveWriter* writer = form->LessonArchive->Writer();
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->Flush(std::chrono::seconds(60)));
    }

    // The lesson as the archive holds it, and its transcript as "sender>recipient: text".
    void ExpectArchived(const QString& how, const QStringList& lines) {
        Written();
        ArchiveConnection connection;
        ASSERT_EQ(OpenExistingArchive(connection, ArchivePath()).state, ArchiveOpenState::Ready);
        QString error;
        const std::vector<ArchivedLesson> lessons = ListLessons(connection.Db(), &error);
        ASSERT_EQ(lessons.size(), 1u) << error.toStdString();
        EXPECT_EQ(lessons[0].course, "Biology");
        EXPECT_EQ(lessons[0].how, how);
        EXPECT_EQ(lessons[0].messages, 5);
        QStringList kept;
        for (const ArchivedLine& line : LessonTranscript(connection.Db(), lessons[0].id, &error))
            kept << line.sender + ">" + line.recipient + ": " + line.text;
        EXPECT_EQ(kept, lines);
    }

    static QStringList QuestionLines() {
        QStringList lines;
        for (int i = 1; i <= 5; ++i)
            lines << "Tom Reed>Teacher: [Tom Reed in private]"
                  << "Tom Reed>Teacher: Question " + QString::number(i) + "?";
        return lines;
    }
};

TEST_F(LessonArchiveTest, ALostLinkKeepsTheReportsAndTheWholeLesson) {
    StartLesson();
    FiveQuestions();
    // The reports are saved once the teacher has read the box, not behind it.
    QStringList reportsUnderTheBox{"not asked"};
    dialogs->onBox = [&](const ShownBox& box) {
        if (box.caption == "System Error")
            reportsUnderTheBox = Reports();
    };
    server.CloseClient();
    Poll2();
    dialogs->onBox = nullptr;

    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text,
              "Lost Network Connection! Please check your network and restart the tool.");
    EXPECT_EQ(ender->calls, 1);
    EXPECT_TRUE(reportsUnderTheBox.isEmpty()) << reportsUnderTheBox.join(' ').toStdString();
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 2) << reports.join(' ').toStdString();
    EXPECT_TRUE(reports[0].endsWith(" Biology.csv"));
    EXPECT_TRUE(reports[1].endsWith(" Biology.html"));
    ExpectArchived("link-lost", QuestionLines());
}

TEST_F(LessonArchiveTest, ClosingTheWindowKeepsTheReportsAndTheWholeLesson) {
    StartLesson();
    FiveQuestions();
    dialogs->yesNoCancelAnswers = {BoxAnswer::No}; // no transcript file: the archive has it
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Reports().size(), 2) << Reports().join(' ').toStdString();
    ExpectArchived("closed", QuestionLines());
}

TEST_F(LessonArchiveTest, TheLessonArchiveActionOpensTheLessonsWindow) {
    StartLesson();
    FiveQuestions();
    Written();
    QAction* action = form->findChild<QAction*>("Action_LessonArchive");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    action->trigger();
    QWidget* lessons = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "Form_Lessons")
            lessons = widget;
    ASSERT_NE(lessons, nullptr);
    EXPECT_TRUE(lessons->isVisible());
    lessons->close();
    delete lessons;
}

TEST_F(LessonArchiveTest, AnEndTheServerDecidesKeepsTheReportsAndTheWholeLesson) {
    // The communication server's failed authentication, and the name server's fatal notice.
    for (const bool byNameServer : {false, true}) {
        SCOPED_TRACE(byNameServer ? "fatal notice" : "authentication failed");
        StartLesson();
        FiveQuestions();
        ScriptedServer nameServer;
        if (byNameServer) {
            ConnectNameServer(nameServer);
            nameServer.SendFramed("9$$$The course is closed");
            Poll1();
        } else {
            Say("Server$$$Admin$$$10$$$Authentication Failed!");
        }
        EXPECT_EQ(ender->calls, 1);
        EXPECT_EQ(Reports().size(), 2) << Reports().join(' ').toStdString();
        ExpectArchived("ended-by-server", QuestionLines());
        if (HasFailure())
            return;
        // A fresh program folder and window for the next case.
        form.reset();
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        NewWindow();
        ender->calls = 0;
        dialogs->boxes.clear();
        ConnectCommServer(server);
    }
}

TEST_F(LessonArchiveTest, ALessonAnEarlierRunLeftRunningIsReportedOnceAtStart) {
    {
        // An earlier run that recorded a lesson and never ended it (its process went).
        ArchiveWriter earlier(ArchivePath());
        earlier.Start();
        TStudentList roster;
        TStudent& tom = roster.Add();
        tom.FirstName = "Tom";
        tom.LastName = "Reed";
        tom.Status = 1;
        const QDateTime start(QDate(2026, 12, 1), QTime(9, 0));
        earlier.LessonStarted("Chemistry", "Ann Lee", roster, start);
        earlier.TranscriptLine("[Tom Reed]", 0, true, false, start.addSecs(60), "Tom Reed", "ALL");
        earlier.TranscriptLine("Is this on?", 0, false, false, start.addSecs(60), "Tom Reed",
                               "ALL");
        ASSERT_TRUE(earlier.Flush(std::chrono::seconds(60)));
    }
    QSignalSpy told(form->LessonArchive.get(), &LessonArchiveController::Told);
    WriteNameServerConfig(folder.path(), 1);
    form->LessonArchive->Start(form->Session->ConfigPath);
    // Nothing is told over the login.
    Written();
    EXPECT_TRUE(dialogs->boxes.empty());
    form->LessonArchive->TeacherReady();
    ASSERT_TRUE(told.count() > 0 || told.wait(60000));

    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, "Information");
    const QString attendance = QDir(folder.path()).filePath("attendance");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("Chemistry"))
        << dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs->boxes[0].text.contains(QDir::toNativeSeparators(attendance)))
        << dialogs->boxes[0].text.toStdString();
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 2) << reports.join(' ').toStdString();
    EXPECT_EQ(reports[0], "2026-12-01_09-00 Chemistry.csv");
    EXPECT_EQ(reports[1], "2026-12-01_09-00 Chemistry.html");
    QFile report(QDir(attendance).filePath(reports[1]));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("Tom Reed"));
    EXPECT_EQ(told.count(), 1);
}

TEST_F(LessonArchiveTest, AnArchiveTurnedOffMakesNoFile) {
    StartLesson("[Archive]\nEnabled=0\n");
    FiveQuestions();
    server.CloseClient();
    Poll2();
    EXPECT_EQ(form->LessonArchive->Writer(), nullptr);
    EXPECT_EQ(Reports().size(), 2);
    EXPECT_FALSE(QFile::exists(ArchivePath()));
    EXPECT_EQ(QDir(folder.path()).entryList({"lessons*"}), QStringList());
}

TEST_F(LessonArchiveTest, AnArchiveThatCannotBeWrittenIsToldOnceAndTheLessonGoesOn) {
    ASSERT_TRUE(QDir().mkpath(ArchivePath()));
    QSignalSpy told(form->LessonArchive.get(), &LessonArchiveController::Told);
    StartLesson();
    ASSERT_TRUE(told.wait(60000));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, "Error");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("lessons.sqlite"))
        << dialogs->boxes[0].text.toStdString();
    dialogs->boxes.clear();

    FiveQuestions();
    EXPECT_EQ(form->Ui.Chat->Memo_msg->toPlainText().count("Question"), 5);
    server.CloseClient();
    Poll2();
    ASSERT_EQ(dialogs->boxes.size(), 1u); // the lost link's box alone
    EXPECT_EQ(Reports().size(), 2);
    EXPECT_EQ(told.count(), 1);
}

} // namespace
