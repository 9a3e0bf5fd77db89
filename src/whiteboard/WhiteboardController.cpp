// The whiteboard: drawing with the mouse, and sending, replaying and clearing the records.
// Drawing goes to the board's picture through BoardCanvas; the records are what the class gets.

#include "whiteboard/WhiteboardController.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/SafeFile.h"
#include "common/WireColor.h"
#include "session/ClassLink.h"
#include "whiteboard/BoardImage.h"
#include "widgets/FormPort.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <iterator>
#include <optional>
WhiteboardController::WhiteboardController(WhiteboardPanel& controls, ClassLink& session,
                                           FormPort& form)
    : ui(controls), session(session), form(form) {
    CreateBoardMenu();
    ConnectControls();
}

void WhiteboardController::ConnectControls() {
    const std::pair<QAction*, void (WhiteboardController::*)()> actions[] = {
        {ui.Action_SendDrawing, &WhiteboardController::Action_SendDrawingExecute},
        {ui.Action_Drawingback, &WhiteboardController::Action_DrawingbackExecute},
        {ui.Action_ClearDrawing, &WhiteboardController::Action_ClearDrawingExecute},
        {ui.Action_UndoDrawing, &WhiteboardController::Action_UndoDrawingExecute},
        {ui.Action_SaveBoard, &WhiteboardController::Action_SaveBoardExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectGuarded(form, action, &QAction::triggered, this, handler);
    const std::pair<QAbstractButton*, void (WhiteboardController::*)()> tools[] = {
        {ui.LineButton, &WhiteboardController::LineButtonClick},
        {ui.RectangleButton, &WhiteboardController::RectangleButtonClick},
        {ui.EllipseButton, &WhiteboardController::EllipseButtonClick},
        {ui.RoundRectButton, &WhiteboardController::RoundRectButtonClick},
        {ui.SpeedButton6, &WhiteboardController::SpeedButton6Click},
    };
    for (const auto& [button, handler] : tools)
        ConnectGuarded(form, button, &QAbstractButton::clicked, this, handler);
    connect(ui.PenStyleGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* sender) {
        form.Guarded([this, sender] { SetPenStyle(sender); });
    });
    connect(ui.BrushStyleGroup, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* sender) {
                form.Guarded([this, sender] { SetBrushStyle(sender); });
            });
    ConnectGuarded(form, ui.PenWidth, &QSpinBox::valueChanged, this,
                   &WhiteboardController::PenSizeChange);
    ConnectGuarded(form, ui.PenColor, &QAbstractButton::clicked, this,
                   &WhiteboardController::PenColorClick);
    ConnectGuarded(form, ui.BrushColor, &QAbstractButton::clicked, this,
                   &WhiteboardController::BrushColorClick);
    ConnectColourMenu(ui.PenColorMenu, &WhiteboardController::SetPenColor);
    ConnectColourMenu(ui.BrushColorMenu, &WhiteboardController::SetBrushColor);
    connect(ui.Action_CustomPenColor, &QAction::triggered, this, [this] {
        form.Guarded([this] {
            ChooseCustomColour(&WhiteboardController::SetPenColor, ChosenPenColor,
                               tr("Pen colour"));
        });
    });
    connect(ui.Action_CustomBrushColor, &QAction::triggered, this, [this] {
        form.Guarded([this] {
            ChooseCustomColour(&WhiteboardController::SetBrushColor, ChosenBrushColor,
                               tr("Fill colour"));
        });
    });
    connect(ui.Image, &BoardImage::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
                form.Guarded([&] { ImageMouseDown(button, shift, at.x(), at.y()); });
            });
    connect(ui.Image, &BoardImage::MouseMove, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
        form.Guarded([&] { ImageMouseMove(shift, at.x(), at.y()); });
    });
    connect(ui.Image, &BoardImage::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
                form.Guarded([&] { ImageMouseUp(button, shift, at.x(), at.y()); });
            });
    connect(ui.Image, &BoardImage::MenuRequested, this,
            [this](QPoint at) { form.Guarded([&] { ImageContextMenu(at); }); });
}

void WhiteboardController::CreateBoardMenu() {
    ui.Action_UndoDrawing = new QAction(tr("Undo Last Shape"), this);
    ui.Action_UndoDrawing->setObjectName(QStringLiteral("Action_UndoDrawing"));
    ui.Action_UndoDrawing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Only while the whiteboard has the focus: the text boxes keep their own Ctrl+Z.
    ui.Action_UndoDrawing->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui.addAction(ui.Action_UndoDrawing);

    ui.Action_SaveBoard = new QAction(tr("Save Board as PNG..."), this);
    ui.Action_SaveBoard->setObjectName(QStringLiteral("Action_SaveBoard"));

    ui.BoardMenu = new QMenu(ui.Image);
    ui.BoardMenu->setObjectName(QStringLiteral("BoardMenu"));
    ui.BoardMenu->addAction(ui.Action_UndoDrawing);
    ui.BoardMenu->addAction(ui.Action_SaveBoard);
}

