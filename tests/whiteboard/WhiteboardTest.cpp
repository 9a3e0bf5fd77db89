/*
 * Exercises the chat form's whiteboard through real mouse events, key clicks, buttons and actions,
 * then checks the records it keeps (PendingActions, then SentActions once sent), the board
 * picture, the status panels, the faked dialogs and, in WhiteboardLinkTest, the bytes a scripted
 * server receives. Board pictures are compared pixel for pixel against Replayed, which draws
 * records in order on a fresh white picture of the board's size. Drawing builds long varied record
 * lists and ReceivedRecords splits a sent line back into records the way a receiving board reads
 * them. FileSizeLimit makes file writes fail for the save tests and undoes that when it goes out
 * of scope.
 */
#include "FormFixture.h"
#include "common/WireColor.h"
#include "whiteboard/BoardImage.h"
#include "whiteboard/WhiteboardController.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <array>
#include <csignal>
#include <optional>

#include <sys/resource.h>

namespace {

class WhiteboardTest : public FormTest {
protected:
    // Real mouse events on the board, in board pixels.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        // The button joins held_ before the press is sent, so the event's buttons include it, as a
        // real press reports.
        held_ |= button;
        Send(QEvent::MouseButtonPress, at, button, modifiers);
    }
    void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, {}); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // The button leaves held_ before the release is sent, so the event's buttons are those
        // still down afterwards.
        held_ &= ~Qt::MouseButtons(button);
        Send(QEvent::MouseButtonRelease, at, button, {});
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        Press(from, button);
        Move((from + to) / 2);
        Move(to);
        Release(to, button);
    }

    // A reference to the live picture, so every call sees the board as it is now; comparisons copy
    // it.
    QImage& Board() { return form->Ui.Whiteboard->Image->Picture(); }

    // The board as a replay of the records on a fresh white picture shows it.
    QImage Replayed(const std::vector<TDrawAction>& records) {
        QImage image(Board().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        DrawingCanvas canvas;
        for (const TDrawAction& record : records)
            record.Draw(canvas, image);
        return image;
    }
    QImage WhiteBoard() { return Replayed({}); }

    std::vector<TDrawAction> All() {
        // Sent records first, then pending ones, the order in which the board draws them.
        std::vector<TDrawAction> all = form->Whiteboard->SentActions;
        all.insert(all.end(), form->Whiteboard->PendingActions.begin(),
                   form->Whiteboard->PendingActions.end());
        return all;
    }

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers) {
        // The local position is in board pixels and the global one is mapped from it; buttons come
        // from held_, which Press and Release keep up to date.
        QMouseEvent event(type, QPointF(at), form->Ui.Whiteboard->Image->mapToGlobal(QPointF(at)),
                          button, held_, modifiers);
        QCoreApplication::sendEvent(form->Ui.Whiteboard->Image, &event);
    }
    Qt::MouseButtons held_;
};

bool SameShape(const TDrawAction& a, const TDrawAction& b) {
    // Compares the encoded fields, which hold kind, points, styles and colours, so two records
    // count as the same shape even if they are separate objects.
    return a.EncodeFields() == b.EncodeFields();
}

TEST_F(WhiteboardTest, EveryButtonDrawsARubberBandAndFixesTheShapeOnRelease) {
    // Each of the three buttons must draw, starting from a cleared board with the rectangle tool.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        form->Ui.Whiteboard->Action_ClearDrawing->trigger();
        form->Ui.Whiteboard->RectangleButton->click();
        Press({40, 30}, button);
        EXPECT_EQ(form->StatusText(2), "Origin: (40, 30)");
        Move({90, 70});
        EXPECT_EQ(form->StatusText(3), "Current: (90, 70)");
        // Compared with an empty replay: after the move only the rubber band can have changed the
        // board.
        EXPECT_NE(Board(), WhiteBoard()); // the rubber band shows
        Move({120, 100});
        // A record is only added on release, however many moves came before it.
        EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
        Release({120, 100}, button);

        ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
        // Fields are kind, X1, Y1, X2, Y2, pen style, pen colour, pen width, brush style, brush
        // colour: a rectangle (kind 1) from the press at (40, 30) to the release at (120, 100),
        // pen style 0, pen colour 0, width 1, brush style 0, brush colour 16777215, which is
        // 0xFFFFFF.
        EXPECT_EQ(form->Whiteboard->PendingActions[0].EncodeFields(),
                  "1$$$40$$$30$$$120$$$100$$$0$$$0$$$1$$$0$$$16777215");
        // No trace of the earlier rubber bands: the board is the replayed record.
        EXPECT_EQ(Board(), Replayed(form->Whiteboard->PendingActions));
        EXPECT_FALSE(form->Whiteboard->IsDrawing);
    }
}

