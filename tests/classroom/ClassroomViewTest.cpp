#include "FormFixture.h"
#include "classroom/SeatFlashes.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatMapController.h"
#include "report/TallyStrip.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>

namespace {

using namespace SeatLayout;

class ClassroomViewTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The test steps the flashes itself, unless it keeps the real clock.
        if (!realClock)
            form->SeatMap->SeatFlashes->HalfPeriodMs = 24 * 60 * 60 * 1000;
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->OwnRecord.LastName = "Lee";
        form->Session->CourseName = "Biology";
        for (const char* name : {"Tom", "Mia", "Liam", "Ava", "Noah", "Emma", "Lucas"}) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = name;
            s.LastName = "Reed";
        }
        LayOutPage(form->ts_Classroom);
        ASSERT_EQ(form->Ui.Classroom->Panel_Class->width(), 780);
    }

    // The map as it is painted: a paint first draws whatever changed since the last one.
    const QImage& Map() const {
        form->Ui.Classroom->imgClassroom->grab(QRect(0, 0, 1, 1));
        return form->Ui.Classroom->imgClassroom->Picture();
    }
    // An area of the map in its own coordinates, from the part its picture holds.
    QImage MapArea(QRect area) const {
        const QImage& map = Map();
        return map.copy(area.translated(0, -form->Ui.Classroom->imgClassroom->PictureTop()))
            .convertToFormat(QImage::Format_RGB32);
    }
    // Whether the map as painted is the map a whole redraw makes now: what it holds after
    // seats were drawn by themselves.
    bool AsAWholeRedraw() const {
        const QImage painted = Map().copy();
        form->SeatMap->DrawClassroom();
        return painted == form->Ui.Classroom->imgClassroom->Picture();
    }

    bool realClock = false; // a fixture may keep the real blinking

    // Steps every running flash to its end, as its timer would.
    void FinishFlashes() {
        for (int seat = 0; seat <= form->Session->Roster.Count(); ++seat)
            while (form->SeatMap->SeatFlashes->Running(seat))
                form->SeatMap->SeatFlashes->Advance(seat);
    }

    // The 32 x 32 area of a seat's small picture, as drawn.
    QImage SeatPicture(int seat, int size = SmallPicture) const {
        return MapArea(QRect(PictureCorner(SeatCenter(seat, 780), size), QSize(size, size)));
    }

    static QImage OnWhite(const QImage& picture) {
        QImage out(picture.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter(&out).drawImage(0, 0, picture);
        return out;
    }

    QImage Icon(int status) const { return OnWhite(form->Ui.Classroom->ImageList->Image(status)); }

    // Counts reddish and dark pixels of a seat's name line.
    std::pair<int, int> NameColours(int seat) const {
        const QPoint center = SeatCenter(seat, 780);
        const int top = seat == 0 ? TeacherNameTop : StudentNameTop(seat - 1, 6);
        const QImage line = MapArea(QRect(center.x() - 55, top, 110, 14));
        int red = 0, dark = 0;
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x) {
                const QColor c = line.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
                dark += c.red() < 110 && c.green() < 110 && c.blue() < 110;
            }
        return {red, dark};
    }

    void WriteStoreFile(const QString& name, const QByteArray& bytes) {
        QFile file(form->Session->ImageStorePath + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void WriteStorePicture(const QString& name, QColor colour, int size) {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(form->Session->ImageStorePath + name, "JPG", 100));
    }

    static bool MostlyColour(const QImage& area, QColor colour) {
        const QColor centre = area.pixelColor(area.width() / 2, area.height() / 2);
        return std::abs(centre.red() - colour.red()) < 20 &&
               std::abs(centre.green() - colour.green()) < 20 &&
               std::abs(centre.blue() - colour.blue()) < 20;
    }
};

