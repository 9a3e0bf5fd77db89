// The waiting students in the window, over the real communication link: a student's private
// message puts them on the list and the button counts them; Enter or a double click opens the
// chat with them chosen, and the private message sent to them takes them off; Delete is done
// with them; the quiet list takes the same keys; the lesson report gets its section.

#include "FormFixture.h"
#include "QtPrinters.h"
#include "chat/ChatPanel.h"
#include "questions/QuestionsController.h"
#include "questions/QuestionsPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class QuestionsWindowTest : public CommLinkTest {
protected:
    void SetUp() override {
        services.now = [this] { return clock; };
        CommLinkTest::SetUp();
        for (auto [first, last, status] :
             {std::tuple{"Tom", "Reed", 1}, {"Mia", "Stone", 1}, {"Van", "der Berg", 0}}) {
            TStudent& student = form->Session->Roster.Add();
            student.FirstName = first;
            student.LastName = last;
            student.Status = std::uint8_t(status);
        }
        // The lesson is under way: the queue starts from whoever is online.
        Questions().StartSession(form->Session->ConfigPath);
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    QuestionsPanel& Panel() { return *form->Ui.Questions; }
    QuestionsController& Questions() { return *form->Questions; }
    StudentListView& Waiting() { return *Panel().ListBox_Questions; }
    StudentListView& Quiet() { return *Panel().ListBox_Quiet; }

    // The server hands a line over, `minutes` after the lesson's start, and the lists show it.
    void At(int minutes, const QByteArray& body) {
        clock = Start.addSecs(60 * minutes);
        Say(body);
        Questions().RefreshLists();
    }
    void Later(int minutes) {
        clock = Start.addSecs(60 * minutes);
        Questions().RefreshLists();
    }
    static QStringList Rows(const QListView& list) {
        QStringList rows;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            rows << list.model()->index(row, 0).data().toString();
        return rows;
    }
    void SendFromChat(const QString& text) {
        form->Ui.Chat->Memo_SendMsg->setPlainText(text);
        form->Ui.Chat->Action_SendMsg->trigger();
    }
    void OpenPanel() {
        Panel().Button_Questions->click();
        LayOutPage(form->ts_Classroom);
    }

    const QDateTime Start{QDate(2026, 12, 14), QTime(9, 0)};
    QDateTime clock = Start;
};

TEST_F(QuestionsWindowTest, APrivateMessageShowsARowAndTheButtonCountsAndAlerts) {
    EXPECT_EQ(Panel().Button_Questions->text(), "0 waiting");
    At(0, "Mia$$$Stone$$$12$$$255$$$0$$$Page 3?");
    // One who is not on the class list waits for nobody.
    At(0, "Zed$$$Nobody$$$12$$$255$$$0$$$hello");
    EXPECT_EQ(Rows(Waiting()), QStringList{u"Mia Stone · 0 min · “Page 3?”"_s});
    EXPECT_EQ(Panel().Button_Questions->text(), "1 waiting");
    EXPECT_EQ(Panel().Button_Questions->accessibleName(), "1 waiting");
    // A screen reader hears who has started waiting.
    EXPECT_EQ(Waiting().accessibleDescription(), u"Mia Stone, waiting for 0 min: “Page 3?”"_s);
    EXPECT_FALSE(Panel().Button_Questions->property("alert").toBool());

    // The minutes go on as the clock does, and past the alert the button stands out.
    Later(1);
    EXPECT_EQ(Rows(Waiting()), QStringList{u"Mia Stone · 1 min · “Page 3?”"_s});
    EXPECT_FALSE(Panel().Button_Questions->property("alert").toBool());
    Later(2);
    EXPECT_EQ(Rows(Waiting()), QStringList{u"Mia Stone · 2 min · “Page 3?”"_s});
    EXPECT_TRUE(Panel().Button_Questions->property("alert").toBool());
    EXPECT_TRUE(Panel().Alerted());

    // A crying face waits too, after the message; the new row is what a screen reader hears.
    At(3, "Tom$$$Reed$$$4$$$0$$$4");
    EXPECT_EQ(Rows(Waiting()),
              (QStringList{u"Mia Stone · 3 min · “Page 3?”"_s, u"Tom Reed · 0 min · crying"_s}));
    EXPECT_EQ(Panel().Button_Questions->text(), "2 waiting");
    EXPECT_EQ(Waiting().accessibleDescription(), u"Tom Reed, waiting for 0 min: crying"_s);
}