TEST_F(WhiteboardTest, AReleaseAwayFromTheLastMoveLeavesNoRubberBand) {
    form->Ui.Whiteboard->EllipseButton->click();
    Press({20, 20});
    Move({100, 60});
    // The release point, not the last move, becomes the shape's second corner, and the outline
    // drawn for (100, 60) must be gone.
    Release({60, 140}); // the pointer moved on without a reported move
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
    EXPECT_EQ(form->Whiteboard->PendingActions[0].X2, 60);
    EXPECT_EQ(form->Whiteboard->PendingActions[0].Y2, 140);
    EXPECT_EQ(Board(), Replayed(form->Whiteboard->PendingActions));

    // Back at the press point: a shape of zero size is recorded and the board is as before.
    form->Ui.Whiteboard->LineButton->click();
    const QImage before = Board();
    Press({30, 30});
    Move({80, 90});
    Release({30, 30});
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 2u);
    EXPECT_EQ(form->Whiteboard->PendingActions[1].EncodeFields(),
              "0$$$30$$$30$$$30$$$30$$$0$$$0$$$1$$$0$$$16777215");
    // A line of zero length from (30, 30) to (30, 30) is recorded but leaves every pixel as it
    // was.
    EXPECT_EQ(Board(), before);
}

TEST_F(WhiteboardTest, MovesAndReleasesWithoutAPressDrawNothing) {
    // Status panel 2 holds the origin of a drag; moves without a press must not overwrite it.
    form->SetStatusText(2, "Last msg by: Tom Reed");
    Move({10, 12});
    Move({-3, 300});
    Release({50, 50});
    EXPECT_EQ(form->StatusText(2), "Last msg by: Tom Reed");
    // Panel 3 follows the pointer even without a press and even off the board, here at a negative
    // x.
    EXPECT_EQ(form->StatusText(3), "Current: (-3, 300)");
    EXPECT_EQ(Board(), WhiteBoard());
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());

    // A second button during a drag starts it again, leaving no outline of the first one.
    Press({10, 10});
    Move({100, 100});
    // The right press while the left is held restarts the drag at (50, 20), which becomes X1 of
    // the one recorded shape.
    Press({50, 20}, Qt::RightButton);
    Move({70, 90});
    Release({70, 90}, Qt::RightButton);
    Release({70, 90});
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
    EXPECT_EQ(form->Whiteboard->PendingActions[0].X1, 50);
    EXPECT_EQ(Board(), Replayed(form->Whiteboard->PendingActions));
}

TEST_F(WhiteboardTest, TheTextGoesWhereTheMouseIsReleased) {
    form->Ui.Whiteboard->SpeedButton6->click();
    // The fake dialog pops answers from inputAnswers in order, one per input box shown.
    dialogs->inputAnswers = {QStringLiteral("Hi there")};
    Press({5, 5});
    Move({60, 80});
    // After SpeedButton6 no outline is drawn while moving; the text waits for the release.
    EXPECT_EQ(Board(), WhiteBoard()); // no rubber band for text
    Release({60, 80});

    ASSERT_EQ(dialogs->inputBoxes.size(), 1u);
    // Caption, prompt and the text the box starts with, here empty.
    EXPECT_EQ(dialogs->inputBoxes[0],
              QStringList({"Input Box:", "please input the text on the graph", ""}));
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
    // A text record has only four fields: kind 4, the release point and the text itself.
    EXPECT_EQ(form->Whiteboard->PendingActions[0].EncodeFields(), "4$$$60$$$80$$$Hi there");
    EXPECT_EQ(Board(), Replayed(form->Whiteboard->PendingActions));
    // Every painted pixel lies right of and below the release point.
    QRect painted;
    // Collects the bounding box of every pixel that is not white.
    for (int y = 0; y < Board().height(); ++y)
        for (int x = 0; x < Board().width(); ++x)
            if (Board().pixel(x, y) != qRgb(255, 255, 255))
                painted |= QRect(x, y, 1, 1);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_GE(painted.left(), 60);
    EXPECT_GE(painted.top(), 80);
    // The text starts at the release point and its top stays within 20 pixels below it.
    EXPECT_LT(painted.top(), 80 + 20);
}

