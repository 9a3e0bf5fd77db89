#include "whiteboard/DrawAction.h"

#include <QPainter>

#include <array>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

namespace {

TDrawAction Shape(TDrawKind kind, QPoint p1, QPoint p2, int penStyle = psSolid, int width = 1,
                  int brushStyle = bsSolid) {
    DrawingCanvas canvas;
    canvas.Pen.Style = TPenStyle(penStyle);
    canvas.Pen.Width = width;
    canvas.Brush.Style = TBrushStyle(brushStyle);
    return ShapeAction(kind, p1, p2, canvas);
}

QImage White(int width = 80, int height = 60) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Something other than plain white under the figures, so that a pixel a figure hits twice, or
// not at all, shows.
QImage Patterned() {
    QImage image(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 4, (x * y) % 256));
    return image;
}

QImage Replayed(const std::vector<TDrawAction>& records, QImage image = White()) {
    DrawingCanvas canvas;
    for (const TDrawAction& record : records)
        record.Draw(canvas, image);
    return image;
}

bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

TEST(DrawingMessage, BodiesCarryEveryRecordInOrderUnquoted) {
    const TDrawAction line = Shape(dkLine, {10, 20}, {30, 40});
    const TDrawAction hi = TextAction({5, 6}, "Hi");
    TDrawAction coloured = Shape(dkEllipse, {-3, 7}, {12, -9}, psDot, 5, bsDiagCross);
    coloured.PenColor = -2147483640; // a system colour travels as a negative number
    coloured.BrushColor = 128;
    const struct {
        std::vector<TDrawAction> records;
        QByteArray body;
    } cases[] = {
        {{}, "3"},
        {{line, hi}, "3$$$0$$$10$$$20$$$30$$$40$$$0$$$0$$$1$$$0$$$16777215$$$4$$$5$$$6$$$Hi"},
        {{TextAction({1, 2}, "a$$$b")}, "3$$$4$$$1$$$2$$$a$$$b"},
        {{TextAction({1, 2}, "\xE9t\xE9")}, "3$$$4$$$1$$$2$$$\xE9t\xE9"},
        {{coloured}, "3$$$2$$$-3$$$7$$$12$$$-9$$$2$$$-2147483640$$$5$$$7$$$128"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingMessageBody(c.records), c.body);
}

TEST(DrawingMessage, TheTextToolTurnsLineBreaksIntoSpaces) {
    EXPECT_EQ(BoardTextToWire("two\r\nlines\nhere"), "two  lines here");
    EXPECT_EQ(BoardTextToWire(QString::fromUtf8("caf\xC3\xA9")), "caf\xE9");
}

// Records from elsewhere may hold any number: unknown kinds are lines, unknown pen styles solid
// and unknown brush styles clear.
TEST(DrawAction, UnknownOrdinalsDrawAsTheirFallbacks) {
    const struct {
        TDrawAction odd;
        TDrawAction plain;
    } cases[] = {
        {Shape(TDrawKind(9), {5, 5}, {60, 40}), Shape(dkLine, {5, 5}, {60, 40})},
        {Shape(TDrawKind(-1), {5, 5}, {60, 40}), Shape(dkLine, {5, 5}, {60, 40})},
        {Shape(dkRectangle, {5, 5}, {60, 40}, 7), Shape(dkRectangle, {5, 5}, {60, 40}, psSolid)},
        {Shape(dkRectangle, {5, 5}, {60, 40}, psDot, 1, 8),
         Shape(dkRectangle, {5, 5}, {60, 40}, psDot, 1, bsClear)},
        {Shape(dkEllipse, {5, 5}, {60, 40}, psSolid, 1, -1),
         Shape(dkEllipse, {5, 5}, {60, 40}, psSolid, 1, bsClear)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.odd.EncodeFields().constData());
        const QImage expected = Replayed({c.plain}, Patterned());
        EXPECT_NE(expected, Patterned());
        EXPECT_EQ(Replayed({c.odd}, Patterned()), expected);
    }
}

TEST(BoardCanvas, NotXorTwiceRestoresEveryPixel) {
    const QImage before = Patterned();
    for (TDrawKind kind : {dkLine, dkRectangle, dkEllipse, dkRoundRect})
        for (TPenStyle pen : {psSolid, psDot})
            for (TBrushStyle brush : {bsSolid, bsClear, bsDiagCross})
                for (int width : {0, 1, 5}) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " pen " << pen
                                                    << " brush " << brush << " width " << width);
                    DrawingCanvas canvas;
                    canvas.Pen = {pen, width, 0, pmNotXor};
                    canvas.Brush.Style = brush;
                    QImage image = before;
                    // Dragged up and to the left, past the picture's edge.
                    DrawFigure(canvas, image, kind, {50, 40}, {-6, 3});
                    EXPECT_NE(image, before);
                    DrawFigure(canvas, image, kind, {50, 40}, {-6, 3});
                    EXPECT_EQ(image, before);
                }
}