TEST_F(ClassroomViewTest, DrawsTeacherAndStudentsWithIconsAndColouredNames) {
    form->Session->Roster.Item(0).Status = 1;
    form->Session->Roster.Item(6).Status = 7;
    form->SeatMap->DrawClassroom();

    EXPECT_EQ(SeatPicture(0), Icon(0)); // the teacher is offline until the server says otherwise
    EXPECT_EQ(SeatPicture(1), Icon(1));
    EXPECT_EQ(SeatPicture(2), Icon(0));
    EXPECT_EQ(SeatPicture(7), Icon(7)); // the seventh student, second row, sleeping

    const auto [teacherRed, teacherDark] = NameColours(0);
    EXPECT_GT(teacherRed, 20);
    EXPECT_EQ(teacherDark, 0);
    const auto [onlineRed, onlineDark] = NameColours(1);
    EXPECT_GT(onlineRed, 20);
    EXPECT_EQ(onlineDark, 0);
    const auto [offlineRed, offlineDark] = NameColours(2);
    EXPECT_EQ(offlineRed, 0);
    EXPECT_GT(offlineDark, 20);
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->accessibleDescription(),
              "Ann Lee (teacher), offline");
    EXPECT_EQ(form->SeatMap->SeatToolTip({60, 270}), "Lucas Reed, online, sleeping");
    EXPECT_EQ(form->SeatMap->SeatToolTip({5, 5}), "");
    // A name that looks like markup is shown as it stands.
    form->Session->Roster.Item(6).FirstName = "<b>Lucas</b>";
    const QString tip = form->SeatMap->SeatToolTip({60, 270});
    QTextDocument shown;
    shown.setHtml(LayoutKit::PlainToolTip(tip));
    EXPECT_EQ(shown.toPlainText(), "<b>Lucas</b> Reed, online, sleeping");
}

TEST_F(ClassroomViewTest, EmptyRosterShowsOnlyTheTeacher) {
    form->Session->Roster.Clear();
    form->SeatMap->DrawClassroom();
    EXPECT_EQ(SeatPicture(0), Icon(0));
    QImage belowTeacher = Map().copy(0, 120, 780, 800);
    QImage white(belowTeacher.size(), belowTeacher.format());
    white.fill(Qt::white);
    EXPECT_EQ(belowTeacher, white);
}

TEST_F(ClassroomViewTest, OwnPicturesForFaceSetOneWhereTheStoreHasThem) {
    TStudent& tom = form->Session->Roster.Item(0);
    tom.Status = 2;
    tom.FaceImageMode = 1;
    WriteStorePicture("TomReed2S.jpg", QColor(20, 40, 220), 32); // stored with "S", asked with "s"
    form->SeatMap->DrawClassroom();
    EXPECT_TRUE(MostlyColour(SeatPicture(1), QColor(20, 40, 220)));

    tom.Status = 5; // no picture for "yes"
    form->SeatMap->DrawClassroom();
    EXPECT_EQ(SeatPicture(1), Icon(5));

    tom.Status = 2;
    tom.FaceImageMode = 2; // any face set but 1 means the icons
    form->SeatMap->DrawClassroom();
    EXPECT_EQ(SeatPicture(1), Icon(2));
}

TEST_F(ClassroomViewTest, DamagedPictureFallsBackToTheIconWithoutAnError) {
    TStudent& tom = form->Session->Roster.Item(0);
    tom.Status = 3;
    tom.FaceImageMode = 1;
    WriteStoreFile("TomReed3S.jpg", "this is no picture");
    form->Session->Roster.Item(1).Status = 4;
    form->Guarded([this] { form->SeatMap->DrawClassroom(); });
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(SeatPicture(1), Icon(3));
    EXPECT_EQ(SeatPicture(2), Icon(4)); // the seats after it are drawn too
}