// Text the classroom's character set cannot carry is named in a box and comes back in the input
// box, to be mended rather than typed again; a cancel there leaves the board as it was.
TEST_F(WhiteboardTest, RefusedTextComesBackInTheInputBoxToMend) {
    form->Ui.Whiteboard->SpeedButton6->click();
    // Letters from outside the characters the class can carry; the next answer still keeps one
    // such letter.
    const QString refused = QStringLiteral("\u0141\u00f3d\u017a today");
    dialogs->inputAnswers = {refused, QStringLiteral("\u0141odz today"),
                             QStringLiteral("Lodz today")};
    Press({20, 30});
    Release({20, 30});
    ASSERT_EQ(dialogs->inputBoxes.size(), 3u);
    // The first box starts empty, each later one starts with the answer that was refused before.
    EXPECT_EQ(dialogs->inputBoxes[0][2], QString());
    EXPECT_EQ(dialogs->inputBoxes[1][2], refused);
    EXPECT_EQ(dialogs->inputBoxes[2][2], QStringLiteral("\u0141odz today"));
    // One message box for each of the two refused answers.
    EXPECT_EQ(dialogs->boxes.size(), 2u);
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
    EXPECT_EQ(form->Whiteboard->PendingActions[0].EncodeFields(), "4$$$20$$$30$$$Lodz today");

    // A refused answer, then a cancel in the box that brings it back.
    dialogs->inputAnswers = {refused, std::nullopt};
    Press({50, 60});
    Release({50, 60});
    // Two more input boxes but no new record: the cancel ends the text without drawing.
    EXPECT_EQ(dialogs->inputBoxes.size(), 5u);
    EXPECT_EQ(form->Whiteboard->PendingActions.size(), 1u);
}

TEST_F(WhiteboardTest, ACancelledOrEmptyTextChangesNothing) {
    form->Ui.Whiteboard->SpeedButton6->click();
    // One cancel, then an empty answer; each drag below uses one of them.
    dialogs->inputAnswers = {std::nullopt, QString()};
    for (int i = 0; i < 2; ++i) {
        Press({30, 30});
        Release({40, 40});
    }
    // Each release asks once, with no refusal boxes in between.
    EXPECT_EQ(dialogs->inputBoxes.size(), 2u);
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    EXPECT_EQ(Board(), WhiteBoard());
    EXPECT_FALSE(form->Whiteboard->IsDrawing);
}

TEST_F(WhiteboardTest, TheToolPanelSetsWhatTheNextShapeRecords) {
    // Member pointers let one table name which panel buttons to click for each step.
    struct Step {
        QToolButton* WhiteboardPanel::*tool;
        QToolButton* WhiteboardPanel::*pen;
        QToolButton* WhiteboardPanel::*brush;
        int width;
        QByteArray fields;
    };
    // Read from the expected fields: the dot pen records as pen style 2, the clear brush as brush
    // style 1, the diagonal cross as 7 and the solid brush as 0; the width typed into PenSize is
    // recorded as it stands, even 0 and 100.
    const Step steps[] = {
        {&WhiteboardPanel::RoundRectButton, &WhiteboardPanel::DotPen, &WhiteboardPanel::ClearBrush,
         5, "3$$$10$$$10$$$50$$$30$$$2$$$0$$$5$$$1$$$16777215"},
        {&WhiteboardPanel::EllipseButton, &WhiteboardPanel::SolidPen,
         &WhiteboardPanel::DiagCrossBrush, 0, "2$$$10$$$10$$$50$$$30$$$0$$$0$$$0$$$7$$$16777215"},
        {&WhiteboardPanel::LineButton, &WhiteboardPanel::DotPen, &WhiteboardPanel::SolidBrush, 100,
         "0$$$10$$$10$$$50$$$30$$$2$$$0$$$100$$$0$$$16777215"},
    };
    for (const Step& step : steps) {
        (form->Ui.Whiteboard->*step.tool)->click();
        (form->Ui.Whiteboard->*step.pen)->click();
        (form->Ui.Whiteboard->*step.brush)->click();
        // Set as text, as if typed into the edit rather than chosen on the spin box.
        form->Ui.Whiteboard->PenSize->setText(QString::number(step.width)); // typed into the edit
        Drag({10, 10}, {50, 30});
        EXPECT_EQ(form->Whiteboard->PendingActions.back().EncodeFields(), step.fields);
    }
    // All three shapes stay pending and the board matches their replay.
    EXPECT_EQ(Board(), Replayed(form->Whiteboard->PendingActions));
}

TEST_F(WhiteboardTest, ANewBoardKeepsTheStylesThePanelShows) {
    form->Ui.Whiteboard->DotPen->click();
    form->Ui.Whiteboard->DiagCrossBrush->click();
    // PenWidth is the spin box; the width 5 must reach the canvas of the fresh board.
    form->Ui.Whiteboard->PenWidth->setValue(5);
    // Back with nothing sent and Clear both start a white board drawing as the panel says.
    for (QAction* action :
         {form->Ui.Whiteboard->Action_Drawingback, form->Ui.Whiteboard->Action_ClearDrawing}) {
        // Back here has nothing sent to go back to, so it behaves like Clear.
        SCOPED_TRACE(action->objectName().toStdString());
        Drag({10, 10}, {40, 40});
        action->trigger();
        EXPECT_EQ(Board(), WhiteBoard());
        EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Style, psDot);
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Width, 5);
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Brush.Style, bsDiagCross);
        // The colours are still the panel's defaults: pen 0 and brush 0xFFFFFF, which shows as
        // white.
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Color, 0);
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Brush.Color, 0xFFFFFF);
    }
}

