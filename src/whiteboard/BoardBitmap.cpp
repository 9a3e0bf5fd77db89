#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"

void TForm_Main::NewBoardBitmap() {
    const QSize size = Image->Picture().size();
    QImage board(size.isEmpty() ? QSize(264, 265) : size, QImage::Format_RGB32);
    board.fill(Qt::white);
    Image->SetPicture(board);
}
