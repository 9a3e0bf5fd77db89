#include "FormFixture.h"
#include "QtPrinters.h"
#include "browser/WebEngine.h"
#include "classroom/SeatFocus.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatMapController.h"
#include "course/LazyBrowser.h"
#include "report/Form_Report.h"
#include "report/LessonReportController.h"
#include "report/TallyController.h"
#include "report/TallyStrip.h"
#include "ui/TForm_Login.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <unistd.h>

namespace {

class AccessibilityTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->OwnRecord.LastName = "Lee";
        form->Session->CourseName = "Biology";
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    // What a screen reader calls the control.
    static QString AccessibleName(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // Parts of compound controls (the edit of a spin box, the list of a combo box, the browser
    // engine's own widget) are named by the control they belong to.
    static bool PartOfCompound(const QWidget* widget) {
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
                qobject_cast<const QWebEngineView*>(up) ||
                qobject_cast<const QAbstractItemView*>(up))
                return true;
        return false;
    }

    // Whether Tab can reach the control on its page (hidden address bar and closed find bar
    // cannot).
    bool Reachable(const QWidget* widget, const QWidget* page) const {
        for (const QWidget* w = widget; w && w != page; w = w->parentWidget())
            if (w->isHidden())
                return false;
        return (widget->focusPolicy() & Qt::TabFocus) && !PartOfCompound(widget);
    }
};

TEST_F(AccessibilityTest, EveryControlTheTeacherCanReachHasAName) {
    for (int index = 0; index < form->PageControl_Main->count(); ++index) {
        QWidget* page = form->PageControl_Main->widget(index);
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!Reachable(widget, page))
                continue;
            EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty())
                << page->objectName().toStdString() << ": " << widget->objectName().toStdString()
                << " (" << widget->metaObject()->className() << ")";
        }
    }
    // A few by what they say.
    EXPECT_EQ(AccessibleName(form->Ui.Course->Edit_Main), "Main Page");
    // A list box's name on this platform is its current choice; its label goes beside it.
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->accessibleName(), "TO");
    EXPECT_EQ(AccessibleName(form->Ui.Chat->SpeedButton3), "Send (Ctrl+S)");
    EXPECT_EQ(AccessibleName(form->Ui.Classroom->SpeedButton7), "Sad");
    EXPECT_EQ(AccessibleName(form->Ui.Classroom->imgClassroom), "Seat map");

    // The login dialog's fields by their labels, which lead to them.
    const TForm_Login& login = *form->Form_Login;
    EXPECT_EQ(AccessibleName(login.Edit_First), "First Name");
    EXPECT_EQ(AccessibleName(login.Edit_Last), "LastName");
    EXPECT_EQ(AccessibleName(login.Edit_Passwd), "Password");
    EXPECT_EQ(login.Label_First->buddy(), login.Edit_First);
    EXPECT_EQ(login.Label_Passwd->buddy(), login.Edit_Passwd);
}

TEST_F(AccessibilityTest, TabGoesThroughTheChatPageInReadingOrder) {
    LayOutPage(form->ts_ChatingRoom);
    QStringList order;
    QWidget* start = form->Ui.Course->Edit_Main;
    QWidget* widget = start;
    do {
        if (form->ts_ChatingRoom->isAncestorOf(widget) && Reachable(widget, form->ts_ChatingRoom))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start && order.size() < 100);
    EXPECT_EQ(order, QStringList({"Edit_Main",
                                  "BitBtn1",
                                  "Edit_Audio",
                                  "Preview_Audio",
                                  "Edit_Video",
                                  "Preview_Video",
                                  "BitBtn_CourseClear",
                                  "BitBtn_CoursePush",
                                  "Memo_msg",
                                  "ComboBox_Online",
                                  "ColorBox",
                                  "chb_Audio",
                                  "Memo_SendMsg",
                                  "SpeedButton2",
                                  "SpeedButton3",
                                  "SpeedButton5",
                                  "BitBtn6",
                                  "BitBtn5",
                                  "BitBtn7",
                                  "LineButton",
                                  "EllipseButton",
                                  "RectangleButton",
                                  "RoundRectButton",
                                  "SpeedButton6",
                                  "SolidPen",
                                  "DotPen",
                                  "PenWidth",
                                  "PenColor",
                                  "SolidBrush",
                                  "ClearBrush",
                                  "DiagCrossBrush",
                                  "BrushColor"}));
    // Tab leaves the compose box instead of going into the message.
    EXPECT_TRUE(form->Ui.Chat->Memo_SendMsg->tabChangesFocus());
}