TEST_F(WhiteboardTest, AFreshBoardTakesTheWidthItsPanelNowGives) {
    // Lays out the chat page so the board's widget gets its size from the splitter.
    LayOutPage(form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Whiteboard->Image->size(), QSize(264, 265));
    form->Splitter_minor->setSizes({300, 500});
    LayOutPage(form->ts_ChatingRoom);
    const QSize widened = form->Ui.Whiteboard->Image->size();
    EXPECT_GT(widened.width(), 264);
    EXPECT_EQ(widened.height(), 265);
    // Resizing the widget does not resize the picture; only a fresh board takes the new size.
    EXPECT_EQ(Board().size(), QSize(264, 265)); // the old picture stays until a fresh board
    form->Ui.Whiteboard->Action_ClearDrawing->trigger();
    EXPECT_EQ(Board().size(), widened);
    EXPECT_EQ(Board(), WhiteBoard());
}

class WhiteboardLinkTest : public WhiteboardTest {
protected:
    void SetUp() override {
        WhiteboardTest::SetUp();
        // Every test of this fixture starts with the form connected to the scripted server.
        ConnectCommServer(server);
    }

    // Sends and returns the line the server got.
    QByteArray SendDrawing() {
        // Only bytes that arrive after the click count as this send's line.
        const qsizetype before = server.Received().size();
        form->Ui.Whiteboard->BitBtn6->click();
        // Waits until new bytes have come and they end with CR LF, the end of a line.
        EXPECT_TRUE(server.WaitFor([before](const QByteArray& bytes) {
            return bytes.size() > before && bytes.endsWith("\r\n");
        }));
        return server.Received().mid(before);
    }

    ScriptedServer server;
};

TEST_F(WhiteboardLinkTest, EverySendCarriesTheWholeDrawingSinceClear) {
    Drag({10, 20}, {30, 40});
    form->Ui.Whiteboard->SpeedButton6->click();
    dialogs->inputAnswers = {QStringLiteral("Hi"), QStringLiteral("a$$$b")};
    Drag({1, 1}, {5, 6});
    const QByteArray first =
        Framed("3$$$0$$$10$$$20$$$30$$$40$$$0$$$0$$$1$$$0$$$16777215$$$4$$$5$$$6$$$Hi");
    EXPECT_EQ(SendDrawing(), first);
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    // The second send repeats the whole drawing since Clear, not just what was added since the
    // last send.
    EXPECT_EQ(SendDrawing(), first); // nothing new: the same message again

    Drag({7, 8}, {9, 10}); // the text box's "$$$" goes out as it is
    form->Ui.Whiteboard->LineButton->click();
    Drag({50, 60}, {70, 80});
    // "a$$$b" goes into the line unchanged, so its $$$ looks like a field separator to a reader.
    EXPECT_EQ(SendDrawing(),
              Framed("3$$$0$$$10$$$20$$$30$$$40$$$0$$$0$$$1$$$0$$$16777215$$$4$$$5$$$6$$$Hi"
                     "$$$4$$$9$$$10$$$a$$$b$$$0$$$50$$$60$$$70$$$80$$$0$$$0$$$1$$$0$$$16777215"));

    form->Ui.Whiteboard->BitBtn5->click(); // Clear
    // Clear empties the sent records too, so the next send carries only the code 3.
    EXPECT_TRUE(form->Whiteboard->SentActions.empty());
    EXPECT_EQ(Board(), WhiteBoard());
    EXPECT_EQ(SendDrawing(), Framed("3"));
}

