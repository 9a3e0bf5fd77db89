#include "whiteboard/DrawAction.h"

#include "common/Codec.h"
#include "common/WireColor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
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
    CanvasPainter(QImage& bitmap, const TBoardCanvas& canvas) : QPainter(&bitmap) {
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

// The rectangle a figure between two corners is outlined on: from the smaller corner to one
// pixel short of the larger (Qt outlines both edges of a QRect, at left and left + width).
// False when the figure has no width or no height.
bool FigureBox(QPoint p1, QPoint p2, QRect& box) {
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

void TBoardCanvas::LineTo(QImage& bitmap, QPoint point) {
    const QPoint from = PenPos;
    PenPos = point;
    if (from == point)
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

void TBoardCanvas::Rectangle(QImage& bitmap, QPoint p1, QPoint p2) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawRect(box);
}

void TBoardCanvas::Ellipse(QImage& bitmap, QPoint p1, QPoint p2) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawEllipse(box);
}

void TBoardCanvas::RoundRect(QImage& bitmap, QPoint p1, QPoint p2, int cornerWidth,
                             int cornerHeight) {
    QRect box;
    if (!FigureBox(p1, p2, box))
        return;
    CanvasPainter painter(bitmap, *this);
    painter.drawRoundedRect(box, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0,
                            Qt::AbsoluteSize);
}

void TBoardCanvas::TextOut(QImage& bitmap, QPoint point, const QString& text) {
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

void DrawFigure(TBoardCanvas& canvas, QImage& bitmap, TDrawKind kind, QPoint p1, QPoint p2) {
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
        canvas.RoundRect(bitmap, p1, p2, (p1.x() - p2.x()) / 2, (p1.y() - p2.y()) / 2);
        break;
    case dkText:
        break;
    }
}

void TDrawAction::Draw(TBoardCanvas& canvas, QImage& bitmap) const {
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

TDrawAction ShapeAction(TDrawKind kind, QPoint p1, QPoint p2, const TBoardCanvas& canvas) {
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