TEST_F(AccessibilityTest, CtrlDigitShowsThePages) {
    for (int page = 0; page < 7; ++page) {
        const QString keys = QStringLiteral("Ctrl+%1").arg(page + 1);
        auto* action = form->findChild<QAction*>(QStringLiteral("Action_ShowPage%1").arg(page + 1));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(keys));
        EXPECT_TRUE(form->PageControl_Main->tabToolTip(page).endsWith("(" + keys + ")"));
        action->trigger();
        EXPECT_EQ(form->PageControl_Main->currentIndex(), page);
    }
}

TEST_F(AccessibilityTest, ArrowKeysMoveTheFocusRingOverTheSeatMap) {
    for (int i = 1; i <= 12; ++i) {
        TStudent& s = form->Session->Roster.Add();
        s.FirstName = QByteArray("S") + QByteArray::number(i);
        s.LastName = "Reed";
        s.Status = i % 3 == 0 ? 0 : 2; // every third offline, the rest sad
    }
    LayOutPage(form->ts_Classroom);
    ASSERT_EQ(form->Ui.Classroom->Panel_Class->width(), 780); // six seats to a row
    // A click on the map gives it the keyboard, so the arrows then move over the seats.
    form->Ui.Chat->Memo_msg->setFocus();
    QTest::mouseClick(form->Ui.Classroom->imgClassroom, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_TRUE(form->Ui.Classroom->imgClassroom->hasFocus());

    // What a screen reader reads for the map after each key, whenever it changed. (The
    // offscreen platform has no active screen reader, so the change events themselves are not
    // delivered here; the description they carry is.)
    QAccessibleInterface* map =
        QAccessible::queryAccessibleInterface(form->Ui.Classroom->imgClassroom);
    ASSERT_NE(map, nullptr);
    std::vector<QString> heard;
    const struct {
        Qt::Key key;
        int seat;
    } steps[] = {{Qt::Key_Right, 1},  {Qt::Key_Right, 2}, {Qt::Key_Down, 8}, {Qt::Key_Down, 8},
                 {Qt::Key_Up, 2},     {Qt::Key_Left, 1},  {Qt::Key_Up, 0},   {Qt::Key_End, 12},
                 {Qt::Key_Right, 12}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(form->Ui.Classroom->imgClassroom, step.key);
        EXPECT_EQ(form->SeatMap->FocusedSeat, step.seat) << step.key;
        const QString description = map->text(QAccessible::Description);
        if (heard.empty() || heard.back() != description)
            heard.push_back(description);
    }
    // The seat of every move, none where the focus stayed.
    EXPECT_EQ(heard, std::vector<QString>({"S1 Reed, online, sad", "S2 Reed, online, sad",
                                           "S8 Reed, online, sad", "S2 Reed, online, sad",
                                           "S1 Reed, online, sad", "Ann Lee (teacher), offline",
                                           "S12 Reed, offline", "Ann Lee (teacher), offline"}));

    // The map is a list of its seats, the teacher first; the focused seat is its focused item.
    EXPECT_EQ(map->role(), QAccessible::List);
    ASSERT_EQ(map->childCount(), 13);
    EXPECT_EQ(map->child(0)->text(QAccessible::Name), "Ann Lee (teacher), offline");
    EXPECT_EQ(map->child(8)->role(), QAccessible::ListItem);
    EXPECT_EQ(map->child(8)->text(QAccessible::Name), "S8 Reed, online, sad");
    EXPECT_EQ(map->child(8), map->child(8)); // one interface per seat
    EXPECT_EQ(map->indexOfChild(map->child(8)), 8);
    QTest::keyClick(form->Ui.Classroom->imgClassroom, Qt::Key_End);
    ASSERT_NE(map->focusChild(), nullptr);
    EXPECT_EQ(map->focusChild(), map->child(12));
    EXPECT_TRUE(map->child(12)->state().focused);
    EXPECT_FALSE(map->child(11)->state().focused);
    QTest::keyClick(form->Ui.Classroom->imgClassroom, Qt::Key_Home);

    // The ring is drawn round the focused seat while the map has the focus, and only then.
    auto ringPixels = [&] {
        const QImage& map = form->Ui.Classroom->imgClassroom->Picture();
        int count = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 780; ++x)
                count += map.pixelColor(x, y) == QColor(0, 90, 200);
        return count;
    };
    QTest::keyClick(form->Ui.Classroom->imgClassroom, Qt::Key_Right);
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->accessibleDescription(), "S1 Reed, online, sad");
    EXPECT_GT(ringPixels(), 100);
    form->Ui.Chat->Memo_msg->setFocus();
    EXPECT_EQ(ringPixels(), 0);
}

