#include "whiteboard/DrawAction.h"

#include "common/Codec.h"
#include "common/WireColor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// Indexed by the style ordinals. An inside-frame pen is drawn as a plain solid one.
constexpr Qt::PenStyle QtPenStyles[] = {
    Qt::SolidLine,      // psSolid
    Qt::DashLine,       // psDash
    Qt::DotLine,        // psDot
    Qt::DashDotLine,    // psDashDot
    Qt::DashDotDotLine, // psDashDotDot
    Qt::NoPen,          // psClear
    Qt::SolidLine,      // psInsideFrame
};
constexpr Qt::BrushStyle QtBrushStyles[] = {
    Qt::SolidPattern,     // bsSolid
    Qt::NoBrush,          // bsClear
    Qt::HorPattern,       // bsHorizontal
    Qt::VerPattern,       // bsVertical
    Qt::FDiagPattern,     // bsFDiagonal
    Qt::BDiagPattern,     // bsBDiagonal
    Qt::CrossPattern,     // bsCross
    Qt::DiagCrossPattern, // bsDiagCross
};

} // namespace

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
    return QtPenStyles[IntToPenStyle(style)];
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
    return QtBrushStyles[IntToBrushStyle(style)];
}

namespace {

// A painter set up with the canvas's pen, brush and pen mode. Antialiasing stays off: the
// not-xor rubber band only comes away again when every pixel is hit the same way twice.
class CanvasPainter : public QPainter {
public:
    CanvasPainter(QImage& bitmap, const DrawingCanvas& canvas) : QPainter(&bitmap) {
        setCompositionMode(canvas.Pen.Mode == pmNotXor ? RasterOp_NotSourceXorDestination
                                                       : CompositionMode_SourceOver);
        // Widths 0 and 1 both mean one pixel. Wider pens get flat ends and sharp corners:
        // round ones cost twice the time, and Back repaints every shape of the drawing.
        QPen pen(WireToColor(canvas.Pen.Color), canvas.Pen.Width > 1 ? canvas.Pen.Width : 0,
                 ToQtPenStyle(canvas.Pen.Style), Qt::FlatCap, Qt::MiterJoin);
        setPen(pen);
        setBrush(QBrush(WireToColor(canvas.Brush.Color), ToQtBrushStyle(canvas.Brush.Style)));
    }
};

// Points no mouse on any screen can reach are not drawn: sizes and sums taken from them (here
// and in the painter) would no longer fit an int.
constexpr int MaxBoardCoordinate = 1 << 28;

bool OnBoardScale(QPoint point) {
    const auto near = [](int v) { return v >= -MaxBoardCoordinate && v <= MaxBoardCoordinate; };
    return near(point.x()) && near(point.y());
}

// The rectangle a figure between two corners is outlined on: from the smaller corner to one
// pixel short of the larger (Qt outlines both edges of a QRect, at left and left + width).
// False when the figure has no width or no height.
bool FigureBox(QPoint p1, QPoint p2, QRect& box) {
    if (!OnBoardScale(p1) || !OnBoardScale(p2))
        return false;
    const int left = std::min(p1.x(), p2.x());
    const int right = std::max(p1.x(), p2.x());
    const int top = std::min(p1.y(), p2.y());
    const int bottom = std::max(p1.y(), p2.y());
    if (left == right || top == bottom)
        return false;
    box = QRect(left, top, right - left - 1, bottom - top - 1);
    return true;
}

} // namespace

void DrawingCanvas::LineTo(QImage& bitmap, QPoint point) {
    const QPoint from = PenPos;
    PenPos = point;
    if (from == point || !OnBoardScale(from) || !OnBoardScale(point))
        return;
    // Qt sets a thin line's end pixel; put it back so that lines meet as the class sees them.
    const bool restoreEnd = Pen.Width <= 1 && bitmap.rect().contains(point);
    const QRgb end = restoreEnd ? bitmap.pixel(point) : 0;
    {
        CanvasPainter painter(bitmap, *this);
        painter.drawLine(from, point);
    }
    if (restoreEnd)
        bitmap.setPixel(point, end);
}