// Many who start waiting at once: a screen reader hears the newest three, not the whole class.
TEST_F(QuestionsWindowTest, ManyNewAtOnceAreAnnouncedAsTheNewestFew) {
    for (const char* first : {"Al", "Bea", "Cid"}) {
        TStudent& student = form->Session->Roster.Add();
        student.FirstName = first;
        student.LastName = "Poe";
    }
    for (const char* body : {"Tom$$$Reed$$$12$$$255$$$0$$$a", "Mia$$$Stone$$$12$$$255$$$0$$$b",
                             "Al$$$Poe$$$12$$$255$$$0$$$c", "Bea$$$Poe$$$12$$$255$$$0$$$d",
                             "Cid$$$Poe$$$12$$$255$$$0$$$e"})
        Say(body);
    Questions().RefreshLists();
    EXPECT_EQ(Panel().Button_Questions->text(), "5 waiting");
    EXPECT_EQ(Waiting().accessibleDescription(),
              u"Al Poe, waiting for 0 min: “c”; Bea Poe, waiting for 0 min: “d”; "
              u"Cid Poe, waiting for 0 min: “e”"_s);
}

TEST_F(QuestionsWindowTest, EnterOpensTheChatWithTheStudentAndSendingToThemAnswers) {
    At(0, "Mia$$$Stone$$$12$$$255$$$0$$$Page 3?");
    At(0, "Tom$$$Reed$$$12$$$255$$$0$$$me too");
    OpenPanel();
    ASSERT_TRUE(Panel().isVisibleTo(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &Waiting());
    ASSERT_EQ(Waiting().currentIndex().row(), 0);
    QTest::keyClick(&Waiting(), Qt::Key_Down);
    QTest::keyClick(&Waiting(), Qt::Key_Return);
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), "Tom Reed");
    EXPECT_EQ(QApplication::focusWidget(), form->Ui.Chat->Memo_SendMsg);

    // A message to the class answers nobody; the private one to Tom answers Tom.
    form->Ui.Chat->ComboBox_Online->setCurrentIndex(0);
    SendFromChat(u"One moment, everyone"_s);
    EXPECT_EQ(Rows(Waiting()).size(), 2);
    Questions().Action_AnswerQuestionExecute(); // the current row is still Tom's
    SendFromChat(u"Look at page 4"_s);
    EXPECT_EQ(Rows(Waiting()), QStringList{u"Mia Stone · 0 min · “Page 3?”"_s});
    EXPECT_EQ(Panel().Button_Questions->text(), "1 waiting");
    const QByteArray sent =
        server.WaitForBytes(Framed("2$$$128$$$0$$$ One  moment,  everyone ").size() +
                            Framed("13$$$Tom Reed$$$128$$$0$$$ Look  at  page  4 ").size());
    EXPECT_TRUE(sent.endsWith(Framed("13$$$Tom Reed$$$128$$$0$$$ Look  at  page  4 ")));

    // Keypad Enter is Enter; a student gone offline is still chosen to be answered.
    At(1, "Mia$$$Stone$$$4$$$0$$$0");
    form->PageControl_Main->setCurrentWidget(form->ts_Classroom);
    QTest::keyClick(&Waiting(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), "Mia Stone");
}

TEST_F(QuestionsWindowTest, ADoubleClickAsTheMouseSendsItOpensTheChat) {
    At(0, "Mia$$$Stone$$$12$$$255$$$0$$$Page 3?");
    OpenPanel();
    QWidget* rows = Waiting().viewport();
    const QPoint at = Waiting().visualRect(Waiting().model()->index(0, 0)).center();
    ASSERT_TRUE(rows->rect().contains(at));
    // Press, release, double click, release: nothing happens before the double click, and the
    // last release leaves the chat as the double click made it.
    const struct {
        QEvent::Type type;
        Qt::MouseButtons buttons;
    } steps[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton},
                 {QEvent::MouseButtonDblClick, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& step : steps) {
        if (step.type == QEvent::MouseButtonDblClick) {
            EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_Classroom);
        }
        QMouseEvent event(step.type, QPointF(at), rows->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          step.buttons, Qt::NoModifier);
        QApplication::sendEvent(rows, &event);
    }
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), "Mia Stone");
    EXPECT_EQ(QApplication::focusWidget(), form->Ui.Chat->Memo_SendMsg);
}

