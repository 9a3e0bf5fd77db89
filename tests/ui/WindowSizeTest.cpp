// The window at other sizes than its first: larger, its pages give the room to what holds text
// and to the seat map, and no two controls come to lie on each other; smaller than its pages
// (a small screen, a large scale), the pages scroll so every control stays within reach; and
// it opens where the teacher left it.
//
// A screen of a given size and scale exists only from the start of a program, so the cases
// that need one run in a fresh copy of this program (see RunOnScreen).

#include "FormFixture.h"
#include "chat/ChatPanel.h"
#include "classroom/ClassroomPage.h"
#include "classroom/PushPermissionPage.h"
#include "faceimages/FaceImagePage.h"
#include "report/TallyStrip.h"
#include "whiteboard/BoardImage.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr QSize StartSize(792, 560);

bool IsControl(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const PictureBox*>(widget);
}

// The controls a teacher sees on a page: visible, and not parts of another control (the edit
// of a spin box, the scroll bars of a list, the map inside its scrolling panel).
QList<QWidget*> Controls(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page) || !IsControl(widget))
            continue;
        bool part = false;
        for (QWidget* up = widget->parentWidget(); up && up != page; up = up->parentWidget())
            part = part || IsControl(up);
        if (!part)
            controls << widget;
    }
    return controls;
}

QRect InWindow(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint()), widget->size()};
}

// What of the control its parents leave to be seen, up to the page.
QRect Unclipped(const QWidget* control, const QWidget* page) {
    QRect shown = InWindow(control, control->window());
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        shown &= InWindow(up, control->window());
        if (up == page)
            break;
    }
    return shown;
}

QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty()
               ? QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('/') +
                     widget->parentWidget()->objectName()
               : widget->objectName();
}

// Every page but the browser's, which shows one view over the whole page.
QList<QWidget*> PagesWithControls(TForm_Main& form) {
    return {form.ts_ChatingRoom, form.ts_Classroom,   form.ts_image,
            form.ts_WhiteBoard,  form.ts_MeetingInfo, form.ts_Skype};
}

// No two controls of the page lie on each other, and none is cut short by what holds it. The
// expression buttons float over the seat map by design; they must only keep off its seats.
void ExpectControlsApart(TForm_Main& form, QWidget* page) {
    SCOPED_TRACE(page->objectName().toStdString());
    QList<QWidget*> controls = Controls(page);
    controls.removeAll(form.Ui.Classroom->ScrollBox_Class);
    ASSERT_GT(controls.size(), 1);
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = InWindow(controls[i], &form);
        EXPECT_EQ(Unclipped(controls[i], page), a) << Name(controls[i]).toStdString();
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(a.intersects(InWindow(controls[j], &form)))
                << Name(controls[i]).toStdString() << " on " << Name(controls[j]).toStdString();
    }
}

// A class of `count` students, all online, drawn on the map.
void SeatClass(TForm_Main& form, int count) {
    form.Session->OwnRecord.FirstName = "Ann";
    form.Session->OwnRecord.LastName = "Lee";
    for (int i = 0; i < count; ++i) {
        TStudent& s = form.Session->Roster.Add();
        s.FirstName = "Student" + QByteArray::number(i);
        s.LastName = "Reed";
        s.Status = 1;
    }
    form.SeatMap->DrawClassroom();
}

// The seats of the map that lie wholly in its panel's view as it stands, none under the
// expression buttons or the tally strip.
int SeatsInView(TForm_Main& form) {
    const ClassroomPage& page = *form.Ui.Classroom;
    const QWidget* view = page.ScrollBox_Class->viewport();
    const QRect shown(view->mapToGlobal(QPoint()), view->size());
    const QRect expressions(page.grbExpression->mapToGlobal(QPoint()), page.grbExpression->size());
    const QRect tally(form.Ui.Tally->mapToGlobal(QPoint()), form.Ui.Tally->size());
    const QRect picture(page.imgClassroom->mapToGlobal(QPoint()), page.imgClassroom->size());
    int inView = 0;
    for (int seat = 0; seat <= form.Session->Roster.Count(); ++seat) {
        const QRect cell = form.SeatMap->SeatScreenRect(seat);
        const QRect seen = cell & shown;
        EXPECT_FALSE(seen.intersects(expressions)) << "seat " << seat;
        EXPECT_FALSE(form.Ui.Tally->isVisibleTo(&form) && seen.intersects(tally))
            << "seat " << seat;
        // A seat in view is drawn on the map's picture, not beyond its edge.
        if (shown.contains(cell)) {
            EXPECT_TRUE(picture.contains(cell)) << "seat " << seat;
            ++inView;
        }
    }
    return inView;
}