void WhiteboardController::LineButtonClick() {
    CurrentTool = dkLine;
}

void WhiteboardController::RectangleButtonClick() {
    CurrentTool = dkRectangle;
}

void WhiteboardController::EllipseButtonClick() {
    CurrentTool = dkEllipse;
}

void WhiteboardController::RoundRectButtonClick() {
    CurrentTool = dkRoundRect;
}

void WhiteboardController::SpeedButton6Click() {
    CurrentTool = dkText;
}

void WhiteboardController::SetPenStyle(QAbstractButton* sender) {
    if (sender == ui.SolidPen)
        BoardCanvas.Pen.Style = psSolid;
    else if (sender == ui.DotPen)
        BoardCanvas.Pen.Style = psDot;
}

void WhiteboardController::SetBrushStyle(QAbstractButton* sender) {
    if (sender == ui.SolidBrush)
        BoardCanvas.Brush.Style = bsSolid;
    else if (sender == ui.ClearBrush)
        BoardCanvas.Brush.Style = bsClear;
    else if (sender == ui.DiagCrossBrush)
        BoardCanvas.Brush.Style = bsDiagCross;
}

void WhiteboardController::PenSizeChange() {
    BoardCanvas.Pen.Width = ui.PenWidth->value();
}

void WhiteboardController::PenColorClick() {
    ui.PenColorMenu->popup(ui.PenColor->mapToGlobal(QPoint(0, ui.PenColor->height())));
}

void WhiteboardController::BrushColorClick() {
    ui.BrushColorMenu->popup(ui.BrushColor->mapToGlobal(QPoint(0, ui.BrushColor->height())));
}

void WhiteboardController::ConnectColourMenu(QMenu* menu, ColourSetter set) {
    for (QAction* action : menu->actions()) {
        if (action->menu())
            ConnectColourMenu(action->menu(), set);
        else if (action->data().isValid())
            connect(action, &QAction::triggered, this, [this, action, set] {
                form.Guarded([&] { (this->*set)(action->data().toInt()); });
            });
    }
}

void WhiteboardController::ChooseCustomColour(ColourSetter set, std::int32_t current,
                                              const QString& caption) {
    const std::optional<QColor> colour =
        form.services().dialogs->ChooseColor(caption, WireToColor(current));
    if (colour && colour->isValid())
        (this->*set)(ColorToWire(*colour));
}

void WhiteboardController::SetPenColor(std::int32_t wire) {
    ChosenPenColor = BoardCanvas.Pen.Color = wire;
    WhiteboardPanel::ShowSwatchColour(ui.Panel_LineColor, wire);
}

void WhiteboardController::SetBrushColor(std::int32_t wire) {
    ChosenBrushColor = BoardCanvas.Brush.Color = wire;
    WhiteboardPanel::ShowSwatchColour(ui.Panel_BrushColor, wire);
}

void WhiteboardController::DrawToolShape(QPoint p1, QPoint p2, PenMode mode) {
    BoardCanvas.Pen.Mode = mode;
    DrawFigure(BoardCanvas, ui.Image->Picture(), CurrentTool, p1, p2);
    ui.Image->Changed();
}

void WhiteboardController::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // A second button pressed during a drag starts the drag again; its rubber band goes first.
    if (IsDrawing)
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    IsDrawing = true;
    BoardCanvas.MoveTo(QPoint(x, y));
    StartPoint = CurrentPoint = QPoint(x, y);
    form.SetStatusText(EventPanel, tr("Origin: (%1, %2)").arg(x).arg(y));
}

void WhiteboardController::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (IsDrawing) {
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
        CurrentPoint = QPoint(x, y);
        DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    }
    form.SetStatusText(PointerPanel, tr("Current: (%1, %2)").arg(x).arg(y));
}

void WhiteboardController::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!IsDrawing)
        return;
    IsDrawing = false;
    // The last rubber band goes away even when the release comes where no move was reported,
    // so the board shows the drawing exactly as the records replay it.
    DrawToolShape(StartPoint, CurrentPoint, pmNotXor);
    const QPoint release(x, y);
    if (CurrentTool == dkText) {
        // Text the class could not read is not put on the board: it comes back in the input
        // box, for the teacher to mend rather than type again.
        std::optional<QString> answer;
        do
            answer = form.services().dialogs->InputBox(tr("Input Box:"),
                                                       tr("please input the text on the graph"),
                                                       answer.value_or(QString()));
        while (answer && RefuseUnsendable(form, {*answer}));
        const QByteArray text = answer ? BoardTextToWire(*answer) : QByteArray();
        if (text.isEmpty())
            return;
        BoardCanvas.TextOut(ui.Image->Picture(), release, WireToText(text));
        ui.Image->Changed();
        PendingActions.push_back(TextAction(release, text));
        return;
    }
    DrawToolShape(StartPoint, release, pmCopy);
    PendingActions.push_back(ShapeAction(CurrentTool, StartPoint, release, BoardCanvas));
}