TEST_F(WhiteboardLinkTest, BackShowsExactlyWhatTheNextSendCarries) {
    form->Ui.Whiteboard->RectangleButton->click();
    form->Ui.Whiteboard->DotPen->click();
    form->Ui.Whiteboard->PenWidth->setValue(5);
    Drag({10, 10}, {60, 50});
    SendDrawing();
    form->Ui.Whiteboard->SolidPen->click();
    form->Ui.Whiteboard->PenWidth->setValue(2);
    form->Ui.Whiteboard->ClearBrush->click();
    form->Ui.Whiteboard->EllipseButton->click();
    Drag({30, 30}, {120, 90}); // pending only
    // A replay of the sent rectangle alone: what Back must show.
    const QImage sentOnly = Replayed(form->Whiteboard->SentActions);
    EXPECT_NE(Board(), sentOnly);

    form->Ui.Whiteboard->BitBtn7->click(); // Back
    EXPECT_EQ(Board(), sentOnly);
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    // The panel's choice is back on the canvas although the replay used the sent styles.
    EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Style, psSolid);
    EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Width, 2);
    EXPECT_EQ(form->Whiteboard->BoardCanvas.Brush.Style, bsClear);
    // The ellipse that Back removed is not sent; pen style 2 and width 5 are the dot pen chosen
    // before the first send.
    EXPECT_EQ(SendDrawing(), Framed("3$$$1$$$10$$$10$$$60$$$50$$$2$$$0$$$5$$$0$$$16777215"));
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(WhiteboardLinkTest, UndoTakesBackOnlyWhatWasNotSent) {
    form->Ui.Whiteboard->RectangleButton->click();
    Drag({10, 10}, {60, 50});
    SendDrawing();
    // Bytes received so far; checked at the end to prove no undo wrote to the link.
    const qsizetype sent = server.Received().size();
    Drag({20, 20}, {80, 70});
    Drag({30, 5}, {90, 40});
    // The sent rectangle and the two pending ones, kept to compare against after the undos.
    const std::vector<TDrawAction> firstTwo = All();

    // Shortcuts need an active window; showing it runs the login, which is cancelled here.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    // Showing the form opens the login dialog, which onDialog rejects.
    form->show();
    form->PageControl_Main->setCurrentWidget(form->ts_ChatingRoom);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Ui.Whiteboard->Image->setFocus();
    // Three undos against two pending shapes: the third finds only the sent rectangle and must
    // leave it.
    for (int presses = 0; presses < 3; ++presses)
        QTest::keyClick(form->Ui.Whiteboard->Image, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    ASSERT_EQ(form->Whiteboard->SentActions.size(), 1u);
    // The survivor is the sent rectangle, so undo never reaches into sent records.
    EXPECT_TRUE(SameShape(form->Whiteboard->SentActions[0], firstTwo[0]));
    EXPECT_EQ(Board(), Replayed(form->Whiteboard->SentActions));

    Drag({20, 20}, {80, 70});
    Drag({30, 5}, {90, 40});
    // One undo now removes only the last of the two new shapes.
    QTest::keyClick(form->Ui.Whiteboard->Image, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(form->Whiteboard->PendingActions.size(), 1u);
    EXPECT_EQ(Board(), Replayed(All()));
    // No undo sent anything.
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, sent);
    // The text boxes keep Ctrl+Z for themselves.
    form->Ui.Chat->Memo_SendMsg->setFocus();
    // With the chat memo focused, Ctrl+Z goes to the memo and the board keeps its one pending
    // record.
    QTest::keyClick(form->Ui.Chat->Memo_SendMsg, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Whiteboard->PendingActions.size(), 1u);
}

// Small shapes of every kind in several styles and colours, a text now and then, spread over
// the board so that most of each stays in sight; `seed` makes another drawing.
std::vector<TDrawAction> Drawing(int count, int seed) {
    std::vector<TDrawAction> records;
    for (int i = 0; i < count; ++i) {
        // Worked for i = 0, seed = 1: k = 104729, so p1 = (123 - 5, 386 % 269 - 5) = (118, 112),
        // and p2 = p1 + (1 - 6, 8056 % 13 - 6) = (113, 115).
        const int k = i * 7919 + seed * 104729;
        // x runs from -5 to 265 and y from -5 to 263, a few pixels past each edge of a 264 by 265
        // board.
        const QPoint p1(k % 271 - 5, k / 271 % 269 - 5);
        const QPoint p2 = p1 + QPoint(k % 13 - 6, k / 13 % 13 - 6);
        // One record in nine, at i = 4, 13, 22 and so on, is a text.
        if (i % 9 == 4) {
            records.push_back(TextAction(p1, "T" + QByteArray::number(i)));
            continue;
        }
        DrawingCanvas canvas;
        // The dot pen when i is a multiple of three, width 1 to 4, colour from k's low 24 bits;
        // for i = 0 that is the dot pen with width 1.
        canvas.Pen = {i % 3 ? psSolid : psDot, 1 + i % 4, k & 0xFFFFFF, pmCopy};
        // Brush style cycles with k % 3 and its colour comes from k shifted by three; for k =
        // 104729, k % 3 is 2, the diagonal cross.
        canvas.Brush = {std::array{bsSolid, bsClear, bsDiagCross}[k % 3], (k >> 3) & 0xFFFFFF};
        // Kind k % 4 covers kinds 0 to 3; for k = 104729 it is 1.
        records.push_back(ShapeAction(TDrawKind(k % 4), p1, p2, canvas));
    }
    return records;
}

// Long drawings are repainted from copies of the board taken along the way. After Back and
// Undo the board is still, byte for byte, a fresh board of the panel's styles with every record
// replayed on it, also when the panel changed since the copies were taken, and after a Clear.
TEST_F(WhiteboardLinkTest, BackAndUndoOnLongDrawingsShowAFullReplay) {
    // Like Replayed, but the canvas starts with the pen and brush styles the panel shows, which
    // the texts drawn before any shape keep.
    const auto fullReplay = [&](const std::vector<TDrawAction>& records, TPenStyle pen, int width,
                                TBrushStyle brush) {
        QImage board(Board().size(), QImage::Format_RGB32);
        board.fill(Qt::white);
        DrawingCanvas canvas;
        canvas.Pen.Style = pen;
        canvas.Pen.Width = width;
        canvas.Brush.Style = brush;
        for (const TDrawAction& record : records)
            record.Draw(canvas, board);
        return board;
    };
    const auto texts = [](int count) {
        std::vector<TDrawAction> records;
        for (int i = 0; i < count; ++i)
            records.push_back(TextAction({i % 200, i % 240}, "Note"));
        return records;
    };
    // Texts first: they are drawn on the panel's brush until the first shape sets its own.
    form->Whiteboard->PendingActions = texts(300);
    std::vector<TDrawAction> more = Drawing(500, 1);
    form->Whiteboard->PendingActions.insert(form->Whiteboard->PendingActions.end(), more.begin(),
                                            more.end());
    SendDrawing();
    const std::vector<TDrawAction> firstSend = form->Whiteboard->SentActions;

    // The panel changes after the copies of the first send were taken, so a replay from those
    // copies must still use the new styles.
    form->Ui.Whiteboard->DotPen->click();
    form->Ui.Whiteboard->ClearBrush->click();
    form->Ui.Whiteboard->PenWidth->setValue(3);
    form->Whiteboard->PendingActions = Drawing(600, 2);
    // Undo removes the last of the pending records, so the board must equal a replay of what All
    // now returns.
    form->Ui.Whiteboard->Action_UndoDrawing->trigger();
    EXPECT_EQ(Board(), fullReplay(All(), psDot, 3, bsClear));
    form->Ui.Whiteboard->Action_Drawingback->trigger();
    // Back drops all pending records and shows the first send again, drawn with the panel's
    // current styles.
    EXPECT_EQ(Board(), fullReplay(firstSend, psDot, 3, bsClear));

    form->Whiteboard->PendingActions = Drawing(700, 3);
    SendDrawing();
    form->Ui.Whiteboard->SolidPen->click();
    form->Ui.Whiteboard->SolidBrush->click();
    form->Ui.Whiteboard->Action_Drawingback->trigger();
    // The second send's records with the solid pen and brush picked after it.
    EXPECT_EQ(Board(), fullReplay(form->Whiteboard->SentActions, psSolid, 3, bsSolid));

    // After Clear the same first records again, then others.
    form->Ui.Whiteboard->BitBtn5->click();
    // Same first 400 records as before Clear (the 300 texts and 100 shapes), then 300 others, so
    // copies taken before the Clear must not be reused.
    form->Whiteboard->PendingActions = firstSend;
    form->Whiteboard->PendingActions.resize(400);
    more = Drawing(300, 4);
    form->Whiteboard->PendingActions.insert(form->Whiteboard->PendingActions.end(), more.begin(),
                                            more.end());
    SendDrawing();
    form->Ui.Whiteboard->Action_Drawingback->trigger();
    EXPECT_EQ(Board(), fullReplay(form->Whiteboard->SentActions, psSolid, 3, bsSolid));
}

// The records of a drawing message as the class reads them: the fields after the code, ten
// numbers for a shape, four fields for a text.
std::vector<TDrawAction> ReceivedRecords(QByteArray line) {
    // Removes the two bytes of the line end before splitting.
    line.chop(2); // CR LF
    // Splitting on single '$' leaves two empty pieces between fields for each "$$$"; removing
    // every empty piece leaves the fields alone.
    QList<QByteArray> fields = line.split('$');
    fields.removeAll(QByteArray());
    std::vector<TDrawAction> records;
    // i points at a record's kind; index 0 and 1 are the marker and the message code.
    for (qsizetype i = 2; i < fields.size();) { // after the marker and the code
        TDrawAction r;
        r.Kind = fields[i].toInt();
        // A text takes kind, x, y and text, four fields in all.
        if (r.Kind == dkText) {
            r.X1 = fields[i + 1].toInt();
            r.Y1 = fields[i + 2].toInt();
            r.Text = fields[i + 3];
            i += 4;
            records.push_back(r);
            continue;
        }
        std::int32_t* const numbers[] = {&r.X1,       &r.Y1,         &r.X2,
                                         &r.Y2,       &r.PenStyle,   &r.PenColor,
                                         &r.PenWidth, &r.BrushStyle, &r.BrushColor};
        // The pre-increment reads the nine fields after the kind, leaving i on the last of them.
        for (std::int32_t* n : numbers)
            *n = fields[++i].toInt();
        // Moves past the last number to the next record's kind: ten fields per shape.
        ++i;
        records.push_back(r);
    }
    return records;
}

QAction* ColourAction(QMenu* menu, std::int32_t wire) {
    // Actions without data, such as a submenu entry, are skipped; the first with the wire value
    // wins.
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toInt() == wire)
            return action;
    // Null when no action carries that value; callers assert on it before use.
    return nullptr;
}

