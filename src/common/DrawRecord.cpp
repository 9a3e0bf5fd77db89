/*
 * Maps wire integers to the drawing enums, with a default for anything out of range, and writes a
 * record's fields in wire order.
 */
#include "common/DrawRecord.h"

TDrawKind IntToDrawKind(int value) {
    return value >= dkLine && value <= dkText ? TDrawKind(value) : dkLine;
}

TPenStyle IntToPenStyle(int value) {
    return value >= psSolid && value <= psInsideFrame ? TPenStyle(value) : psSolid;
}

TBrushStyle IntToBrushStyle(int value) {
    // The fallback is bsClear, not the lowest ordinal bsSolid; for example, 9 or -1 becomes
    // bsClear.
    return value >= bsSolid && value <= bsDiagCross ? TBrushStyle(value) : bsClear;
}

QByteArray DrawRecord::EncodeFields() const {
    const auto n = [](std::int32_t value) { return QByteArray::number(value); };
    // A text item sends only its kind, position and text; X2, Y2, the styles and the colours are
    // not written.
    if (Kind == dkText)
        return JoinFields({n(Kind), n(X1), n(Y1), Text});
    return JoinFields({n(Kind), n(X1), n(Y1), n(X2), n(Y2), n(PenStyle), n(PenColor), n(PenWidth),
                       n(BrushStyle), n(BrushColor)});
}
