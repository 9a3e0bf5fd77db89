/*
 * Walks the bytes line by line. A trailing part with no LF, or any line lacking the marker or the
 * final CR, fails. Empty input passes.
 */
#include "FuzzSupport.h"

#include "common/Codec.h"

bool AreWellFormedLines(const QByteArray& bytes) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0)
            return false;
        const QByteArray line = bytes.mid(start, lf - start);
        if (!line.startsWith(MessageMarker) || !line.endsWith('\r'))
            return false;
        start = lf + 1;
    }
    return true;
}
