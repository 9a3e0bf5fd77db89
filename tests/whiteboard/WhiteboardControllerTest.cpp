// The whiteboard group and its controller alone, over the two ports.

#include "whiteboard/WhiteboardController.h"
#include "ControllerFixture.h"
#include "whiteboard/BoardImage.h"
#include "whiteboard/WhiteboardPanel.h"

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QToolButton>

namespace {

class WhiteboardControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        form.Place(&ui, ui.WindowActions());
        board = std::make_unique<WhiteboardController>(ui, link, form);
        // As the window does once the session starts: a board of the surface's laid-out size.
        board->NewBoardBitmap();
    }

    // The teacher's hand on the board, through the handlers the board's mouse signals call.
    void Drag(QPoint from, QPoint to) {
        form.Guarded([&] {
            board->ImageMouseDown(Qt::LeftButton, {}, from.x(), from.y());
            board->ImageMouseMove({}, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
            board->ImageMouseMove({}, to.x(), to.y());
            board->ImageMouseUp(Qt::LeftButton, {}, to.x(), to.y());
        });
    }

    QImage Picture() const { return ui.Image->Picture(); }

    WhiteboardPanel& ui = *new WhiteboardPanel; // the window takes it
    std::unique_ptr<WhiteboardController> board;
};

TEST_F(WhiteboardControllerTest, ADragThenSendPutsTheDrawingLineOnTheServer) {
    const struct {
        QToolButton* WhiteboardPanel::*tool;
        QByteArray line;
    } cases[] = {
        {&WhiteboardPanel::LineButton,
         Framed("3$$$0$$$10$$$20$$$70$$$90$$$0$$$0$$$1$$$0$$$16777215")},
        {&WhiteboardPanel::RectangleButton,
         Framed("3$$$1$$$10$$$20$$$70$$$90$$$0$$$0$$$1$$$0$$$16777215")},
        {&WhiteboardPanel::EllipseButton,
         Framed("3$$$2$$$10$$$20$$$70$$$90$$$0$$$0$$$1$$$0$$$16777215")},
        {&WhiteboardPanel::RoundRectButton,
         Framed("3$$$3$$$10$$$20$$$70$$$90$$$0$$$0$$$1$$$0$$$16777215")},
    };
    const QImage white = Picture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.constData());
        ui.BitBtn5->click(); // Clear: each shape alone on the board
        (ui.*c.tool)->click();
        Drag({10, 20}, {70, 90});
        EXPECT_EQ(form.StatusText(EventPanel), QStringLiteral("Origin: (10, 20)"));
        EXPECT_EQ(form.StatusText(PointerPanel), QStringLiteral("Current: (70, 90)"));
        EXPECT_NE(Picture(), white);
        ui.BitBtn6->click(); // Send
        ExpectSent(c.line);
    }
}

TEST_F(WhiteboardControllerTest, BackAfterAnUnsentShapeRestoresTheSentBoard) {
    ui.RectangleButton->click();
    Drag({10, 10}, {60, 50});
    ui.BitBtn6->click();
    const QByteArray sentLine = Framed("3$$$1$$$10$$$10$$$60$$$50$$$0$$$0$$$1$$$0$$$16777215");
    ExpectSent(sentLine);
    const QImage sent = Picture();

    ui.EllipseButton->click();
    Drag({30, 30}, {120, 90});
    ASSERT_NE(Picture(), sent);
    ui.BitBtn7->click(); // Back
    EXPECT_EQ(Picture(), sent);
    ExpectSent({}); // Back tells the class nothing

    // The next Send carries what the board shows: the sent drawing alone.
    ui.BitBtn6->click();
    ExpectSent(sentLine);
    EXPECT_EQ(Picture(), sent);
}

} // namespace
