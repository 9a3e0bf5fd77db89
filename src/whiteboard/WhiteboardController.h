#pragma once

// The whiteboard: drawing with the mouse through the board's canvas, and sending, replaying,
// undoing and clearing the records the class gets.
//
// Takes no code. Send sends CommCode::Drawing (3) with every record since the last Clear, the
// whole board as the class should see it; Back and Clear send nothing.

#include "whiteboard/DrawAction.h"
#include "whiteboard/WhiteboardPanel.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <vector>

class ClassLink;
class FormPort;
class QAbstractButton;
class QMenu;

class WhiteboardController : public QObject {
    Q_OBJECT

public:
    WhiteboardController(WhiteboardPanel& controls, ClassLink& session, FormPort& form);

    void LineButtonClick();
    void RectangleButtonClick();
    void EllipseButtonClick();
    void RoundRectButtonClick();
    void SpeedButton6Click();
    void SetPenStyle(QAbstractButton* sender);
    void SetBrushStyle(QAbstractButton* sender);
    void PenSizeChange();
    // The pen and fill colour buttons open their colour menus; a colour chosen there (or as a
    // custom colour) is drawn with from now on and shows in its swatch.
    void PenColorClick();
    void BrushColorClick();
    void SetPenColor(std::int32_t wire);
    void SetBrushColor(std::int32_t wire);
    void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DrawToolShape(QPoint p1, QPoint p2, PenMode mode);
    void Action_SendDrawingExecute();
    void Action_DrawingbackExecute();
    void Action_ClearDrawingExecute();
    void Action_UndoDrawingExecute();
    void Action_SaveBoardExecute();
    void SaveCanvasStyle();
    void RestoreCanvasStyle();
    void NewBoardBitmap();
    // Repaints the board from the sent records and then the pending ones.
    void RepaintBoard();
    // A white board of the surface's size with the canvas NewBoardBitmap gives it.
    BoardState FreshBoard() const;
    void ImageContextMenu(QPoint position);

    bool IsDrawing = false; // a press on the board is in progress
    QPoint StartPoint;
    QPoint CurrentPoint; // where the rubber band was last drawn
    TDrawKind CurrentTool = dkLine;
    std::vector<TDrawAction> PendingActions; // drawn since the last Send
    std::vector<TDrawAction> SentActions;    // sent since the last Clear
    DrawingCanvas BoardCanvas;               // the pen and brush of the board's picture
    TBrushStyle SavedBrushStyle = bsSolid;
    TPenStyle SavedPenStyle = psSolid;
    int SavedPenWidth = 1;
    // The colours the swatches show: a fresh board and a replay go on drawing with them.
    std::int32_t ChosenPenColor = 0x000000;   // black
    std::int32_t ChosenBrushColor = 0xFFFFFF; // white
    // Copies of the board along the replayed records, so that Back and Undo repaint only the
    // records after the last copy; brought up to date with every Send.
    BoardReplayer BoardReplay;

signals:
    // A drawing went to the class: the board as the class sees it now, and the drawing
    // message's records as text.
    void BoardSent(const QImage& board, const QString& records);

private:
    using ColourSetter = void (WhiteboardController::*)(std::int32_t);
    // Each colour of the menu and its submenus sets its colour with `set`.
    void ConnectColourMenu(QMenu* menu, ColourSetter set);
    // The colour dialog, starting at the colour in use.
    void ChooseCustomColour(ColourSetter set, std::int32_t current, const QString& caption);
    void CreateBoardMenu();
    void ConnectControls();

    WhiteboardPanel& ui;
    ClassLink& session;
    FormPort& form;
};