TEST(BoardCanvas, FiguresStopShortOfTheirFarCorner) {
    QImage line = White();
    DrawingCanvas canvas;
    DrawFigure(canvas, line, dkLine, {2, 2}, {8, 5});
    EXPECT_TRUE(IsBlack(line, 2, 2));
    EXPECT_TRUE(IsWhite(line, 8, 5)); // the end pixel stays
    EXPECT_EQ(canvas.PenPos, QPoint(8, 5));

    // Corners in either order give the same rectangle: outline from (10, 10) to (19, 14).
    for (auto [p1, p2] : {std::pair{QPoint(10, 10), QPoint(20, 15)},
                          {QPoint(20, 15), {10, 10}},
                          {QPoint(20, 10), QPoint(10, 15)}}) {
        QImage image = White();
        DrawFigure(canvas, image, dkRectangle, p1, p2);
        EXPECT_TRUE(IsBlack(image, 10, 10));
        EXPECT_TRUE(IsBlack(image, 19, 14));
        EXPECT_TRUE(IsWhite(image, 20, 15));
        EXPECT_TRUE(IsWhite(image, 15, 12)); // the white brush inside
        EXPECT_TRUE(IsWhite(image, 20, 12));
    }
}

TEST(BoardCanvas, AZeroSizeFigurePaintsNothing) {
    for (TDrawKind kind : {dkLine, dkRectangle, dkEllipse, dkRoundRect})
        for (int width : {1, 5}) {
            QImage image = Patterned();
            DrawingCanvas canvas;
            canvas.Pen.Width = width;
            DrawFigure(canvas, image, kind, {20, 20}, {20, 20});
            EXPECT_EQ(image, Patterned()) << "kind " << kind << " width " << width;
        }
}

TEST(BoardCanvas, RecordsFarBeyondAnyScreenDrawNothingInsteadOfOverflowing) {
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    for (TDrawKind kind : {dkLine, dkRectangle, dkEllipse, dkRoundRect})
        for (const auto& [p1, p2] : {std::pair{QPoint(239, 5), QPoint(lo + 5, 80)},
                                     std::pair{QPoint(lo, lo), QPoint(hi, hi)},
                                     std::pair{QPoint(10, hi), QPoint(20, 30)}}) {
            QImage image = Patterned();
            DrawingCanvas canvas;
            DrawFigure(canvas, image, kind, p1, p2);
            EXPECT_EQ(image, Patterned()) << "kind " << kind;
        }
    EXPECT_EQ(Replayed({TextAction(QPoint(0, hi), "far down")}, Patterned()), Patterned());
}

TEST(BoardCanvas, RoundRectangleCornersFollowTheDragDistance) {
    // From (10, 10) to (50, 30): corner sizes -20 and -10, drawn as a 20 x 10 corner ellipse.
    // Dragged the other way the sizes are positive and the picture is the same.
    const QImage down = Replayed({Shape(dkRoundRect, {10, 10}, {50, 30})});
    EXPECT_EQ(Replayed({Shape(dkRoundRect, {50, 30}, {10, 10})}), down);
    EXPECT_TRUE(IsWhite(down, 10, 10));
    EXPECT_TRUE(IsWhite(down, 11, 10));
    EXPECT_TRUE(IsWhite(down, 10, 11));
    EXPECT_TRUE(IsBlack(down, 10, 20)); // straight sides between the corners
    EXPECT_TRUE(IsBlack(down, 30, 10));
    EXPECT_TRUE(IsBlack(down, 49, 20));
    EXPECT_TRUE(IsBlack(down, 30, 29));
    // A 20 x 10 ellipse: its quarter meets the straight top edge about 5 pixels in and the
    // side about 3 pixels down; half or twice that size would miss these pixels.
    EXPECT_TRUE(IsWhite(down, 12, 10));
    EXPECT_TRUE(IsWhite(down, 10, 12));
    EXPECT_TRUE(IsBlack(down, 13, 11));
    EXPECT_TRUE(IsBlack(down, 18, 10));
    EXPECT_TRUE(IsBlack(down, 10, 15));
}

