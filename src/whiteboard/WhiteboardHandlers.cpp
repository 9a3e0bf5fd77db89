// The whiteboard: drawing with the mouse, and sending, replaying and clearing the records.
// Drawing goes to the board's picture through BoardCanvas; the records are what the class gets.

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/SafeFile.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"

#include <QAction>
#include <QBuffer>
#include <QGroupBox>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <iterator>
#include <optional>

void TForm_Main::CreateBoardMenu() {
    Action_UndoDrawing = new QAction(QStringLiteral("Undo Last Shape"), this);
    Action_UndoDrawing->setObjectName(QStringLiteral("Action_UndoDrawing"));
    Action_UndoDrawing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Only while the whiteboard has the focus: the text boxes keep their own Ctrl+Z.
    Action_UndoDrawing->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    GroupBox10->addAction(Action_UndoDrawing);

    Action_SaveBoard = new QAction(QStringLiteral("Save Board as PNG..."), this);
    Action_SaveBoard->setObjectName(QStringLiteral("Action_SaveBoard"));

    BoardMenu = new QMenu(Image);
    BoardMenu->setObjectName(QStringLiteral("BoardMenu"));
    BoardMenu->addAction(Action_UndoDrawing);
    BoardMenu->addAction(Action_SaveBoard);
}

void TForm_Main::LineButtonClick() {
    CurrentTool = dkLine;
}

void TForm_Main::RectangleButtonClick() {
    CurrentTool = dkRectangle;
}

void TForm_Main::EllipseButtonClick() {
    CurrentTool = dkEllipse;
}

void TForm_Main::RoundRectButtonClick() {
    CurrentTool = dkRoundRect;
}

void TForm_Main::SpeedButton6Click() {
    CurrentTool = dkText;
}

void TForm_Main::SetPenStyle(QAbstractButton* sender) {
    if (sender == SolidPen)
        BoardCanvas.Pen.Style = psSolid;
    else if (sender == DotPen)
        BoardCanvas.Pen.Style = psDot;
}

void TForm_Main::SetBrushStyle(QAbstractButton* sender) {
    if (sender == SolidBrush)
        BoardCanvas.Brush.Style = bsSolid;
    else if (sender == ClearBrush)
        BoardCanvas.Brush.Style = bsClear;
    else if (sender == DiagCrossBrush)
        BoardCanvas.Brush.Style = bsDiagCross;
}

void TForm_Main::PenSizeChange() {
    BoardCanvas.Pen.Width = PenWidth->value();
}

void TForm_Main::DrawToolShape(QPoint p1, QPoint p2, TPenMode mode) {
    BoardCanvas.Pen.Mode = mode;
    DrawFigure(BoardCanvas, Image->Picture(), CurrentTool, p1, p2);
    Image->Changed();
}

void TForm_Main::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // A second button pressed during a drag starts the drag again; its rubber band goes first.
    if (IsDrawing)
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    IsDrawing = true;
    BoardCanvas.MoveTo(QPoint(x, y));
    StartPoint = CurrentPoint = QPoint(x, y);
    SetStatusText(EventPanel, QStringLiteral("Origin: (%1, %2)").arg(x).arg(y));
}

void TForm_Main::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (IsDrawing) {
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
        CurrentPoint = QPoint(x, y);
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    }
    SetStatusText(PointerPanel, QStringLiteral("Current: (%1, %2)").arg(x).arg(y));
}

void TForm_Main::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!IsDrawing)
        return;
    IsDrawing = false;
    // The last rubber band goes away even when the release comes where no move was reported,
    // so the board shows the drawing exactly as the records replay it.
    DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    const QPoint release(x, y);
    if (CurrentTool == dkText) {
        const std::optional<QString> answer = services_.dialogs->InputBox(
            QStringLiteral("Input Box:"), QStringLiteral("please input the text on the graph"), {});
        const QByteArray text = answer ? BoardTextToWire(*answer) : QByteArray();
        if (text.isEmpty())
            return;
        BoardCanvas.TextOut(Image->Picture(), release, WireToText(text));
        Image->Changed();
        PendingActions.push_back(TextAction(release, text));
        return;
    }
    DrawToolShape(StartPoint, release, pmCopy);
    PendingActions.push_back(ShapeAction(CurrentTool, StartPoint, release, BoardCanvas));
}

void TForm_Main::Action_SendDrawingExecute() {
    SentActions.insert(SentActions.end(), std::make_move_iterator(PendingActions.begin()),
                       std::make_move_iterator(PendingActions.end()));
    PendingActions.clear();
    SendToServer(DrawingMessageBody(SentActions));
    // Copies of the board are taken now, a few records at a time, so that even the first Back
    // of a long drawing repaints only its last records.
    BoardReplay.Prepare(FreshBoard(), SentActions);
}

void TForm_Main::SaveCanvasStyle() {
    SavedBrushStyle = BoardCanvas.Brush.Style;
    SavedPenStyle = BoardCanvas.Pen.Style;
    SavedPenWidth = BoardCanvas.Pen.Width;
}

void TForm_Main::RestoreCanvasStyle() {
    BoardCanvas.Brush.Style = SavedBrushStyle;
    BoardCanvas.Pen.Style = SavedPenStyle;
    BoardCanvas.Pen.Width = SavedPenWidth;
}

void TForm_Main::RepaintBoard() {
    SaveCanvasStyle();
    // A fresh board with the records drawn on it, as NewBoardBitmap and a replay would give.
    const TBoardState board = BoardReplay.Replay(FreshBoard(), SentActions, PendingActions);
    Image->SetPicture(board.Picture);
    BoardCanvas = board.Canvas;
    IsDrawing = false; // its rubber band was on the old picture
    RestoreCanvasStyle();
}

void TForm_Main::Action_DrawingbackExecute() {
    // What was drawn since the last Send goes too: the board then shows exactly what the next
    // Send carries.
    PendingActions.clear();
    RepaintBoard();
}

void TForm_Main::Action_ClearDrawingExecute() {
    NewBoardBitmap();
    PendingActions.clear();
    SentActions.clear();
}

void TForm_Main::Action_UndoDrawingExecute() {
    // Only what the class has not seen yet can be taken back.
    if (PendingActions.empty())
        return;
    PendingActions.pop_back();
    RepaintBoard();
}

void TForm_Main::Action_SaveBoardExecute() {
    const QString path =
        services_.dialogs->SaveFileName(QStringLiteral("PNG image(*.png)|*.png"), "png");
    if (path.isEmpty())
        return;
    // Made whole in memory first: the picture writer does not notice when the disk refuses its
    // bytes, and a save that fails half-way must leave an earlier file whole.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Image->Picture().save(&buffer, "PNG"))
        throw AppError(QStringLiteral("Cannot create file \"%1\". The board picture cannot be "
                                      "encoded as PNG.")
                           .arg(path));
    const QString error = WriteFileSafely(path, png);
    if (!error.isEmpty())
        throw AppError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, error));
}

void TForm_Main::ImageContextMenu(QPoint position) {
    // The menu would take the mouse away from a drag in progress and its release with it.
    if (IsDrawing)
        return;
    BoardMenu->popup(Image->mapToGlobal(position));
}
