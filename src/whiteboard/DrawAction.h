#pragma once

// The whiteboard's records and the canvas they are painted with. Everything here works on a
// plain QImage and plain values, so the drawing rules and the message form are tested without
// any widget.

#include "common/DrawRecord.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Copy paints the pen colour; not-xor inverts pen colour xor pixel, so the same figure drawn
// twice leaves the pixels as they were (the rubber band).
enum PenMode : int { pmCopy = 4, pmNotXor = 15 };

Qt::PenStyle ToQtPenStyle(TPenStyle style);
Qt::BrushStyle ToQtBrushStyle(TBrushStyle style);

struct CanvasPen {
    TPenStyle Style = psSolid;
    int Width = 1;
    std::int32_t Color = 0x000000; // black
    PenMode Mode = pmCopy;
};

struct CanvasBrush {
    TBrushStyle Style = bsSolid;
    std::int32_t Color = 0xFFFFFF; // white
};

// The pen, brush, font and pen position of a board, and its drawing primitives. Figures are
// given by two corners and cover the pixels from the smaller corner up to, but not including,
// the larger one, as lines stop short of their end pixel. A figure of zero width or height
// therefore paints nothing, so taking away the rubber band of a press that has not moved yet
// changes no pixel.
class DrawingCanvas {
public:
    CanvasPen Pen;
    CanvasBrush Brush;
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
void DrawFigure(DrawingCanvas& canvas, QImage& bitmap, TDrawKind kind, QPoint p1, QPoint p2);

// One finished shape or text on the board, as recorded and sent, and painted again.
struct TDrawAction : DrawRecord {
    // A text takes the canvas's current font and brush; a shape sets the canvas's pen and
    // brush to its own (in copy mode) and leaves them so.
    void Draw(DrawingCanvas& canvas, QImage& bitmap) const;
};

// A board as far as drawing on it goes: its picture and the canvas the records left behind.
struct BoardState {
    QImage Picture;
    DrawingCanvas Canvas;
};

// Replays of a drawing that grows at its end and loses records only there (Back drops what was
// not sent, Undo the last record, Clear everything). A copy of the board is kept every Interval
// records, so a replay starts from the last copy before the first record that differs from the
// previous replay, not from the first record; the board comes out byte for byte as a replay
// from the start gives it. Copies thin out with their distance from the end of the drawing
// (about two for every doubling of it), so a long drawing keeps few and a replay after dropping
// n records from the end repaints at most about 2n + Interval of them.
class BoardReplayer {
public:
    static constexpr std::size_t Interval = 256;

    // The board after drawing `first` and then `second` on `start`.
    BoardState Replay(const BoardState& start, std::span<const TDrawAction> first,
                      std::span<const TDrawAction> second = {});
    // Brings the kept copies up to the last whole interval of `records` without making the
    // board at their end, so that a later replay of them starts close to it.
    void Prepare(const BoardState& start, std::span<const TDrawAction> records);
    std::size_t KeptCopies() const { return copies_.size(); }

private:
    class Records;
    struct Copy {
        std::size_t count; // records drawn
        BoardState board;
    };
    // Keeps the copies that still hold for `start` and `records`; returns where to go on from.
    const BoardState& Resume(const BoardState& start, const Records& records, std::size_t& drawn);
    BoardState Run(const BoardState& start, const Records& records, std::size_t end);
    void Thin();

    BoardState start_;
    std::vector<TDrawAction> drawn_; // what the kept copies were drawn from, in order
    std::vector<Copy> copies_;       // by count
};

// A shape between two points with the canvas's current pen and brush.
TDrawAction ShapeAction(TDrawKind kind, QPoint p1, QPoint p2, const DrawingCanvas& canvas);
TDrawAction TextAction(QPoint point, const QByteArray& text);

// What the teacher typed for the text tool, as it is drawn and sent: 8-bit text with line
// breaks turned into spaces, since a line break would end the message line.
QByteArray BoardTextToWire(const QString& answer);