TEST(DrawAction, TextUsesTheCanvasBrushAndAShapeLeavesItsStyleBehind) {
    DrawingCanvas canvas;
    canvas.Brush.Color = 0x0000FF; // red
    QImage image = White();
    TextAction({10, 10}, "Hi").Draw(canvas, image);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0)); // the text cell on the brush colour
    EXPECT_TRUE(IsWhite(image, 9, 10));

    Shape(dkRectangle, {1, 1}, {3, 3}, psDot, 7, bsClear).Draw(canvas, image);
    EXPECT_EQ(canvas.Pen.Style, psDot);
    EXPECT_EQ(canvas.Pen.Width, 7);
    EXPECT_EQ(canvas.Brush.Style, bsClear);
    EXPECT_EQ(canvas.Brush.Color, 0xFFFFFF);

    // Only a solid brush lays a box under the letters; a clear or hatched one leaves the
    // picture around them as it was.
    for (TBrushStyle style : {bsClear, bsDiagCross}) {
        canvas.Brush.Style = style;
        canvas.Brush.Color = 0x0000FF;
        QImage over = Patterned();
        TextAction({10, 10}, "Hi").Draw(canvas, over);
        EXPECT_EQ(over.pixel(10, 10), Patterned().pixel(10, 10)) << style;
        EXPECT_NE(over, Patterned()) << style;
    }
}

// Small shapes of every kind in several styles and colours spread over a 200 x 150 board, a
// letter now and then; most of each stays in sight, so a record drawn wrongly or left out shows
// at the end. `seed` makes another drawing.
std::vector<TDrawAction> Drawing(int count, int seed = 1) {
    std::vector<TDrawAction> records;
    for (int i = 0; i < count; ++i) {
        const int k = i * 7919 + seed * 104729;
        const QPoint p1(k % 197 - 2, k / 197 % 149 - 2);
        const QPoint p2 = p1 + QPoint(k % 7 - 3, k / 7 % 7 - 3);
        if (i % 25 == 12) {
            records.push_back(TextAction(p1, "x"));
            continue;
        }
        TDrawAction shape = Shape(TDrawKind(k % 4), p1, p2, i % 3 ? psSolid : psDot, 1 + i % 2,
                                  std::array{bsClear, bsSolid, bsClear, bsDiagCross}[k % 4]);
        shape.PenColor = k & 0xFFFFFF;
        shape.BrushColor = (k >> 3) & 0xFFFFFF;
        records.push_back(shape);
    }
    return records;
}

std::vector<TDrawAction> Texts(int count) {
    std::vector<TDrawAction> records;
    for (int i = 0; i < count; ++i)
        records.push_back(TextAction({i % 70, i % 50}, QByteArray::number(i)));
    return records;
}