TEST_F(ClassroomViewTest, ALargeClassScrollsToItsLastSeatsWhichAreDrawnAndHit) {
    for (int i = form->Session->Roster.Count(); i < 3000; ++i) {
        TStudent& s = form->Session->Roster.Add();
        s.FirstName = "S" + QByteArray::number(i);
        s.LastName = "Reed";
    }
    form->Session->Roster.Item(2990).Status = 6;
    form->Session->Roster.Item(2991).Status = 3;
    form->SeatMap->DrawClassroom();
    const QPoint seat = SeatCenter(2991, 780); // position 2990: row 498, column 2
    EXPECT_EQ(seat, QPoint(300, 498 * 90 + 180));
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->height(),
              500 * 90 + 180 + 45); // as far as the last row
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->width(), 1280);

    LayOutPage(form->ts_Classroom); // lets the scroll area take the new height
    form->Ui.Classroom->ScrollBox_Class->ensureVisible(seat.x(), seat.y());
    ASSERT_GT(form->Ui.Classroom->ScrollBox_Class->verticalScrollBar()->value(), 40000);
    EXPECT_EQ(SeatPicture(2991), Icon(6));
    EXPECT_EQ(SeatPicture(2992), Icon(3));
    EXPECT_EQ(SeatPicture(2985), Icon(0)); // the row above, drawn as well
    const auto [red, dark] = NameColours(2991);
    EXPECT_GT(red, 20);
    EXPECT_EQ(dark, 0);
    EXPECT_EQ(form->SeatMap->SeatToolTip(seat), "S2990 Reed, online, no");
    EXPECT_EQ(form->SeatMap->SeatToolTip(seat + QPoint(CellWidth, 0)),
              "S2991 Reed, online, winking");

    // What the window shows there is the seat as drawn.
    const QPoint shown = form->Ui.Classroom->imgClassroom->mapTo(
        form->Ui.Classroom->ScrollBox_Class->viewport(), PictureCorner(seat, SmallPicture));
    const QImage screen = form->Ui.Classroom->ScrollBox_Class->viewport()->grab().toImage();
    EXPECT_EQ(screen.copy(QRect(shown, QSize(SmallPicture, SmallPicture)))
                  .convertToFormat(QImage::Format_RGB32),
              Icon(6));

    // Back at the top, the first seats are drawn again.
    form->Ui.Classroom->ScrollBox_Class->verticalScrollBar()->setValue(0);
    EXPECT_EQ(SeatPicture(0), Icon(0));
    EXPECT_EQ(SeatPicture(1), Icon(0));
}

TEST_F(ClassroomViewTest, NothingOfTheMapIsEverUnderTheTallyStrip) {
    for (int i = form->Session->Roster.Count(); i < 60; ++i) {
        TStudent& s = form->Session->Roster.Add();
        s.FirstName = "S" + QByteArray::number(i);
        s.LastName = "Stone";
    }
    form->SeatMap->DrawClassroom();
    LayOutPage(form->ts_Classroom); // lets the scroll area take the map's height
    QScrollBar* scroll = form->Ui.Classroom->ScrollBox_Class->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    const QWidget* strip = form->Ui.Tally;
    ASSERT_TRUE(strip->isVisibleTo(form->ts_Classroom));
    ASSERT_FALSE(strip->size().isEmpty());
    // At the top (the teacher's seat and focus ring) and scrolled to any depth, the part of the
    // map in view and the strip do not meet.
    for (const int value : {0, 1, CellHeight + 7, scroll->maximum() / 2, scroll->maximum()}) {
        scroll->setValue(value);
        const QWidget* view = form->Ui.Classroom->ScrollBox_Class->viewport();
        const QRect shown(view->mapTo(form.get(), QPoint()), view->size());
        const QRect covered(strip->mapTo(form.get(), QPoint()), strip->size());
        EXPECT_FALSE(shown.intersects(covered)) << value;
        EXPECT_TRUE(form->Ui.Classroom->Panel_Class->rect().contains(
            QRect(strip->mapTo(form->Ui.Classroom->Panel_Class, QPoint()), strip->size())));
    }
}

class StatusMessagesTest : public ClassroomViewTest {
protected:
    void SetUp() override {
        ClassroomViewTest::SetUp();
        ConnectCommServer(server);
        form->Ui.PushPermissions->ListBox_Push->addItems({"tom reed", "Mia Reed"});
    }
    // The handler returns with the seat still blinking; the test lets the blinks pass.
    void Say(const QByteArray& body) {
        server.SendFramed(body);
        Poll2();
        FinishFlashes();
    }
    ScriptedServer server;
};

TEST_F(StatusMessagesTest, StudentReportStoresFlashesAndRedraws) {
    Say("Tom$$$Reed$$$4$$$1$$$3");
    EXPECT_EQ(form->Session->Roster.Item(0).FaceImageMode, 1);
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 3);
    EXPECT_EQ(SeatPicture(1), Icon(3));

    Say("Tom$$$Reed$$$4$$$2$$$12"); // a status out of range: face set stored, status kept
    EXPECT_EQ(form->Session->Roster.Item(0).FaceImageMode, 2);
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 3);

    Say("TOM$$$REED$$$4$$$0$$$0"); // offline: out of the push list, the permission stays
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 0);
    ASSERT_EQ(form->Ui.PushPermissions->ListBox_Push->count(), 1);
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_Push->item(0)->text(), "Mia Reed");

    Say("Nobody$$$Here$$$4$$$1$$$1"); // not on the roster: ignored
    Say("Mia$$$Reed$$$4$$$x$$$1");
    EXPECT_EQ(dialogs->Texts(), QStringList({"'x' is not a valid integer value."}));
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 0);
}