QColor SwatchColour(const QFrame* swatch) {
    // The swatch shows its colour as the Window colour of its palette.
    return swatch->palette().color(QPalette::Window);
}

TEST_F(WhiteboardLinkTest, ChosenColoursAreDrawnSentAndDrawnAgainByTheClass) {
    WhiteboardPanel& panel = *form->Ui.Whiteboard;
    // A wire colour holding red in its low byte, as the swatch check below shows.
    constexpr std::int32_t Red = 0x0000FF;
    const QColor custom(0x12, 0x34, 0x56);
    // The custom colour's bytes in reverse: 0x12, 0x34, 0x56 as red, green, blue become 0x563412
    // on the wire.
    const std::int32_t customWire = 0x563412;

    // The pen from the chat's colours; the fill as a custom colour. The swatches follow.
    panel.PenColor->click();
    EXPECT_TRUE(panel.PenColorMenu->isVisible());
    // Clicking opens the menu; it is hidden so the test can trigger an action directly.
    panel.PenColorMenu->hide();
    ASSERT_NE(ColourAction(panel.PenColorMenu, Red), nullptr);
    EXPECT_EQ(ColourAction(panel.PenColorMenu, Red)->text(), QStringLiteral("Red"));
    ColourAction(panel.PenColorMenu, Red)->trigger();
    EXPECT_EQ(SwatchColour(panel.Panel_LineColor), QColor(Qt::red));
    EXPECT_EQ(SwatchColour(panel.Panel_BrushColor), QColor(Qt::white));
    // The first colour dialog is cancelled, the second returns the custom colour.
    dialogs->colorAnswers = {std::nullopt, custom};
    panel.Action_CustomBrushColor->trigger(); // cancelled: nothing changes
    EXPECT_EQ(SwatchColour(panel.Panel_BrushColor), QColor(Qt::white));
    panel.Action_CustomBrushColor->trigger();
    EXPECT_EQ(SwatchColour(panel.Panel_BrushColor), custom);
    // Both dialogs open on white: the cancel left the brush colour unchanged.
    EXPECT_EQ(dialogs->colorDialogs, (std::vector<QColor>{Qt::white, Qt::white}));

    panel.RectangleButton->click();
    Drag({10, 10}, {60, 50});
    const QByteArray line = SendDrawing();
    // Pen colour Red in the sixth field and the custom brush colour in the last.
    EXPECT_EQ(line, Framed("3$$$1$$$10$$$10$$$60$$$50$$$0$$$" + QByteArray::number(Red) +
                           "$$$1$$$0$$$" + QByteArray::number(customWire)));
    // What a student's board draws from the message has the colours, as the teacher's has.
    const std::vector<TDrawAction> received = ReceivedRecords(line);
    ASSERT_EQ(received.size(), 1u);
    const QImage drawn = Replayed(received);
    // (10, 30) lies on the rectangle's left edge, drawn with the pen; (35, 30) lies inside, filled
    // with the brush.
    EXPECT_EQ(drawn.pixelColor(10, 30), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(35, 30), custom);
    // The board a student rebuilds from the line equals the teacher's board.
    EXPECT_EQ(drawn, Board());

    // A fresh board and Back go on with the colours the swatches show.
    for (QAction* action : {panel.Action_Drawingback, panel.Action_ClearDrawing}) {
        SCOPED_TRACE(action->objectName().toStdString());
        action->trigger();
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Color, Red);
        EXPECT_EQ(form->Whiteboard->BoardCanvas.Brush.Color, customWire);
    }
    // A system colour from its own menu.
    QMenu* system = nullptr;
    // The entry that opens a submenu is taken as the system colour menu; if several, the last one
    // is used.
    for (QAction* action : panel.PenColorMenu->actions())
        if (action->menu())
            system = action->menu();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(ColourAction(system, SystemColorToWire(13)), nullptr); // highlight
    ColourAction(system, SystemColorToWire(13))->trigger();
    EXPECT_EQ(form->Whiteboard->BoardCanvas.Pen.Color, SystemColorToWire(13));
    // A system colour shows on the swatch as the application's palette colour for it.
    EXPECT_EQ(SwatchColour(panel.Panel_LineColor),
              QApplication::palette().color(QPalette::Highlight));
}

