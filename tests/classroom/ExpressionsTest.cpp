/*
 * Drives the classroom's expression buttons inside the whole form, connected to a test server, and
 * checks the framed bodies the server receives byte for byte. It also checks the buttons' checked
 * state and the seat's own face set. Presses come from QTest mouse clicks, from hand-built mouse
 * events that mimic a double-click, and from key clicks. Each expected body is code 7, then the
 * face set, then a number per button, the same layout ExpressionBody produces in MessagesTest.
 */
#include "FormFixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

class ExpressionsTest : public CommLinkTest {
protected:
    void SetUp() override { CommLinkTest::SetUp(); }

    // Presses a mouse button on an expression button, as the teacher's hand does.
    void Press(QToolButton* button, Qt::MouseButton mouse) {
        // QTest aims both events at the button's centre; the message leaves on the press alone, as
        // TheMessageLeavesOnPressEvenWithoutARelease shows, so the release only completes the
        // click.
        QTest::mousePress(button, mouse);
        QTest::mouseRelease(button, mouse);
    }

    QByteArray Sent(qsizetype lines) { return server.WaitForBytes(lines).left(lines); }
};

TEST_F(ExpressionsTest, EveryMouseButtonSendsOnPressAndPutsTheButtonDown) {
    EXPECT_TRUE(form->Ui.Classroom->changeStatus->isChecked());
    struct Step {
        QToolButton* ClassroomPage::*button;
        Qt::MouseButton mouse;
        QByteArray body;
        int faceSet;
    };
    // The face set follows the mouse button: left gives 0, right gives 1, and middle leaves the
    // previous set. Worked: after the right-button press on SpeedButton10 sets 1, the middle press
    // on SpeedButton9 sends 7$$$1$$$4 and the set stays 1.
    const Step steps[] = {
        {&ClassroomPage::SpeedButton7, Qt::LeftButton, "7$$$0$$$2", 0},   // Sad
        {&ClassroomPage::SpeedButton10, Qt::RightButton, "7$$$1$$$5", 1}, // Yes
        {&ClassroomPage::SpeedButton9, Qt::MiddleButton, "7$$$1$$$4", 1}, // Crying keeps the set
        {&ClassroomPage::SpeedButton11, Qt::LeftButton, "7$$$0$$$6", 0},  // No ...
        {&ClassroomPage::SpeedButton11, Qt::LeftButton, "7$$$0$$$6", 0},  // ... twice sends twice
        {&ClassroomPage::changeStatus, Qt::RightButton, "7$$$1$$$1", 1},
    };
    // One stream holds every frame in order, so the frames are gathered here and compared once
    // after the loop.
    QByteArray expected;
    for (const Step& step : steps) {
        QToolButton* button = form->Ui.Classroom->*step.button;
        Press(button, step.mouse);
        expected += Framed(step.body);
        EXPECT_TRUE(button->isChecked()) << step.body.constData();
        // The group reports the button just pressed as its checked one, so pressing another button
        // moves the check.
        EXPECT_EQ(form->Ui.Classroom->ExpressionGroup->checkedButton(), button);
        EXPECT_EQ(form->Session->OwnRecord.FaceImageMode, step.faceSet) << step.body.constData();
    }
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
    EXPECT_EQ(form->Session->OwnRecord.Status, 0); // the seat waits for the server's answer
}

TEST_F(ExpressionsTest, AQuickSecondPressArrivesAsADoubleClickAndSendsAgain) {
    // What the window system delivers for two quick presses: press, release, double-click,
    // release.
    QToolButton* no = form->Ui.Classroom->SpeedButton11;
    const QPoint at = no->rect().center();
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (QEvent::Type type : sequence) {
        // A release reports no buttons held, while the press and the double-click report the left
        // button held.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, no->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(no, &event);
    }
    // The double-click event counts as a second press, so the same frame arrives twice.
    const QByteArray twice = Framed("7$$$0$$$6") + Framed("7$$$0$$$6");
    EXPECT_EQ(server.WaitForBytes(twice.size()), twice);
    EXPECT_TRUE(no->isChecked());
}

TEST_F(ExpressionsTest, KeysMoveAlongTheRowAndSpaceOrEnterSends) {
    // The arrows change no expression: the pressed button stays, and nothing is sent.
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(form->Ui.Classroom->changeStatus, arrow);
    EXPECT_TRUE(form->Ui.Classroom->changeStatus->isChecked());
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, 0);
    // The bytes of one framed "sentinel" body are skipped at the head of the stream before the
    // expected frames are compared, and the last check counts them too.
    const qsizetype sentinel = Framed("sentinel").size();

    // Space and Enter on a button are a press: sent, and the button down. The face set stays.
    form->Session->OwnRecord.FaceImageMode = 1;
    QTest::keyClick(form->Ui.Classroom->SpeedButton8, Qt::Key_Space);
    QTest::keyClick(form->Ui.Classroom->SpeedButton10, Qt::Key_Return);
    const QByteArray expected = Framed("7$$$1$$$3") + Framed("7$$$1$$$5");
    EXPECT_EQ(server.WaitForBytes(sentinel + expected.size()).mid(sentinel), expected);
    EXPECT_TRUE(form->Ui.Classroom->SpeedButton10->isChecked());
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, sentinel + expected.size());
}

TEST_F(ExpressionsTest, TheMessageLeavesOnPressEvenWithoutARelease) {
    QTest::mousePress(form->Ui.Classroom->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(server.WaitForBytes(Framed("7$$$0$$$3").size()), Framed("7$$$0$$$3"));
    // Releasing away from the button cancels no message.
    QTest::mouseRelease(form->Ui.Classroom->SpeedButton8, Qt::LeftButton, {}, QPoint(-50, -50));
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, Framed("7$$$0$$$3").size());
}

TEST_F(ExpressionsTest, ALostLinkShowsTheErrorAndKeepsTheChoice) {
    // The server drops the connection before the press, so the send fails and its text shows in a
    // dialog, while the button and the right-button face set 1 are still applied.
    server.CloseClient();
    Press(form->Ui.Classroom->SpeedButton7, Qt::RightButton);
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
    EXPECT_EQ(form->Session->OwnRecord.FaceImageMode, 1);
    EXPECT_TRUE(form->Ui.Classroom->SpeedButton7->isChecked());
}

} // namespace