TEST_F(StatusMessagesTest, OwnStatusAndClassStatus) {
    Say("Ann$$$Lee$$$7$$$1$$$4");
    EXPECT_EQ(form->Session->OwnRecord.FaceImageMode, 1);
    EXPECT_EQ(form->Session->OwnRecord.Status, 4);
    EXPECT_EQ(SeatPicture(0), Icon(4));

    Say("Server$$$Admin$$$9$$$2$$$Tom$$$Reed$$$5$$$No$$$Body$$$1$$$mia$$$reed$$$6$$$  ");
    EXPECT_EQ(form->Session->OwnRecord.Status, 2);
    EXPECT_EQ(form->Session->OwnRecord.FaceImageMode, 1); // code 9 leaves the face set
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 5);
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 6);
    EXPECT_EQ(form->Session->Roster.Item(2).Status, 0); // not named: unchanged
    EXPECT_EQ(SeatPicture(1), Icon(5));
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_Push->count(), 2); // code 9 leaves the lists alone

    Say("Server$$$Admin$$$9$$$1");
    EXPECT_EQ(form->Session->OwnRecord.Status, 1);
    Say("Server$$$Admin$$$9$$$1$$$Tom$$$Reed$$$bad");
    EXPECT_EQ(dialogs->Texts(), QStringList({"'bad' is not a valid integer value."}));
    EXPECT_EQ(form->Session->OwnRecord.Status, 1);
}

TEST_F(StatusMessagesTest, ABadFieldKeepsWhatCameBeforeIt) {
    Say("Tom$$$Reed$$$4$$$0$$$2");
    Say("Ann$$$Lee$$$7$$$0$$$1");

    // Code 4 and 7: the face set is stored, the status stays, nothing flashes.
    server.SendFramed("Tom$$$Reed$$$4$$$1$$$x");
    server.SendFramed("Ann$$$Lee$$$7$$$1$$$");
    Poll2();
    Poll2();
    EXPECT_EQ(form->Session->Roster.Item(0).FaceImageMode, 1);
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 2);
    EXPECT_EQ(form->Session->OwnRecord.FaceImageMode, 1);
    EXPECT_EQ(form->Session->OwnRecord.Status, 1);
    EXPECT_FALSE(form->SeatMap->SeatFlashes->Any());

    // Code 9: the teacher's status and Tom's before the bad field, not Mia's after it.
    Say("Server$$$Admin$$$9$$$3$$$Tom$$$Reed$$$5$$$Mia$$$Reed$$$bad");
    EXPECT_EQ(form->Session->OwnRecord.Status, 3);
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 5);
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 0);
    EXPECT_EQ(dialogs->Texts(),
              QStringList({"'x' is not a valid integer value.", "'' is not a valid integer value.",
                           "'bad' is not a valid integer value."}));
}