void DrawingCanvas::Rectangle(QImage& bitmap, QPoint p1, QPoint p2) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawRect(box);
}

void DrawingCanvas::Ellipse(QImage& bitmap, QPoint p1, QPoint p2) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawEllipse(box);
}

void DrawingCanvas::RoundRect(QImage& bitmap, QPoint p1, QPoint p2, int cornerWidth,
                              int cornerHeight) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawRoundedRect(box, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0,
                            Qt::AbsoluteSize);
}

void DrawingCanvas::TextOut(QImage& bitmap, QPoint point, const QString& text) {
    if (!OnBoardScale(point))
        return;
    QPainter painter(&bitmap);
    painter.setFont(Font);
    const QFontMetrics metrics = painter.fontMetrics();
    // Text is written opaquely on a solid brush only; a hatched brush is no text background.
    if (Brush.Style == bsSolid)
        painter.fillRect(QRect(point, QSize(metrics.horizontalAdvance(text), metrics.height())),
                         WireToColor(Brush.Color));
    painter.setPen(WireToColor(FontColor));
    painter.drawText(point.x(), point.y() + metrics.ascent(), text);
}

namespace {

// (a - b) div 2 without overflow: the halved difference of two ints always fits one.
int HalfDifference(int a, int b) {
    return static_cast<int>((qint64(a) - b) / 2);
}

} // namespace

void DrawFigure(DrawingCanvas& canvas, QImage& bitmap, TDrawKind kind, QPoint p1, QPoint p2) {
    switch (kind) {
    case dkLine:
        canvas.MoveTo(p1);
        canvas.LineTo(bitmap, p2);
        break;
    case dkRectangle:
        canvas.Rectangle(bitmap, p1, p2);
        break;
    case dkEllipse:
        canvas.Ellipse(bitmap, p1, p2);
        break;
    case dkRoundRect:
        // Truncating division, so dragging right or down gives negative corner sizes.
        canvas.RoundRect(bitmap, p1, p2, HalfDifference(p1.x(), p2.x()),
                         HalfDifference(p1.y(), p2.y()));
        break;
    case dkText:
        break;
    }
}

void TDrawAction::Draw(DrawingCanvas& canvas, QImage& bitmap) const {
    const TDrawKind kind = IntToDrawKind(Kind);
    if (kind == dkText) {
        canvas.TextOut(bitmap, QPoint(X1, Y1), WireToText(Text));
        return;
    }
    canvas.Pen.Style = IntToPenStyle(PenStyle);
    canvas.Pen.Width = PenWidth;
    canvas.Pen.Color = PenColor;
    canvas.Pen.Mode = pmCopy;
    canvas.Brush.Style = IntToBrushStyle(BrushStyle);
    canvas.Brush.Color = BrushColor;
    DrawFigure(canvas, bitmap, kind, QPoint(X1, Y1), QPoint(X2, Y2));
}

TDrawAction ShapeAction(TDrawKind kind, QPoint p1, QPoint p2, const DrawingCanvas& canvas) {
    TDrawAction action;
    action.X1 = p1.x();
    action.Y1 = p1.y();
    action.X2 = p2.x();
    action.Y2 = p2.y();
    action.Kind = kind;
    action.PenStyle = canvas.Pen.Style;
    action.PenColor = canvas.Pen.Color;
    action.PenWidth = canvas.Pen.Width;
    action.BrushStyle = canvas.Brush.Style;
    action.BrushColor = canvas.Brush.Color;
    return action;
}

TDrawAction TextAction(QPoint point, const QByteArray& text) {
    TDrawAction action;
    action.Kind = dkText;
    action.X1 = point.x();
    action.Y1 = point.y();
    action.Text = text;
    return action;
}

QByteArray BoardTextToWire(const QString& answer) {
    QString text = answer;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return TextToWire(text);
}