TEST_F(AccessibilityTest, TheFocusedSeatOfALargeClassIsScrolledIntoView) {
    for (int i = 1; i <= 300; ++i) {
        TStudent& s = form->Session->Roster.Add();
        s.FirstName = QByteArray("S") + QByteArray::number(i);
        s.LastName = "Reed";
    }
    LayOutPage(form->ts_Classroom);
    form->SeatMap->DrawClassroom();
    form->Ui.Classroom->imgClassroom->setFocus();
    QScrollBar* scroll = form->Ui.Classroom->ScrollBox_Class->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End, Qt::Key_Up}) {
        QTest::keyClick(form->Ui.Classroom->imgClassroom, key);
        // The whole focused seat lies within the part of the map the panel shows.
        const QPoint center = SeatLayout::SeatCenter(form->SeatMap->FocusedSeat,
                                                     form->Ui.Classroom->Panel_Class->width());
        const int top = center.y() - SeatLayout::CellHeight / 2;
        const int bottom = center.y() + SeatLayout::CellHeight / 2;
        EXPECT_GE(top, scroll->value()) << key;
        EXPECT_LE(bottom,
                  scroll->value() + form->Ui.Classroom->ScrollBox_Class->viewport()->height())
            << key;
    }
    EXPECT_EQ(form->SeatMap->FocusedSeat, 294); // up from the last seat, 300, six to a row
}

TEST_F(AccessibilityTest, TheStatusPanelsKeepTheirNamesWhileTheirTextsChange) {
    const struct {
        int panel;
        QString name;
        QStringList texts;
    } panels[] = {
        {EventPanel,
         "Last event",
         {"Last msg by: Tom Reed", "Last msg by: Mia Stone", "Poll: Yes 1, No 0, no answer 2"}},
        {PointerPanel, "Pointer position", {"Current: (10, 20)", "Current: (11, 20)"}},
    };
    for (const auto& [panel, name, texts] : panels) {
        auto* label =
            form->StatusBar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        ASSERT_NE(label, nullptr) << panel;
        for (const QString& text : texts) {
            form->SetStatusText(panel, text);
            // A reader is told nothing when the text changes; asked, it gets the text.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->text(QAccessible::Name), name);
            EXPECT_EQ(face->text(QAccessible::Description), text);
        }
    }
}

// A class of six over the real communication link, on a clock the test sets.
class TallyAnnouncementTest : public CommLinkTest {
protected:
    void SetUp() override {
        services.now = [this] { return clock; };
        CommLinkTest::SetUp();
        for (const char* name : {"Tom", "Mia", "Liam", "Ava", "Noah", "Emma"}) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = name;
            s.LastName = "Reed";
        }
        form->Tally->Update();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    // What a screen reader was last told of the strip, and what the strip counts now.
    QString Heard() const {
        return QAccessible::queryAccessibleInterface(form->Ui.Tally)
            ->text(QAccessible::Description);
    }
    QString Counts() const { return form->Ui.Tally->Summary(); }
    void Later(int ms) { clock = clock.addMSecs(ms); }

    QDateTime clock = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
};

