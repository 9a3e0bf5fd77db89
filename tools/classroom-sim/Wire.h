// Line protocol shared by the name server, the communication server and the
// image-server request: marker bytes, "$$$"-separated fields, CR LF.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace sim {

inline const QByteArray kMarker("\xC2\xC3\xC4", 3);
inline const QByteArray kSeparator("$$$");
inline constexpr char kLineJoin = '\xC0';

// Marker, separator, the fields joined by the separator, CR LF.
QByteArray frameLine(const QList<QByteArray>& fields);

// Cuts fields off a received line one at a time; the rest can be taken whole,
// which the chat text needs because it is not cut at separators.
class FieldCursor {
public:
    explicit FieldCursor(QByteArray line) : rest_(std::move(line)) {}
    QByteArray next();
    const QByteArray& rest() const { return rest_; }
    bool atEnd() const { return rest_.isEmpty(); }

private:
    QByteArray rest_;
};

// Decimal 32-bit integer, surrounding blanks allowed; nullopt for anything else.
std::optional<qint32> parseInt(const QByteArray& text);

// Joins text lines into one chat field the way the peers' compose boxes do:
// lines holding blanks, control bytes or 0xC0 are quoted with spaces.
QByteArray packLines(const QList<QByteArray>& lines);

// A short, printable rendering of received bytes for the log.
QString printable(const QByteArray& bytes, qsizetype maxChars = 160);

// Receive buffer of one connection: lines of bounded length plus exact-length
// binary reads, for protocols that switch between the two on one stream.
class InputBuffer {
public:
    explicit InputBuffer(qsizetype maxLine) : maxLine_(maxLine) {}

    void append(const QByteArray& bytes);
    // The next complete line without its CR LF, or nullopt when none is complete.
    // An over-long line is thrown away up to its LF; overlongLines() counts them.
    std::optional<QByteArray> takeLine();
    qsizetype available() const { return buf_.size() - pos_; }
    QByteArray take(qsizetype n);
    // Releases the bytes already handed out; call once per batch, not per line.
    void compact();
    int overlongLines() const { return overlong_; }

private:
    QByteArray buf_;
    qsizetype pos_ = 0;
    qsizetype scan_ = 0; // where the search for LF resumes, so long lines are not rescanned
    qsizetype maxLine_;
    bool discarding_ = false;
    int overlong_ = 0;
};

} // namespace sim