class WindowSize : public FormTest {};

TEST_F(WindowSize, StartsAtItsFirstSizeWithNothingToScroll) {
    EXPECT_EQ(form->size(), StartSize);
    // It can be made larger and smaller than that.
    EXPECT_GT(form->maximumWidth(), 1600);
    EXPECT_GT(form->maximumHeight(), 1000);
    EXPECT_LT(form->minimumSizeHint().height(), StartSize.height());
    for (QWidget* page : PagesWithControls(*form)) {
        SCOPED_TRACE(page->objectName().toStdString());
        LayOutPage(page);
        EXPECT_FALSE(form->PageScroller->verticalScrollBar()->isVisible());
        EXPECT_FALSE(form->PageScroller->horizontalScrollBar()->isVisible());
        ExpectControlsApart(*form, page);
    }
}

// The status line keeps its panels' widths while the window has room for them and lets them give
// way, their texts cut with an ellipsis, where it has not: a window 640 pixels wide (a 1366 x 768
// screen at twice the scale has 683) still fits.
TEST_F(WindowSize, TheStatusLineLetsTheWindowBeNarrow) {
    EXPECT_LE(form->minimumSizeHint().width(), 640);
    const auto panel = [this](int i) {
        return form->StatusBar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
    };
    const auto widths = [&] {
        std::vector<int> all;
        for (int i = 0; i < StatusLine::PanelCount; ++i)
            all.push_back(panel(i)->width());
        return all;
    };
    // At the first size: 50, 300 and 200 pixels, the caption's panel wider where its text needs
    // it, at the cost of the empty panel beside it.
    form->StatusBar->SetPanelText(2, QStringLiteral("Last msg by: Bartholomew Featherstonehaugh"));
    QCoreApplication::processEvents(); // the panel shows its latest text as the loop turns
    form->grab();
    const std::vector<int> first = widths();
    EXPECT_EQ(first[0], std::max(50, panel(0)->QLabel::sizeHint().width()));
    EXPECT_EQ(first[0] + first[1] + first[2], 550);
    EXPECT_EQ(first[2], std::min(panel(2)->QLabel::sizeHint().width(), 200 + first[1] - 20));
    EXPECT_GE(first[3], 50);

    form->resize(640, StartSize.height());
    form->grab();
    EXPECT_EQ(form->width(), 640);
    const QRect line(form->StatusBar->mapTo(form.get(), QPoint()), form->StatusBar->size());
    EXPECT_TRUE(form->rect().contains(line));
    for (int i = 0; i < StatusLine::PanelCount; ++i) {
        const QRect at(panel(i)->mapTo(form.get(), QPoint()), panel(i)->size());
        EXPECT_TRUE(line.contains(at)) << i;
        EXPECT_GT(at.width(), 10) << i;
    }
    EXPECT_LT(panel(2)->width(), first[2]);
    // The panel holds its whole text still; only what it shows is cut.
    EXPECT_EQ(panel(2)->text(), "Last msg by: Bartholomew Featherstonehaugh");

    form->resize(StartSize);
    form->grab();
    EXPECT_EQ(widths(), first);
}

