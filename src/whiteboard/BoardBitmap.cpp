#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"

#include <QButtonGroup>
#include <QSpinBox>

void TForm_Main::NewBoardBitmap() {
    // The surface's current size; until its layout has placed it, that of its picture.
    const QSize size =
        Image->testAttribute(Qt::WA_Resized) ? Image->size() : Image->Picture().size();
    QImage board(size.isEmpty() ? QSize(BoardWidth, BoardHeight) : size, QImage::Format_RGB32);
    board.fill(Qt::white);
    Image->SetPicture(board);
    // The canvas defaults, except that the styles and the width are those the tool panel
    // shows: a fresh board must not draw otherwise than the panel says.
    BoardCanvas = TBoardCanvas();
    BoardCanvas.Pen.Style = IntToPenStyle(PenStyleGroup->checkedId());
    BoardCanvas.Pen.Width = PenWidth->value();
    BoardCanvas.Brush.Style = IntToBrushStyle(BrushStyleGroup->checkedId());
    // A press in progress drew its rubber band on the old picture; taking that away on the new
    // one would leave an inverted outline behind, so the press ends here.
    IsDrawing = false;
}