TEST_F(StatusMessagesTest, APollIsPlainToSeeAndItsResultStaysOnTheStripUntilTheNext) {
    Say("Tom$$$Reed$$$4$$$0$$$1");
    Say("Mia$$$Reed$$$4$$$0$$$1");
    QToolButton* button = form->Ui.Tally->Button_QuickPoll;
    // The share of a button's pixels that a press turns to a clearly different colour.
    const auto changedShare = [](const QImage& before, const QImage& after) {
        const QImage a = before.convertToFormat(QImage::Format_RGB32);
        const QImage b = after.convertToFormat(QImage::Format_RGB32);
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                changed += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                               std::abs(p.blue() - q.blue()) >
                           90;
            }
        return double(changed) / (a.width() * a.height());
    };
    const QImage idle = button->grab().toImage();
    button->click();
    EXPECT_GT(changedShare(idle, button->grab().toImage()), 0.5);
    EXPECT_TRUE(form->Ui.Tally->PollRunning());

    Say("Tom$$$Reed$$$4$$$0$$$5");
    button->click();
    EXPECT_EQ(form->StatusText(EventPanel), "Poll: Yes 1, No 0, no answer 1");
    EXPECT_LT(changedShare(idle, button->grab().toImage()), 0.05);
    // The next line takes the status bar's cell; the strip keeps the result.
    Say("Mia$$$Reed$$$4$$$0$$$2");
    EXPECT_EQ(form->StatusText(EventPanel), "Last msg by: Mia Reed");
    ASSERT_TRUE(form->Ui.Tally->ShownPoll());
    EXPECT_EQ(form->Ui.Tally->ShownPoll()->Text(), "Poll: Yes 1, No 0, no answer 1");
    EXPECT_FALSE(form->Ui.Tally->PollRunning());

    // Until the next poll, which starts from nothing.
    button->click();
    ASSERT_TRUE(form->Ui.Tally->ShownPoll());
    EXPECT_EQ(form->Ui.Tally->ShownPoll()->Text(), "Poll: Yes 0, No 0, no answer 2");
    EXPECT_TRUE(form->Ui.Tally->PollRunning());
}

TEST_F(StatusMessagesTest, AFlashBlinksThreeTimesWithoutHoldingTheHandlerUp) {
    server.SendFramed("Mia$$$Reed$$$4$$$0$$$2");
    Poll2(); // returns at once, with the seat blinking
    ASSERT_TRUE(form->SeatMap->SeatFlashes->Running(2));
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 2);
    const QImage large = OnWhite(form->Ui.Classroom->ImageList_Large->Image(2));
    for (int step = 0; step < 6; ++step) {
        if (step == 2)
            form->SeatMap
                ->DrawClassroom(); // a redraw meanwhile (another report, a scroll) keeps the step
        const QImage area = SeatPicture(2, LargePicture);
        if (step % 2 == 0)
            EXPECT_EQ(area, large) << step;
        else
            EXPECT_EQ(area.pixelColor(32, 32), QColor(Qt::white)) << step;
        form->SeatMap->SeatFlashes->Advance(2);
    }
    EXPECT_FALSE(form->SeatMap->SeatFlashes->Running(2));
    EXPECT_EQ(SeatPicture(2), Icon(2)); // the map redrawn, small, afterwards
}

TEST_F(StatusMessagesTest, SeatsBlinkSideBySideAndAReportDuringAFlashStartsItOver) {
    server.Send(Framed("Tom$$$Reed$$$4$$$0$$$2") + Framed("Mia$$$Reed$$$4$$$0$$$6"));
    Poll2(); // both reports in one go: neither waits for the other's flash
    // A loaded machine may leave the second line to the next slice of reading; it still comes
    // while the first seat blinks.
    for (int poll = 0; poll < 20 && form->Session->Roster.Item(1).Status != 6; ++poll)
        Poll2();
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 2);
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 6);
    EXPECT_TRUE(form->SeatMap->SeatFlashes->Running(1));
    EXPECT_TRUE(form->SeatMap->SeatFlashes->Running(2));
    for (int step = 0; step < 5; ++step)
        form->SeatMap->SeatFlashes->Advance(1);
    EXPECT_EQ(SeatPicture(1, LargePicture).pixelColor(32, 32), QColor(Qt::white));

    server.SendFramed("Tom$$$Reed$$$4$$$0$$$5"); // Tom again, one step before his flash ends
    Poll2();
    EXPECT_EQ(SeatPicture(1, LargePicture), OnWhite(form->Ui.Classroom->ImageList_Large->Image(5)));
    form->SeatMap->SeatFlashes->Advance(1);
    EXPECT_TRUE(form->SeatMap->SeatFlashes->Running(1)); // started over: five steps to go
    FinishFlashes();
    EXPECT_EQ(SeatPicture(1), Icon(5));
    EXPECT_EQ(SeatPicture(2), Icon(6));
}

