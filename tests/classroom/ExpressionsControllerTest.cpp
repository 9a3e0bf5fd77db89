// The expression buttons of the "Classroom" page and their controller alone, over the two ports.

#include "classroom/ExpressionsController.h"
#include "ControllerFixture.h"
#include "faceimages/FaceStore.h"
#include "widgets/ImageList.h"

#include <QButtonGroup>
#include <QTest>
#include <QToolButton>

namespace {

// The six buttons in their row, by the expression each shows.
using Button = QToolButton* ClassroomPage::*;
constexpr Button Happy = &ClassroomPage::changeStatus;
constexpr Button Sad = &ClassroomPage::SpeedButton7;
constexpr Button Winking = &ClassroomPage::SpeedButton8;
constexpr Button Crying = &ClassroomPage::SpeedButton9;
constexpr Button Yes = &ClassroomPage::SpeedButton10;
constexpr Button No = &ClassroomPage::SpeedButton11;

class ExpressionsControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        form.Place(&ui);
        expressions = std::make_unique<ExpressionsController>(ui, link, form);
    }

    ClassroomPage& ui = *new ClassroomPage; // the window takes it
    std::unique_ptr<ExpressionsController> expressions;
};

TEST_F(ExpressionsControllerTest, APressSendsTheExpressionWithTheButtonsFaceSet) {
    const struct {
        Button button;
        Qt::MouseButton mouse;
        int faceSet;
        QByteArray line;
    } cases[] = {
        {Yes, Qt::RightButton, 1, Framed("7$$$1$$$5")},
        {Crying, Qt::MiddleButton, 1, Framed("7$$$1$$$4")}, // keeps the set
        {Sad, Qt::LeftButton, 0, Framed("7$$$0$$$2")},
        {Sad, Qt::RightButton, 1, Framed("7$$$1$$$2")}, // pressed again: sent again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.constData());
        QToolButton* button = ui.*c.button;
        // The press alone sends: the release may come anywhere, or never.
        QTest::mousePress(button, c.mouse);
        ExpectSent(c.line);
        EXPECT_EQ(link.teacher.FaceImageMode, c.faceSet);
        EXPECT_EQ(ui.ExpressionGroup->checkedButton(), button);
        QTest::mouseRelease(button, c.mouse);
    }
    EXPECT_EQ(link.teacher.Status, 0); // the seat waits for the server to report it
}

TEST_F(ExpressionsControllerTest, SpaceOrEnterSendsWhileTheArrowsOnlyMoveTheFocus) {
    link.teacher.FaceImageMode = 1; // the keyboard keeps the face set
    const struct {
        Button on;
        Qt::Key key;
        Button focus;   // where the focus is after the key
        Button checked; // the button that shows the class's expression
        QByteArray line;
    } cases[] = {
        {Yes, Qt::Key_Right, No, Happy, {}},
        {No, Qt::Key_Down, Happy, Happy, {}}, // round the end of the row
        {Happy, Qt::Key_Left, No, Happy, {}},
        {Winking, Qt::Key_Up, Sad, Happy, {}},
        {Winking, Qt::Key_Space, Winking, Winking, Framed("7$$$1$$$3")},
        {Yes, Qt::Key_Return, Yes, Yes, Framed("7$$$1$$$5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (ui.*c.on)->objectName().toStdString() << " key " << int(c.key));
        (ui.*c.on)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.*c.on, c.key);
        ExpectSent(c.line);
        EXPECT_EQ(form.window.focusWidget(), ui.*c.focus);
        EXPECT_EQ(ui.ExpressionGroup->checkedButton(), ui.*c.checked);
        EXPECT_EQ(link.teacher.FaceImageMode, 1);
    }
}

} // namespace