TEST_F(WhiteboardLinkTest, ASendOnALostLinkReportsItAndKeepsTheRecordsAsSent) {
    Drag({10, 10}, {20, 20});
    // The server drops the client before the send, so writing to the link fails.
    server.CloseClient();
    ASSERT_TRUE(server.ClientClosed());
    form->Ui.Whiteboard->BitBtn6->click();
    // The failure is shown as a message box with this text.
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    // The record still moves from pending to sent, as if the send had worked.
    EXPECT_EQ(form->Whiteboard->SentActions.size(), 1u);
}

TEST_F(WhiteboardTest, TheBoardMenuSavesThePictureAsPng) {
    // Ctrl with the right button asks for the menu instead of drawing.
    Press({10, 10}, Qt::RightButton, Qt::ControlModifier);
    // The press with Ctrl and the right button asks for the menu, so this release finds no drag to
    // finish.
    Release({40, 40}, Qt::RightButton);
    EXPECT_TRUE(form->Whiteboard->PendingActions.empty());
    EXPECT_FALSE(form->Whiteboard->IsDrawing);

    // The menu comes with Ctrl or from the keyboard; a plain right click only draws.
    const struct {
        // Mouse or keyboard, the two ways a context menu request can come.
        QContextMenuEvent::Reason reason;
        Qt::KeyboardModifiers modifiers;
        bool menu;
    } requests[] = {
        {QContextMenuEvent::Mouse, Qt::NoModifier, false},
        {QContextMenuEvent::Mouse, Qt::ControlModifier, true},
        {QContextMenuEvent::Keyboard, Qt::NoModifier, true},
    };
    for (const auto& request : requests) {
        QContextMenuEvent event(request.reason, {5, 5},
                                form->Ui.Whiteboard->Image->mapToGlobal(QPoint(5, 5)),
                                request.modifiers);
        QCoreApplication::sendEvent(form->Ui.Whiteboard->Image, &event);
        // A plain right-button request must not open the menu, since that button draws.
        EXPECT_EQ(form->Ui.Whiteboard->BoardMenu->isVisible(), request.menu) << request.reason;
        form->Ui.Whiteboard->BoardMenu->hide();
    }
    EXPECT_TRUE(
        form->Ui.Whiteboard->BoardMenu->actions().contains(form->Ui.Whiteboard->Action_SaveBoard));
    EXPECT_EQ(form->Ui.Whiteboard->Action_SaveBoard->text(), "Save Board as PNG...");

    Drag({10, 10}, {100, 80});
    const QString file = folder.filePath("board.png");
    dialogs->saveFileNames = {file, QString()};
    form->Ui.Whiteboard->Action_SaveBoard->trigger();
    // The fake dialog records the filter it was given, in this text form.
    EXPECT_EQ(dialogs->saveDialogs.at(0), "PNG image(*.png)|*.png|png");
    QImage saved(file, "PNG");
    // The saved file is read back and brought to the board's format before comparing.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Board());

    QFile::remove(file);
    // The second file name is empty, which acts as a cancel: no file and no message box.
    form->Ui.Whiteboard->Action_SaveBoard->trigger(); // cancelled
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialogs->boxes.empty());
}

