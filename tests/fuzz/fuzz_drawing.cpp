// Drawing records: the fields of a drawing message are read back the way a receiver reads them
// (four fields when the first is 4, ten otherwise), replayed onto a board picture, and encoded
// again, which must give the same records.

#include "FuzzSupport.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "whiteboard/DrawAction.h"

#include <QGuiApplication>

#include <vector>

namespace {

// The records up to the first field that cannot be read.
std::vector<TDrawAction> DecodeRecords(QByteArray rest) {
    std::vector<TDrawAction> records;
    try {
        while (!rest.isEmpty()) {
            TDrawAction a;
            a.Kind = WireToInt(NextToken(rest));
            a.X1 = WireToInt(NextToken(rest));
            a.Y1 = WireToInt(NextToken(rest));
            if (a.Kind == dkText) {
                a.Text = NextToken(rest);
            } else {
                for (std::int32_t* field : {&a.X2, &a.Y2, &a.PenStyle, &a.PenColor, &a.PenWidth,
                                            &a.BrushStyle, &a.BrushColor})
                    *field = WireToInt(NextToken(rest));
            }
            records.push_back(a);
        }
    } catch (const ConversionError&) {
    }
    return records;
}

bool Same(const TDrawAction& a, const TDrawAction& b) {
    return a.EncodeFields() == b.EncodeFields();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QGuiApplication>(); // text needs fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<TDrawAction> records = DecodeRecords(FuzzBytes(data, size));
    QImage board(320, 240, QImage::Format_RGB32);
    board.fill(Qt::white);
    DrawingCanvas canvas;
    for (const TDrawAction& record : records)
        record.Draw(canvas, board);

    QByteArray body = DrawingMessageBody(records);
    FUZZ_CHECK(NextToken(body) == "3");
    const std::vector<TDrawAction> again = DecodeRecords(body);
    FUZZ_CHECK(again.size() == records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        FUZZ_CHECK(Same(again[i], records[i]));
    return 0;
}