std::vector<TDrawAction> Joined(std::vector<TDrawAction> a, const std::vector<TDrawAction>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<TDrawAction> FirstOf(const std::vector<TDrawAction>& records, std::size_t count) {
    return {records.begin(), records.begin() + std::ptrdiff_t(count)};
}

BoardState FullReplay(BoardState board, const std::vector<TDrawAction>& records) {
    for (const TDrawAction& record : records)
        record.Draw(board.Canvas, board.Picture);
    return board;
}

auto CanvasFields(const DrawingCanvas& c) {
    return std::tuple(int(c.Pen.Style), c.Pen.Width, c.Pen.Color, int(c.Pen.Mode),
                      int(c.Brush.Style), c.Brush.Color, c.FontColor, c.PenPos.x(), c.PenPos.y(),
                      c.Font.toString().toStdString());
}

void ExpectSameBoard(const BoardState& got, const BoardState& want) {
    EXPECT_TRUE(got.Picture == want.Picture);
    EXPECT_EQ(CanvasFields(got.Canvas), CanvasFields(want.Canvas));
}

// One replayer through the edits Back, Undo, Send and Clear make, and through changes of the
// start (the panel's styles, the board's size); after each the board and the canvas are those of
// a replay from the start.
TEST(BoardReplay, EveryReplayIsAFullReplayByteForByte) {
    const int n = int(BoardReplayer::Interval);
    const BoardState plain{White(200, 150), {}};
    BoardState pen = plain; // other styles on the tool panel
    pen.Canvas.Pen.Style = psDot;
    pen.Canvas.Pen.Width = 3;
    BoardState panel = pen;
    panel.Canvas.Brush.Style = bsClear;
    const BoardState wider{White(230, 150), {}};

    const std::vector<TDrawAction> drawing = Drawing(5 * n + 40);
    std::vector<TDrawAction> edited = drawing;
    edited[n + 10].PenColor ^= 0x808080;
    // Texts on the start's brush before the first shape: copies taken among them hold only
    // for that brush.
    const std::vector<TDrawAction> textsFirst = Joined(Texts(n + 20), Drawing(2 * n, 2));
    const struct {
        const char* what;
        const BoardState& start;
        std::vector<TDrawAction> sent;
        std::vector<TDrawAction> pending;
    } steps[] = {
        {"the whole drawing", plain, drawing, {}},
        {"the same again", plain, drawing, {}},
        {"Back over many pending records", plain, FirstOf(drawing, 5 * n + 40 - 300), {}},
        {"drawn on again", plain, drawing, {}},
        {"sent and pending", plain, FirstOf(drawing, 3 * n + 5), Drawing(2 * n, 3)},
        {"Undo", plain, FirstOf(drawing, 3 * n + 5), FirstOf(Drawing(2 * n, 3), 2 * n - 1)},
        {"a record changed in the middle", plain, edited, {}},
        {"other panel styles", panel, edited, {}},
        {"a wider board", wider, edited, {}},
        {"texts first", plain, textsFirst, {}},
        {"texts first, other panel styles", panel, textsFirst, {}},
        {"texts first, the first styles again", plain, textsFirst, {}},
        {"Back among them, another pen", pen, FirstOf(textsFirst, n + 10), {}},
        {"all of them again", pen, textsFirst, {}},
        {"Clear", plain, {}, {}},
        {"a new drawing", plain, Drawing(3 * n + 1, 4), {}},
    };
    BoardReplayer replay;
    const BoardState first = replay.Replay(plain, steps[0].sent);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ExpectSameBoard(replay.Replay(step.start, step.sent, step.pending),
                        FullReplay(step.start, Joined(step.sent, step.pending)));
    }
    // Nothing handed out or taken in was drawn over later.
    ExpectSameBoard(first, FullReplay(plain, drawing));
    EXPECT_TRUE(plain.Picture == White(200, 150));
}

// Each Send keeps copies up to its last whole interval; they thin out towards the start, and a
// replay from any of them is still exact.
TEST(BoardReplay, ALongDrawingKeepsFewCopies) {
    const int n = int(BoardReplayer::Interval);
    std::vector<TDrawAction> drawing;
    for (int i = 0; i < 100 * n; ++i) { // short lines in many colours: cheap, and they show
        drawing.push_back(Shape(dkLine, {i % 79, i / 79 % 59}, {i % 79 + 2, i / 79 % 59}));
        drawing.back().PenColor = (i * 40503) & 0xFFFFFF;
    }
    const BoardState start{White(), {}};
    BoardReplayer replay;
    for (int sent = 300; sent <= 100 * n; sent += 300 + sent / 3)
        replay.Prepare(start, FirstOf(drawing, std::size_t(sent)));
    replay.Prepare(start, drawing);
    EXPECT_GE(replay.KeptCopies(), 4u);
    EXPECT_LE(replay.KeptCopies(), 16u);
    for (const int back : {0, 1, n, 7 * n + 3, 40 * n, 99 * n, 100 * n}) {
        SCOPED_TRACE(back);
        const auto records = FirstOf(drawing, std::size_t(100 * n - back));
        ExpectSameBoard(replay.Replay(start, records), FullReplay(start, records));
    }
}

} // namespace