// Files may grow to `bytes` only while it lives, as on a disk that is nearly full; the signal
// that would end the program at the limit is ignored, so the write fails instead.
class FileSizeLimit {
public:
    // Keeps the old limit so the destructor can put it back.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test program.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit changes; the hard limit stays as it was.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first, then the old handler, the reverse of the constructor.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(WhiteboardTest, AFailedSaveKeepsTheEarlierFileAndSaysSo) {
    Drag({10, 10}, {100, 80});
    const QString file = folder.filePath("board.png");
    dialogs->saveFileNames = {file};
    form->Ui.Whiteboard->Action_SaveBoard->trigger();
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();
    // Over 200 bytes, so the 200-byte limit below stops any new save before it is complete.
    ASSERT_GT(earlierBytes.size(), 200);

    Drag({20, 90}, {180, 30});
    const QString nowhere = folder.filePath("no/such/folder/board.png");
    const struct {
        QString path;
        // A limit of 0 means no FileSizeLimit is made; that case fails because the folder does not
        // exist.
        rlim_t limit; // 0: none
    } failures[] = {{file, 200}, {nowhere, 0}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.path.toStdString());
        dialogs->boxes.clear();
        dialogs->saveFileNames = {failure.path};
        {
            // The limit lasts only for this save, ending with the block.
            std::optional<FileSizeLimit> full;
            if (failure.limit)
                full.emplace(failure.limit);
            form->Ui.Whiteboard->Action_SaveBoard->trigger();
        }
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        // The message names the path in quotes, then gives a reason that ends with a period.
        EXPECT_TRUE(
            dialogs->boxes[0].text.startsWith("Cannot create file \"" + failure.path + "\". "))
            << dialogs->boxes[0].text.toStdString();
        EXPECT_TRUE(dialogs->boxes[0].text.endsWith('.'));
    }
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The earlier file is untouched by the failed save over it.
    EXPECT_EQ(earlier.readAll(), earlierBytes);
    // Only board.png is left in the folder: neither failure leaves another file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"board.png"}));
}

} // namespace
