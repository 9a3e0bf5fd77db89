/*
 * Builds the course material in memory: an HTML home page that links to the lesson audio and
 * video, a WAV tone, and an MJPEG AVI. The two media files are assembled from nested RIFF chunks,
 * with every integer written little-endian by putU32 and putU16. Each generator returns the
 * complete file bytes and keeps no state.
 */
#include "CourseMedia.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cmath>

namespace sim {
namespace {

// RIFF integers are little-endian whatever the host order is.
void putU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A RIFF chunk: four-letter id, little-endian size, payload, padding to an even length.
QByteArray chunk(const char* id, const QByteArray& payload) {
    QByteArray out(id, 4);
    putU32(out, quint32(payload.size()));
    out += payload;
    // The size field counts only the payload, not the pad byte. A 5-byte payload is stored with
    // size 5 plus one zero, giving a 14-byte chunk.
    if (payload.size() % 2)
        out.append('\0');
    return out;
}

QByteArray list(const char* type, const QByteArray& payload) {
    // The four-letter list type sits inside the payload, so the LIST size counts it.
    return chunk("LIST", QByteArray(type, 4) + payload);
}

// Only these four characters are rewritten; every other byte, non-ASCII included, passes through
// unchanged under the page's iso-8859-1 charset.
QByteArray escapeHtml(const QByteArray& text) {
    QByteArray out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QByteArray courseHomePage(const QByteArray& course, const QByteArray& base) {
    // An empty course name becomes "Course", so the title and heading are never blank.
    const QByteArray name = escapeHtml(course.isEmpty() ? QByteArray("Course") : course);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"iso-8859-1\"><title>" + name +
           " - Unit 3</title>\n<style>body{font-family:sans-serif;margin:2em;color:#223}"
           "h1{color:#2a5d9f}li{margin:.4em 0}</style></head>\n<body><h1>" +
           name +
           ": Unit 3</h1>\n<p>Today we look at cells: what they are made of and how they "
           "divide.</p>\n<ul><li><a href=\"" +
           base +
           "/lesson.wav\">Listen: the introduction"
           "</a></li>\n<li><a href=\"" +
           base +
           "/lesson.avi\">Watch: cell division</a></li>"
           "</ul>\n<p>Questions go to the chat.</p></body></html>\n";
}

QByteArray lessonAudioWav() {
    constexpr int rate = 8000;
    // 8000 samples a second for two seconds gives 16000 samples, 32000 bytes of PCM.
    constexpr int samples = rate * 2;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // A linear ramp over the first and last 800 samples (0.1 s); at i = 400 the fade is 0.5.
        // The peak amplitude is 8000 out of 32767.
        const double fade = std::min(1.0, std::min(i, samples - i) / 800.0);
        const auto value =
            qint16(std::lround(8000.0 * fade * std::sin(2 * M_PI * 440.0 * i / rate)));
        // The cast to quint16 keeps the two's-complement bits of the signed sample, which 16-bit
        // PCM expects.
        putU16(pcm, quint16(value));
    }
    QByteArray format;
    putU16(format, 1); // PCM
    putU16(format, 1); // mono
    putU32(format, rate);
    // 8000 samples times 2 bytes each gives 16000 bytes a second.
    putU32(format, rate * 2); // bytes per second
    putU16(format, 2);        // block align
    putU16(format, 16);       // bits per sample
    return chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", format) + chunk("data", pcm));
}

QByteArray lessonVideoAvi() {
    // 20 frames at 10 fps make the two seconds the header promises.
    constexpr int width = 160, height = 120, fps = 10, frames = 20;
    QList<QByteArray> jpegs;
    for (int f = 0; f < frames; ++f) {
        QImage frame(width, height, QImage::Format_RGB32);
        frame.fill(QColor(40, 90, 160));
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(250, 210, 60));
        painter.setPen(Qt::NoPen);
        // The dot moves 6 px a frame, from x = 20 to x = 134 at frame 19. With radius 14 it stays
        // inside the 160-pixel width.
        painter.drawEllipse(QPointF(20 + f * 6.0, height / 2.0), 14, 14);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPG", 80);
        jpegs << bytes;
    }
    quint32 largest = 0;
    QByteArray movi, index;
    // Each index entry gives a frame's chunk position measured from the "movi" type field, so the
    // first chunk is at 4. A 1001-byte JPEG becomes a 1010-byte padded chunk, which puts the next
    // one at 1014.
    quint32 offset = 4; // index offsets count from the "movi" type field
    for (const QByteArray& jpeg : jpegs) {
        const QByteArray c = chunk("00dc", jpeg);
        index += "00dc";
        // Every MJPEG frame decodes on its own, so each is flagged as a key frame.
        putU32(index, 0x10); // key frame
        putU32(index, offset);
        putU32(index, quint32(jpeg.size()));
        offset += quint32(c.size());
        movi += c;
        largest = std::max(largest, quint32(jpeg.size()));
    }

    QByteArray avih;
    putU32(avih, 1000000 / fps); // microseconds per frame
    // The largest frame times the frame rate is an upper bound on the stream's bytes per second.
    putU32(avih, largest * fps); // max bytes per second
    putU32(avih, 0);             // padding granularity
    // This flag announces the idx1 chunk appended at the end.
    putU32(avih, 0x10);          // has index
    putU32(avih, frames);
    putU32(avih, 0); // initial frames
    putU32(avih, 1); // streams
    putU32(avih, largest);
    putU32(avih, width);
    putU32(avih, height);
    for (int i = 0; i < 4; ++i)
        putU32(avih, 0);

    QByteArray strh("vids", 4);
    strh += "MJPG";
    putU32(strh, 0);   // flags
    putU16(strh, 0);   // priority
    putU16(strh, 0);   // language
    putU32(strh, 0);   // initial frames
    putU32(strh, 1);   // scale
    putU32(strh, fps); // rate
    putU32(strh, 0);   // start
    putU32(strh, frames);
    putU32(strh, largest);
    // quint32(-1) is 0xFFFFFFFF, which leaves the quality unspecified.
    putU32(strh, quint32(-1)); // quality
    putU32(strh, 0);           // sample size
    putU16(strh, 0);
    putU16(strh, 0);
    putU16(strh, width);
    putU16(strh, height);

    QByteArray strf;
    putU32(strf, 40); // BITMAPINFOHEADER size
    putU32(strf, width);
    putU32(strf, height);
    putU16(strf, 1);  // planes
    putU16(strf, 24); // bits
    strf += "MJPG";
    // Uncompressed frame size: 160 × 120 × 3 = 57600 bytes.
    putU32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i)
        putU32(strf, 0);

    const QByteArray header =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    // hdrl, movi and idx1 follow each other in this order inside "AVI ", and the index offsets
    // were computed against the movi list built above.
    return chunk("RIFF", QByteArray("AVI ") + header + list("movi", movi) + chunk("idx1", index));
}

} // namespace sim