TEST_F(StatusMessagesTest, AHiddenMapIsLeftAloneAndShowsEveryReportOnceItIsShown) {
    const QImage before = Map().copy();
    const int draws = form->SeatMap->Draws;
    LayOutPage(form->ts_ChatingRoom);
    const struct {
        const char* line;
        int seat;   // the seat the line changes
        int status; // and what the seat then shows
    } reports[] = {
        {"Tom$$$Reed$$$4$$$0$$$3", 1, 3},
        {"Ann$$$Lee$$$7$$$0$$$4", 0, 4},
        {"Server$$$Admin$$$9$$$4$$$Mia$$$Reed$$$5$$$Ava$$$Reed$$$6", 2, 5},
        {"Server$$$Admin$$$9$$$4$$$Mia$$$Reed$$$5$$$Ava$$$Reed$$$6", 4, 6},
        {"Liam$$$Reed$$$2$$$128$$$0$$$hello", 3, 1}, // a line from someone offline
        {"Tom$$$Reed$$$4$$$0$$$7", 1, 7},            // a later report wins
    };
    for (const auto& report : reports) {
        Say(report.line);
        form->grab(); // the window painted as it shows, the chat page in front
        EXPECT_EQ(form->SeatMap->Draws, draws) << report.line;
    }
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->Picture(), before);

    LayOutPage(form->ts_Classroom);
    EXPECT_EQ(form->SeatMap->Draws, draws + 1);
    for (const auto& report : reports)
        if (report.seat != 1 || report.status == 7) {
            EXPECT_EQ(SeatPicture(report.seat), Icon(report.status)) << report.line;
        }
    EXPECT_EQ(SeatPicture(5), Icon(0));
    EXPECT_TRUE(AsAWholeRedraw());
}

TEST_F(StatusMessagesTest, ManyReportsBetweenTwoPaintsDrawTheMapOnceAndLeaveItAsAWholeRedraw) {
    // Long names run into the neighbouring seats, which a seat drawn by itself must not cut.
    form->Session->Roster.Item(1).FirstName = "Maximiliana-Theodora";
    form->Session->Roster.Item(1).LastName = "Reed-Worthington";
    form->Session->Roster.Item(6).FirstName = "Bartholomew-Alexander";
    form->SeatMap->RedrawClassroom();
    const char* names[] = {"Tom", "Maximiliana-Theodora", "Liam", "Ava", "Noah", "Emma"};
    for (int burst : {3, 40}) { // a few seats, and more than are worth drawing one by one
        Map();
        const int draws = form->SeatMap->Draws;
        QByteArray lines;
        for (int i = 0; i < burst; ++i) {
            const QByteArray last = i % 6 == 1 ? "Reed-Worthington" : "Reed";
            lines += Framed(names[i % 6] + QByteArray("$$$") + last + "$$$4$$$0$$$" +
                            QByteArray::number(1 + (i + burst) % 7));
        }
        lines += Framed("Ann$$$Lee$$$7$$$0$$$" + QByteArray::number(burst % 7));
        server.Send(lines);
        while (form->Session->OwnRecord.Status != burst % 7)
            Poll2();
        EXPECT_EQ(form->SeatMap->Draws, draws) << burst;
        Map();
        EXPECT_EQ(form->SeatMap->Draws, draws + 1) << burst;
        EXPECT_TRUE(AsAWholeRedraw()) << burst;
        // Flashes ending draw their seats again, over the whole map too.
        FinishFlashes();
        Map();
        EXPECT_TRUE(AsAWholeRedraw()) << burst;
    }
    EXPECT_EQ(SeatPicture(7), Icon(0)); // the long-named seat the reports did not name
}

// The flashes as the program runs them, on the real clock.
class RealClockStatusTest : public StatusMessagesTest {
protected:
    void SetUp() override {
        realClock = true;
        StatusMessagesTest::SetUp();
    }
};

TEST_F(RealClockStatusTest, AFlashOnTheRealClockEndsWithTheSeatRedrawn) {
    server.SendFramed("Mia$$$Reed$$$4$$$0$$$5");
    Poll2();
    EXPECT_TRUE(form->SeatMap->SeatFlashes->Running(2));
    QElapsedTimer watch;
    watch.start();
    while (form->SeatMap->SeatFlashes->Any() && watch.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(watch.elapsed(), 2 * 500); // it did blink, on its timer
    EXPECT_FALSE(form->SeatMap->SeatFlashes->Any());
    EXPECT_EQ(SeatPicture(2), Icon(5));
}

} // namespace
