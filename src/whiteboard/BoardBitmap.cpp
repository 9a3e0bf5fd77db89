#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"

#include <QButtonGroup>
#include <QSpinBox>

TBoardState TForm_Main::FreshBoard() const {
    // The surface's current size; until its layout has placed it, that of its picture.
    const QSize size = Image->testAttribute(Qt::WA_Resized) ? Image->size() : Image->PictureSize();
    TBoardState board;
    board.Picture =
        QImage(size.isEmpty() ? QSize(BoardWidth, BoardHeight) : size, QImage::Format_RGB32);
    board.Picture.fill(Qt::white);
    // The canvas defaults, except that the styles and the width are those the tool panel
    // shows: a fresh board must not draw otherwise than the panel says.
    board.Canvas.Pen.Style = IntToPenStyle(PenStyleGroup->checkedId());
    board.Canvas.Pen.Width = PenWidth->value();
    board.Canvas.Brush.Style = IntToBrushStyle(BrushStyleGroup->checkedId());
    return board;
}

void TForm_Main::NewBoardBitmap() {
    const TBoardState board = FreshBoard();
    Image->SetPicture(board.Picture);
    BoardCanvas = board.Canvas;
    // A press in progress drew its rubber band on the old picture; taking that away on the new
    // one would leave an inverted outline behind, so the press ends here.
    IsDrawing = false;
}
