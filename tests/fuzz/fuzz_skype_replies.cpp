// The messenger's copy-data records: decoded to their text and dispatched to every event of the
// messenger link, under whichever protocol the input puts in force first.

#include "FuzzSupport.h"
#include "SkypeEventLog.h"

#include "skype/SkypeProtocol.h"

#include <QCoreApplication>

namespace {
// An address where no bus runs: the link parses replies without hearing from anyone.
const QString NoBus = QStringLiteral("unix:path=/nonexistent/quorvane-no-bus");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TSkypeControl* control = new TSkypeControl(nullptr, NoBus);
    static SkypeEventLog* log = new SkypeEventLog(*control);
    if (size < 1)
        return 0;
    // First byte: the protocol in force (-8 .. 247); the rest: copy-data records split at 0xFF.
    control->DispatchReply("PROTOCOL " + QByteArray::number(int(data[0]) - 8));
    for (const QByteArray& record : FuzzBytes(data + 1, size - 1).split('\xFF')) {
        log->lines.clear();
        const QByteArray text = DecodeCopyData(record);
        FUZZ_CHECK(!text.contains('\0') && record.startsWith(text));
        control->DispatchReply(text);
        for (const QString& line : log->lines)
            FUZZ_CHECK(!line.contains(QChar(0)));
    }
    return 0;
}