namespace {

bool IsShape(const DrawRecord& record) {
    return IntToDrawKind(record.Kind) != dkText;
}

// What the records draw on and no record changes: the picture they start from, the font and
// its colour, and where the pen stands until the first line.
bool SameGround(const BoardState& a, const BoardState& b) {
    return a.Picture == b.Picture && a.Canvas.Font == b.Canvas.Font &&
           a.Canvas.FontColor == b.Canvas.FontColor && a.Canvas.PenPos == b.Canvas.PenPos;
}

// Every shape sets all of the pen and the brush, so the start's ones only count up to the first
// shape: for the canvas until then, and for the texts drawn on the brush before it.
bool SamePen(const CanvasPen& a, const CanvasPen& b) {
    return a.Style == b.Style && a.Width == b.Width && a.Color == b.Color && a.Mode == b.Mode;
}

bool SameBrush(const CanvasBrush& a, const CanvasBrush& b) {
    return a.Style == b.Style && a.Color == b.Color;
}

} // namespace

// The sent and the pending records as one drawing, without copying them together.
class BoardReplayer::Records {
public:
    Records(std::span<const TDrawAction> first, std::span<const TDrawAction> second)
        : first_(first), second_(second) {}
    std::size_t size() const { return first_.size() + second_.size(); }
    const TDrawAction& operator[](std::size_t i) const {
        return i < first_.size() ? first_[i] : second_[i - first_.size()];
    }

private:
    std::span<const TDrawAction> first_;
    std::span<const TDrawAction> second_;
};

BoardState BoardReplayer::Replay(const BoardState& start, std::span<const TDrawAction> first,
                                 std::span<const TDrawAction> second) {
    const Records records(first, second);
    return Run(start, records, records.size());
}

void BoardReplayer::Prepare(const BoardState& start, std::span<const TDrawAction> records) {
    Run(start, Records(records, {}), records.size() - records.size() % Interval);
}

const BoardState& BoardReplayer::Resume(const BoardState& start, const Records& records,
                                        std::size_t& drawn) {
    if (!SameGround(start_, start)) {
        copies_.clear();
        drawn_.clear();
    } else if (!SamePen(start_.Canvas.Pen, start.Canvas.Pen) ||
               !SameBrush(start_.Canvas.Brush, start.Canvas.Brush)) {
        // The panel's styles have changed since. Copies taken after the first shape still hold,
        // unless texts before it were drawn on the other brush.
        const auto firstShape =
            std::size_t(std::find_if(drawn_.begin(), drawn_.end(), IsShape) - drawn_.begin());
        const bool textsOnOtherBrush =
            firstShape > 0 && !SameBrush(start_.Canvas.Brush, start.Canvas.Brush);
        std::erase_if(copies_, [&](const Copy& copy) {
            return textsOnOtherBrush || copy.count <= firstShape;
        });
    }
    start_ = start;
    const std::size_t common = std::min(drawn_.size(), records.size());
    std::size_t same = 0;
    while (same < common && drawn_[same] == records[same])
        ++same;
    while (!copies_.empty() && copies_.back().count > same)
        copies_.pop_back();
    drawn = copies_.empty() ? 0 : copies_.back().count;
    drawn_.erase(drawn_.begin() + std::ptrdiff_t(drawn), drawn_.end());
    return copies_.empty() ? start_ : copies_.back().board;
}

BoardState BoardReplayer::Run(const BoardState& start, const Records& records, std::size_t end) {
    std::size_t drawn = 0;
    BoardState board = Resume(start, records, drawn); // shares the picture until drawn on
    while (drawn < end) {
        records[drawn].Draw(board.Canvas, board.Picture);
        drawn_.push_back(records[drawn]);
        if (++drawn % Interval == 0) {
            copies_.push_back({drawn, board});
            Thin();
        }
    }
    return board;
}

void BoardReplayer::Thin() {
    // A copy d intervals before the newest stays when its place is a multiple of the largest
    // power of two up to d / 2: every copy near the end, ever fewer further back. As the
    // drawing grows a copy's rule only gets stricter, so no copy dropped would be kept later.
    const std::size_t newest = copies_.back().count / Interval;
    std::erase_if(copies_, [newest](const Copy& copy) {
        const std::size_t at = copy.count / Interval;
        return at % std::bit_floor(std::max<std::size_t>(1, (newest - at) / 2)) != 0;
    });
}