void WhiteboardController::Action_SendDrawingExecute() {
    SentActions.insert(SentActions.end(), std::make_move_iterator(PendingActions.begin()),
                       std::make_move_iterator(PendingActions.end()));
    PendingActions.clear();
    const QByteArray body = DrawingMessageBody(SentActions);
    session.SendToServer(body);
    // Copies of the board are taken now, a few records at a time, so that even the first Back
    // of a long drawing repaints only its last records.
    BoardReplay.Prepare(FreshBoard(), SentActions);
    emit BoardSent(ui.Image->Picture(), WireToText(body));
}

void WhiteboardController::SaveCanvasStyle() {
    SavedBrushStyle = BoardCanvas.Brush.Style;
    SavedPenStyle = BoardCanvas.Pen.Style;
    SavedPenWidth = BoardCanvas.Pen.Width;
}

void WhiteboardController::RestoreCanvasStyle() {
    BoardCanvas.Brush.Style = SavedBrushStyle;
    BoardCanvas.Pen.Style = SavedPenStyle;
    BoardCanvas.Pen.Width = SavedPenWidth;
    BoardCanvas.Pen.Color = ChosenPenColor;
    BoardCanvas.Brush.Color = ChosenBrushColor;
}

void WhiteboardController::RepaintBoard() {
    SaveCanvasStyle();
    // A fresh board with the records drawn on it, as NewBoardBitmap and a replay would give.
    const BoardState board = BoardReplay.Replay(FreshBoard(), SentActions, PendingActions);
    ui.Image->SetPicture(board.Picture);
    BoardCanvas = board.Canvas;
    IsDrawing = false; // its rubber band was on the old picture
    RestoreCanvasStyle();
}

void WhiteboardController::Action_DrawingbackExecute() {
    // What was drawn since the last Send goes too: the board then shows exactly what the next
    // Send carries.
    PendingActions.clear();
    RepaintBoard();
}

void WhiteboardController::Action_ClearDrawingExecute() {
    NewBoardBitmap();
    PendingActions.clear();
    SentActions.clear();
}

void WhiteboardController::Action_UndoDrawingExecute() {
    // Only what the class has not seen yet can be taken back.
    if (PendingActions.empty())
        return;
    PendingActions.pop_back();
    RepaintBoard();
}

void WhiteboardController::Action_SaveBoardExecute() {
    const QString path = form.services().dialogs->SaveFileName(
        tr("PNG image(*.png)") + QStringLiteral("|*.png"), QStringLiteral("png"));
    if (path.isEmpty())
        return;
    // Made whole in memory first: the picture writer does not notice when the disk refuses its
    // bytes, and a save that fails half-way must leave an earlier file whole.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!ui.Image->Picture().save(&buffer, "PNG"))
        throw AppError(
            tr("Cannot create file \"%1\". The board picture cannot be encoded as PNG.").arg(path));
    const QString error = WriteFileSafely(path, png);
    if (!error.isEmpty())
        throw AppError(tr("Cannot create file \"%1\". %2").arg(path, error));
}

void WhiteboardController::ImageContextMenu(QPoint position) {
    // The menu would take the mouse away from a drag in progress and its release with it.
    if (IsDrawing)
        return;
    ui.BoardMenu->popup(ui.Image->mapToGlobal(position));
}

BoardState WhiteboardController::FreshBoard() const {
    // The surface's current size; until its layout has placed it, that of its picture.
    const QSize size =
        ui.Image->testAttribute(Qt::WA_Resized) ? ui.Image->size() : ui.Image->PictureSize();
    BoardState board;
    board.Picture =
        QImage(size.isEmpty() ? QSize(BoardWidth, BoardHeight) : size, QImage::Format_RGB32);
    board.Picture.fill(Qt::white);
    // The canvas defaults, except that the styles, the width and the colours are those the
    // tool panel shows: a fresh board must not draw otherwise than the panel says.
    board.Canvas.Pen.Style = IntToPenStyle(ui.PenStyleGroup->checkedId());
    board.Canvas.Pen.Width = ui.PenWidth->value();
    board.Canvas.Pen.Color = ChosenPenColor;
    board.Canvas.Brush.Style = IntToBrushStyle(ui.BrushStyleGroup->checkedId());
    board.Canvas.Brush.Color = ChosenBrushColor;
    return board;
}

void WhiteboardController::NewBoardBitmap() {
    const BoardState board = FreshBoard();
    ui.Image->SetPicture(board.Picture);
    BoardCanvas = board.Canvas;
    // A press in progress drew its rubber band on the old picture; taking that away on the new
    // one would leave an inverted outline behind, so the press ends here.
    IsDrawing = false;
}