TEST_F(TallyAnnouncementTest, ABusyClassIsToldEveryFewSecondsAndWhenTheStripHasTheFocus) {
    const char* names[] = {"Tom", "Mia", "Liam", "Ava", "Noah", "Emma"};
    // Twenty faces in two seconds, as a busy class sends them: the first is told, the rest wait.
    Later(TallyController::AnnounceGapMs);
    QStringList heard;
    for (int i = 0; i < 20; ++i) {
        Later(100);
        Say(QByteArray(names[i % 6]) + "$$$Reed$$$4$$$0$$$" + QByteArray::number(1 + i % 7));
        if (heard.isEmpty() || heard.back() != Heard())
            heard << Heard();
    }
    EXPECT_EQ(heard.size(), 1) << heard.join('\n').toStdString();
    EXPECT_NE(Heard(), Counts());

    // Tabbing to the strip tells the counts as they stand.
    LayOutPage(form->ts_Classroom);
    form->Ui.Tally->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->Ui.Tally->hasFocus());
    EXPECT_EQ(Heard(), Counts());
    EXPECT_TRUE(Counts().endsWith("; 6 of 6 online")) << Counts().toStdString();

    // A change soon after waits; one after the pause is told at once.
    Say("Tom$$$Reed$$$4$$$0$$$0");
    EXPECT_NE(Heard(), Counts());
    Later(TallyController::AnnounceGapMs);
    Say("Mia$$$Reed$$$4$$$0$$$0");
    EXPECT_EQ(Heard(), Counts());

    // The last change of a burst is told once the pause is over, with nothing more coming.
    Later(100);
    Say("Liam$$$Reed$$$4$$$0$$$0");
    EXPECT_NE(Heard(), Counts());
    Later(TallyController::AnnounceGapMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Heard() == Counts(); }, 60000))
        << Heard().toStdString();
    EXPECT_TRUE(Counts().endsWith("; 3 of 6 online")) << Counts().toStdString();
}

// The lesson report in its window, as a screen reader reads it once it is running.
// Every word a screen reader can reach under an accessible object. The browser engine's own
// accessible objects are of classes whose type information is not visible outside its library,
// which the undefined-behaviour checker would take for broken objects: these calls go unchecked.
__attribute__((no_sanitize("vptr"))) QString ReachableWords(QAccessibleInterface* face,
                                                            int depth = 0) {
    if (!face || depth > 40)
        return {};
    QString all = face->text(QAccessible::Name) + ' ' + face->text(QAccessible::Value);
    for (int i = 0; i < face->childCount(); ++i)
        all += ' ' + ReachableWords(face->child(i), depth + 1);
    return all;
}

TEST_F(AccessibilityTest, TheLessonReportInTheWindowIsReadToAScreenReader) {
    TStudent& tom = form->Session->Roster.Add();
    tom.FirstName = "Tom";
    tom.LastName = "Reed";
    form->LessonReport->LessonStarted();
    form->Ui.Report->Action_LessonReport->trigger();
    ASSERT_NE(form->LessonReport->ReportWindow(), nullptr);
    QWebEngineView* view = EngineView(form->LessonReport->ReportWindow()->Browser_Report);
    if (!view->page()->url().isLocalFile() || view->page()->isLoading()) {
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        ASSERT_TRUE(loaded.wait(60000)) << "the report did not show";
    }

    // What the desktop's accessibility bus does when a screen reader starts.
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    QString read;
    const bool found = QTest::qWaitFor(
        [&] {
            read = ReachableWords(QAccessible::queryAccessibleInterface(view));
            return read.contains("Biology") && read.contains("Tom");
        },
        60000);
    EXPECT_TRUE(found) << read.simplified().left(300).toStdString();
}

TEST(NextSeat, ReadingOrderWithinTheMap) {
    // 12 students, 6 to a row: seats 1..6 and 7..12 under the teacher's seat 0.
    EXPECT_EQ(NextSeat(0, SeatStep::Left, 12, 6), 0);
    EXPECT_EQ(NextSeat(6, SeatStep::Right, 12, 6), 7); // on to the next row
    EXPECT_EQ(NextSeat(7, SeatStep::Left, 12, 6), 6);
    EXPECT_EQ(NextSeat(0, SeatStep::Down, 12, 6), 1);
    EXPECT_EQ(NextSeat(0, SeatStep::Down, 0, 6), 0); // nobody but the teacher
    EXPECT_EQ(NextSeat(4, SeatStep::Up, 12, 6), 0);
    EXPECT_EQ(NextSeat(11, SeatStep::Up, 12, 6), 5);
    EXPECT_EQ(NextSeat(3, SeatStep::Down, 8, 6), 3); // nothing below
}

} // namespace
