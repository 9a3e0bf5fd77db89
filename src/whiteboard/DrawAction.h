#pragma once

// The whiteboard's records and the canvas they are painted with. Everything here works on a
// plain QImage and plain values, so the drawing rules and the message form are tested without
// any widget.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// The ordinals below travel on the wire; their values never change.
enum TDrawKind : int { dkLine = 0, dkRectangle = 1, dkEllipse = 2, dkRoundRect = 3, dkText = 4 };

enum TPenStyle : int {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,
};

enum TBrushStyle : int {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7,
};

// Copy paints the pen colour; not-xor inverts pen colour xor pixel, so the same figure drawn
// twice leaves the pixels as they were (the rubber band).
enum TPenMode : int { pmCopy = 4, pmNotXor = 15 };

// Unknown ordinals fall back to a line, a solid pen and a clear brush.
TDrawKind IntToDrawKind(int value);
TPenStyle IntToPenStyle(int value);
TBrushStyle IntToBrushStyle(int value);

Qt::PenStyle ToQtPenStyle(TPenStyle style);
Qt::BrushStyle ToQtBrushStyle(TBrushStyle style);

struct TCanvasPen {
    TPenStyle Style = psSolid;
    int Width = 1;
    std::int32_t Color = 0x000000; // black
    TPenMode Mode = pmCopy;
};

struct TCanvasBrush {
    TBrushStyle Style = bsSolid;
    std::int32_t Color = 0xFFFFFF; // white
};

// The pen, brush, font and pen position of a board, and its drawing primitives. Figures are
// given by two corners and cover the pixels from the smaller corner up to, but not including,
// the larger one, as lines stop short of their end pixel. A figure of zero width or height
// therefore paints nothing, so taking away the rubber band of a press that has not moved yet
// changes no pixel.
class TBoardCanvas {
public:
    TCanvasPen Pen;
    TCanvasBrush Brush;
    QFont Font;
    std::int32_t FontColor = 0x000000;
    QPoint PenPos;

    void MoveTo(QPoint point) { PenPos = point; }
    void LineTo(QImage& bitmap, QPoint point);
    void Rectangle(QImage& bitmap, QPoint p1, QPoint p2);
    void Ellipse(QImage& bitmap, QPoint p1, QPoint p2);
    // The corner ellipse is `cornerWidth` x `cornerHeight`; a negative size is drawn with its
    // magnitude.
    void RoundRect(QImage& bitmap, QPoint p1, QPoint p2, int cornerWidth, int cornerHeight);
    // Text with its top-left corner at `point` on the brush colour, or straight on the picture
    // when the brush is clear. The pen mode does not apply to text.
    void TextOut(QImage& bitmap, QPoint point, const QString& text);
};

// The figure of `kind` between two points with the canvas's pen and brush; a text draws
// nothing here. The round rectangle's corner is (P1 - P2) div 2 on each axis.
void DrawFigure(TBoardCanvas& canvas, QImage& bitmap, TDrawKind kind, QPoint p1, QPoint p2);

// One finished shape or text on the board, as recorded and sent.
struct TDrawAction {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    std::int32_t Kind = 0;
    std::int32_t PenStyle = 0;
    std::int32_t PenColor = 0;
    std::int32_t PenWidth = 0;
    std::int32_t BrushStyle = 0;
    std::int32_t BrushColor = 0;
    QByteArray Text;

    // A text takes the canvas's current font and brush; a shape sets the canvas's pen and
    // brush to its own (in copy mode) and leaves them so.
    void Draw(TBoardCanvas& canvas, QImage& bitmap) const;
    // Kind, X1, Y1, Text for a text item; the ten numbers otherwise. Nothing is quoted.
    QByteArray EncodeFields() const;
};

// A shape between two points with the canvas's current pen and brush.
TDrawAction ShapeAction(TDrawKind kind, QPoint p1, QPoint p2, const TBoardCanvas& canvas);
TDrawAction TextAction(QPoint point, const QByteArray& text);

// What the teacher typed for the text tool, as it is drawn and sent: 8-bit text with line
// breaks turned into spaces, since a line break would end the message line.
QByteArray BoardTextToWire(const QString& answer);

// The drawing message: "3" and the fields of every record in order.
QByteArray DrawingMessageBody(const std::vector<TDrawAction>& records);
