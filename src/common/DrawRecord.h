#pragma once

// The whiteboard's records as they travel in the drawing message (code 3). Painting them is
// the whiteboard's business (TDrawAction); here are only the fields, their order and the
// ordinals that travel.

#include "common/Codec.h"
#include "common/MessageCodes.h"

#include <QByteArray>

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

// Unknown ordinals fall back to a line, a solid pen and a clear brush.
TDrawKind IntToDrawKind(int value);
TPenStyle IntToPenStyle(int value);
TBrushStyle IntToBrushStyle(int value);

// One finished shape or text on the board, as recorded and sent. Colours are wire colours.
struct DrawRecord {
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

    // Kind, X1, Y1, Text for a text item; the ten numbers otherwise. Nothing is quoted, so a
    // text holding the separator reads back as more fields.
    QByteArray EncodeFields() const;

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The drawing message: "3" and the fields of every record in order; no records give "3" alone.
template <typename Record> QByteArray DrawingMessageBody(const std::vector<Record>& records) {
    QByteArray body = QByteArray::number(CommCode::Drawing);
    for (const DrawRecord& record : records) {
        body += FieldSeparator;
        body += record.EncodeFields();
    }
    return body;
}