TEST_F(QuestionsWindowTest, DeleteAndTheMenusDoneDismissAndTheMenuKeyOpensTheMenu) {
    At(0, "Mia$$$Stone$$$12$$$255$$$0$$$Page 3?");
    At(0, "Tom$$$Reed$$$12$$$255$$$0$$$me too");
    OpenPanel();
    QTest::keyClick(&Waiting(), Qt::Key_Delete);
    EXPECT_EQ(Rows(Waiting()), QStringList{u"Tom Reed · 0 min · “me too”"_s});
    EXPECT_EQ(Panel().Button_Questions->text(), "1 waiting");
    // The row after the one that went is current, so the keys go on working.
    EXPECT_EQ(Waiting().currentIndex().row(), 0);

    QMenu* menu = Waiting().Menu;
    QTest::keyClick(&Waiting(), Qt::Key_Menu);
    EXPECT_TRUE(menu->isVisible());
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{u"Answer"_s, u"Done"_s}));
    menu->hide();
    Panel().Action_DismissQuestion->trigger(); // "Done"
    EXPECT_TRUE(Rows(Waiting()).isEmpty());
    EXPECT_EQ(Panel().Button_Questions->text(), "0 waiting");
    EXPECT_FALSE(Panel().Action_DismissQuestion->isEnabled());
    // With nothing on the list the keys do nothing.
    QTest::keyClick(&Waiting(), Qt::Key_Return);
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_Classroom);

    // The report tells the two waits that ended without an answer.
    const std::vector<ReportSection> sections = form->LessonReport->MoreSections(clock);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].id, "questions");
    EXPECT_TRUE(sections[0].html.contains(u"2 questions asked. 0 answered."_s))
        << sections[0].html.toStdString();

    // Escape closes the panel and gives the focus back to the button.
    QTest::keyClick(&Waiting(), Qt::Key_Escape);
    EXPECT_FALSE(Panel().isVisibleTo(form.get()));
    EXPECT_FALSE(Panel().Action_Questions->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Panel().Button_Questions);
}

TEST_F(QuestionsWindowTest, TheQuietListTakesTheSameKeys) {
    // Everyone online starts a quiet stretch when the queue learns of them.
    At(0, "Tom$$$Reed$$$4$$$0$$$1");
    At(0, "Mia$$$Stone$$$4$$$0$$$2");
    At(4, "Tom$$$Reed$$$2$$$128$$$0$$$hi all");
    Later(10);
    EXPECT_EQ(Rows(Quiet()), QStringList{u"Mia Stone · quiet for 10 min"_s});
    EXPECT_EQ(Panel().Label_Quiet->text(), "&Quiet (1)");
    OpenPanel();
    EXPECT_EQ(Quiet().currentIndex().row(), 0);

    QTest::keyClick(&Quiet(), Qt::Key_Return);
    EXPECT_EQ(form->PageControl_Main->currentWidget(), form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), "Mia Stone");

    // Delete: seen, off the list until a new quiet stretch.
    Later(14);
    EXPECT_EQ(Rows(Quiet()),
              (QStringList{u"Mia Stone · quiet for 14 min"_s, u"Tom Reed · quiet for 10 min"_s}));
    Quiet().setCurrentIndex(Quiet().model()->index(0, 0));
    QTest::keyClick(&Quiet(), Qt::Key_Delete);
    EXPECT_EQ(Rows(Quiet()), QStringList{u"Tom Reed · quiet for 10 min"_s});
    Later(20);
    EXPECT_EQ(Rows(Quiet()), QStringList{u"Tom Reed · quiet for 16 min"_s});
    At(21, "Mia$$$Stone$$$2$$$128$$$0$$$back");
    Later(32);
    EXPECT_EQ(Rows(Quiet()),
              (QStringList{u"Tom Reed · quiet for 28 min"_s, u"Mia Stone · quiet for 11 min"_s}));

    QMenu* menu = Quiet().Menu;
    QTest::keyClick(&Quiet(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

} // namespace
