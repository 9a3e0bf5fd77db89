// The line reader against a plain splitter: an arbitrary byte stream, delivered in chunks whose
// sizes the input chooses, must come out as the same lines in the same order, each without its
// LF and one CR before it, with nothing lost and nothing made up.

#include "FuzzSupport.h"

#include <QList>

#include <limits>

namespace {

// Every complete line of the stream; bytes after the last LF never make a line.
QList<QByteArray> ReferenceLines(const QByteArray& stream) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype lf; (lf = stream.indexOf('\n', start)) >= 0; start = lf + 1) {
        QByteArray line = stream.mid(start, lf - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
    }
    return lines;
}

// Reads what has arrived. The exact reader tells an empty line from silence; the polling one
// (which the timers use) cannot, so its empty results are left out on both sides.
void Drain(TcpClient& client, bool exact, qsizetype maxLength, QList<QByteArray>& lines) {
    for (;;) {
        if (!exact) {
            const QByteArray line = client.ReadLine(0);
            if (line.isEmpty())
                return;
            lines << line;
            continue;
        }
        std::optional<QByteArray> line;
        try {
            line = client.ReadLineWithin(maxLength, 0);
            if (line) {
                FUZZ_CHECK(line->size() <= maxLength);
            } else {
                // Longer than allowed: it stays buffered and a reader with room takes it.
                line = client.ReadLineWithin(std::numeric_limits<int>::max(), 0);
                FUZZ_CHECK(line && line->size() >= maxLength);
            }
        } catch (const ConnectionTimeout&) {
            return;
        }
        lines << *line;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    static LoopbackPeer peer;
    // First byte: which reader and the longest line the exact reader takes; second: chunk sizes.
    const bool exact = data[0] & 1;
    const qsizetype maxLength = data[0] >> 1;
    std::uint32_t chunking = data[1] | 1u;
    const QByteArray stream = FuzzBytes(data + 2, size - 2);

    TcpClient client;
    peer.Accept(client);
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < stream.size();) {
        chunking = chunking * 1103515245u + 12345u;
        const qsizetype chunk = std::min<qsizetype>(1 + (chunking >> 16) % 64, stream.size() - at);
        peer.Send(stream.mid(at, chunk));
        at += chunk;
        client.WaitForData(0);
        Drain(client, exact, maxLength, lines);
    }
    // Whatever is still on its way arrives before the end of the stream does.
    peer.ShutdownWrite();
    try {
        for (;;) {
            const std::optional<QByteArray> line = client.ReadLineWithin(stream.size(), 1000);
            FUZZ_CHECK(line.has_value());
            if (exact || !line->isEmpty())
                lines << *line;
        }
    } catch (const ConnectionTimeout&) {
        FUZZ_CHECK(false); // the end of the stream was never seen
    } catch (const ConnectionError&) {
        // the end of the stream: an unfinished last line is no line
    }
    FUZZ_CHECK(!client.Connected());

    QList<QByteArray> expected = ReferenceLines(stream);
    if (!exact)
        expected.removeAll(QByteArray());
    FUZZ_CHECK(lines == expected);
    return 0;
}