TEST_F(WindowSize, ALargerWindowGivesTheRoomToTextListsAndSeats) {
    SeatClass(*form, 40);
    struct Growing {
        QWidget* page;
        QWidget* control;
        bool wider;
        bool taller;
    };
    const Growing growing[] = {
        {form->ts_ChatingRoom, form->Ui.Chat->Memo_msg, true, true},
        {form->ts_ChatingRoom, form->Ui.Chat->Memo_SendMsg, true, false},
        {form->ts_image, form->findChild<QWidget*>(QStringLiteral("ListBox_img_online")), true,
         true},
        {form->ts_WhiteBoard, form->Ui.PushPermissions->ListBox_Push, true, true},
        {form->ts_MeetingInfo, form->findChild<QWidget*>(QStringLiteral("memMAgenda")), true, true},
        {form->ts_MeetingInfo, form->findChild<QWidget*>(QStringLiteral("memMConclusion")), true,
         true},
        {form->ts_Classroom, form->Ui.Classroom->ScrollBox_Class, true, true},
    };
    std::vector<QSize> before;
    for (const Growing& g : growing) {
        LayOutPage(g.page);
        before.push_back(g.control->size());
    }
    LayOutPage(form->ts_Classroom);
    const int seatsBefore = SeatsInView(*form);
    EXPECT_LT(seatsBefore, 41);

    form->resize(1600, 1000);
    for (size_t i = 0; i < std::size(growing); ++i) {
        const Growing& g = growing[i];
        SCOPED_TRACE(Name(g.control).toStdString());
        LayOutPage(g.page);
        const QSize now = g.control->size();
        EXPECT_EQ(now.width() > before[i].width() + 300, g.wider) << now.width();
        EXPECT_EQ(now.height() > before[i].height() + 200, g.taller) << now.height();
    }
    for (QWidget* page : PagesWithControls(*form)) {
        LayOutPage(page);
        ExpectControlsApart(*form, page);
    }
    // The whole class shows, nothing to scroll, and the board stays the class's board.
    LayOutPage(form->ts_Classroom);
    EXPECT_EQ(form->Ui.Classroom->ScrollBox_Class->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(SeatsInView(*form), 41);
    LayOutPage(form->ts_ChatingRoom);
    const WhiteboardPanel& board = *form->Ui.Whiteboard;
    EXPECT_EQ(board.Image->size(), QSize(264, 265));
    // In the middle of its group, the buttons under it.
    const int above = board.Image->mapTo(&board, QPoint()).y();
    const int below =
        board.height() - board.BitBtn6->mapTo(&board, QPoint()).y() - board.BitBtn6->height();
    EXPECT_GT(above, 150);
    EXPECT_LT(std::abs(above - below), 40) << above << " above, " << below << " below";
}

// ---- On a screen of its own ---------------------------------------------------------------

// Runs the cases `filter` names in a fresh copy of this program on one screen of `screen`
// pixels at `scale`. They run only there: ScreenTestSize tells them the screen they are on.
::testing::AssertionResult RunOnScreen(QSize screen, const char* scale, const char* filter) {
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return ::testing::AssertionFailure() << "no screen configuration";
    config.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
    environment.insert(QStringLiteral("QUORVANE_SCREEN_TEST"),
                       QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    environment.insert(QStringLiteral("QUORVANE_WINDOW_STATE"),
                       folder.filePath(QStringLiteral("window.ini")));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QLatin1String(filter)});
    // A copy of the program starting on a busy machine: minutes, never a margin.
    if (!child.waitForFinished(300000))
        child.kill();
    child.waitForFinished();
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

QSize ScreenTestSize() {
    const QStringList size = qEnvironmentVariable("QUORVANE_SCREEN_TEST").split(QLatin1Char('x'));
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// A window shown on the screen of this copy of the program. Showing it starts the login, which
// the teacher cancels here; the window stays for the test to look at.
class OnScreen : public FormTest {
protected:
    void SetUp() override {
        if (ScreenTestSize().isEmpty())
            GTEST_SKIP() << "runs only on a screen of its own";
        FormTest::SetUp();
        dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    }
};

TEST_F(OnScreen, MaximisedOnALargeScreen) {
    SeatClass(*form, 40);
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry(), area);
    for (QWidget* page : PagesWithControls(*form)) {
        form->PageControl_Main->setCurrentWidget(page);
        form->grab();
        ExpectControlsApart(*form, page);
    }
    form->PageControl_Main->setCurrentWidget(form->ts_Classroom);
    form->grab();
    EXPECT_EQ(form->Ui.Classroom->ScrollBox_Class->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(SeatsInView(*form), 41);
}

TEST_F(OnScreen, EveryControlWithinReachOnASmallScreen) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect area = form->screen()->availableGeometry();
    EXPECT_LT(area.height(), StartSize.height()); // the window cannot have its first size
    EXPECT_TRUE(area.contains(form->frameGeometry()));
    const QRect tabs(form->PageControl_Main->tabBar()->mapToGlobal(QPoint()),
                     form->PageControl_Main->tabBar()->size());
    EXPECT_TRUE(area.contains(tabs));
    const QRect status(form->StatusBar->mapToGlobal(QPoint()), form->StatusBar->size());
    EXPECT_TRUE(area.contains(status));

    const QWidget* view = form->PageScroller->viewport();
    for (QWidget* page : PagesWithControls(*form)) {
        SCOPED_TRACE(page->objectName().toStdString());
        form->PageControl_Main->setCurrentWidget(page);
        form->grab();
        for (QWidget* control : Controls(page)) {
            form->PageScroller->ensureWidgetVisible(control, 0, 0);
            const QRect shown(view->mapToGlobal(QPoint()), view->size());
            const QRect at(control->mapToGlobal(QPoint()), control->size());
            EXPECT_TRUE(area.contains(shown));
            // Scrolled to, it shows whole, or as much of it as the view holds.
            if (at.width() <= shown.width() && at.height() <= shown.height())
                EXPECT_TRUE(shown.contains(at)) << Name(control).toStdString();
            else
                EXPECT_TRUE(shown.intersects(at)) << Name(control).toStdString();
        }
    }
}

TEST(WindowOnScreen, FillsALargeScreenMaximised) {
    EXPECT_TRUE(RunOnScreen({1600, 1000}, "1", "OnScreen.MaximisedOnALargeScreen"));
}

TEST(WindowOnScreen, KeepsEveryControlWithinReachAtDoubleScale) {
    EXPECT_TRUE(RunOnScreen({1920, 1080}, "2", "OnScreen.EveryControlWithinReachOnASmallScreen"));
}

// ---- Where it opens ------------------------------------------------------------------------

TEST(WindowPlacementFit, MovesAndShrinksAsLittleAsNeeded) {
    const QRect area(0, 0, 800, 600);
    const struct {
        QRect window;
        QRect fitted;
    } cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}},     // within: stays
        {{700, 500, 300, 200}, {500, 400, 300, 200}}, // beyond the corner: moved in
        {{-50, -30, 300, 200}, {0, 0, 300, 200}},
        {{100, 100, 1600, 1000}, {0, 0, 800, 600}}, // larger: as large as the area
        {{100, 50, 900, 200}, {0, 50, 800, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitIntoArea(c.window, area), c.fitted) << c.window.x() << "," << c.window.y();
    EXPECT_EQ(FitIntoArea({0, 0, 100, 100}, QRect(1920, 0, 1280, 1024)),
              QRect(1920, 0, 100, 100)); // a second screen to the right
}

class WindowPlacementTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QFile::remove(WindowPlacementFile()); // a first start
    }

    // Shows the window (the login is cancelled) and closes it as the teacher does.
    void ShowAndClose(const std::function<void()>& meanwhile) {
        dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        meanwhile();
        ASSERT_TRUE(form->close());
    }
    void ShowAgain() {
        NewWindow();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST_F(WindowPlacementTest, OpensWhereTheTeacherLeftIt) {
    const QRect area = form->screen()->availableGeometry();
    // The first start: the first size, centred.
    ShowAndClose([&] {
        EXPECT_EQ(form->size(), StartSize.boundedTo(area.size()));
        EXPECT_EQ(form->frameGeometry().center(), area.center());
        form->setGeometry(QRect(area.topLeft() + QPoint(30, 20), QSize(740, 500)));
    });
    ShowAgain();
    EXPECT_EQ(form->geometry(), QRect(area.topLeft() + QPoint(30, 20), QSize(740, 500)));
    EXPECT_FALSE(form->isMaximized());

    form->showMaximized();
    ASSERT_TRUE(form->close());
    ShowAgain();
    EXPECT_TRUE(form->isMaximized());
}

TEST_F(WindowPlacementTest, ASizeFromALargerScreenIsFittedToThisOne) {
    const QRect area = form->screen()->availableGeometry();
    WriteWindowPlacement(WindowPlacementFile(),
                         {QRect(area.right() - 100, 40, area.width() + 500, 300), false});
    ShowAgain();
    EXPECT_TRUE(area.contains(form->frameGeometry()));
    EXPECT_EQ(form->frameGeometry().width(), area.width());
    EXPECT_EQ(form->height(), 300);
}

} // namespace
