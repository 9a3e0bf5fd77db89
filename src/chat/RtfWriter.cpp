#include "chat/RtfWriter.h"

#include "common/Errors.h"
#include "common/SafeFile.h"
#include "common/WireCharset.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace {

// The code page the file declares (\ansicpg1252 in Header()): its bytes are what every reader
// understands, whatever character set the classroom's wire uses.
constexpr char FileCodePage[] = "windows-1252";

// The byte of each character above ASCII that the file's code page has, read from the same
// converters as the wire text.
const QHash<char16_t, uchar>& CodePageBytes() {
    static const QHash<char16_t, uchar> bytes = [] {
        const QString table = CharacterSetTable(FileCodePage);
        QHash<char16_t, uchar> byCharacter;
        for (qsizetype value = 0x80; value < table.size(); ++value) {
            // A byte the page leaves undefined reads as a control or private-use character;
            // readers drop such a byte or show something else for it.
            const QChar::Category category = table[value].category();
            if (category != QChar::Other_Control && category != QChar::Other_PrivateUse)
                byCharacter.insert(table[value].unicode(), uchar(value));
        }
        return byCharacter;
    }();
    return bytes;
}

// The formatting of one run of text, as far as the file keeps it.
struct RunStyle {
    int font = 0;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0; // 0: the reader's automatic text colour

    bool operator==(const RunStyle&) const = default;
};

void AppendEscaped(QByteArray& out, const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '\\':
            out += "\\\\";
            continue;
        case '{':
            out += "\\{";
            continue;
        case '}':
            out += "\\}";
            continue;
        case '\t':
            out += "\\tab ";
            continue;
        case QChar::LineSeparator:
            out += "\\line ";
            continue;
        default:
            break;
        }
        if (u < 0x20) {
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else if (u < 0x80) {
            out += char(u);
        } else if (const auto byte = CodePageBytes().constFind(u); byte != CodePageBytes().cend()) {
            out += "\\'" + QByteArray::number(*byte, 16);
        } else {
            // Readers that know \u take the code point, a 16-bit signed number; others show the
            // question mark after it. A character beyond 16 bits comes here as two surrogates,
            // each a \u of its own. The mark goes as a hex byte: some readers lose the character
            // after a bare '?'.
            const int signedUnit = u > 0x7FFF ? int(u) - 0x10000 : int(u);
            out += "\\u" + QByteArray::number(signedUnit) + "\\'3f";
        }
    }
}

QString FamilyOf(const QTextCharFormat& format, const QString& fallback) {
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.front().isEmpty())
            return families.front();
    }
    return fallback;
}

double PointsOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 0.75 : 9.0;
}

class RtfBuilder {
public:
    explicit RtfBuilder(const QTextDocument& document)
        : defaultFamily_(document.defaultFont().family()),
          defaultPoints_(PointsOf(document.defaultFont())) {
        families_ << defaultFamily_;
        first_.halfPoints = int(std::lround(defaultPoints_ * 2));
    }

    QByteArray Build(const QTextDocument& document) {
        body_.reserve(static_cast<qsizetype>(document.characterCount()) * 2);
        // Every line is a paragraph closed by \par; formatting carries on across paragraphs.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                SwitchTo(StyleOf(fragment.charFormat()));
                AppendEscaped(body_, fragment.text());
            }
            body_ += "\\par\n";
        }
        return Header() + "\\pard\\plain" + FormatWords({}, first_, true) + ' ' + body_ + "}\n";
    }

private:
    RunStyle StyleOf(const QTextCharFormat& format) {
        RunStyle style;
        style.font = FontIndex(FamilyOf(format, defaultFamily_));
        const double points = format.hasProperty(QTextFormat::FontPointSize)
                                  ? format.fontPointSize()
                                  : defaultPoints_;
        style.halfPoints = int(std::lround(points * 2));
        style.bold = format.fontWeight() > QFont::Medium;
        style.italic = format.fontItalic();
        style.underline = format.fontUnderline();
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            style.colour = ColourIndex(format.foreground().color());
        return style;
    }

    int FontIndex(const QString& family) {
        qsizetype at = families_.indexOf(family);
        if (at < 0) {
            families_ << family;
            at = families_.size() - 1;
        }
        return int(at);
    }

    // Entry 0 of the colour table is the reader's automatic colour, so ours start at 1.
    int ColourIndex(const QColor& colour) {
        const QRgb rgb = colour.rgb() & RGB_MASK;
        auto it = colourIndex_.constFind(rgb);
        if (it == colourIndex_.cend()) {
            colours_ << rgb;
            it = colourIndex_.insert(rgb, int(colours_.size()));
        }
        return *it;
    }

    // The control words that turn style `from` into `to`; all of them when `all` is set.
    static QByteArray FormatWords(const RunStyle& from, const RunStyle& to, bool all) {
        QByteArray words;
        if (all || from.font != to.font)
            words += "\\f" + QByteArray::number(to.font);
        if (all || from.halfPoints != to.halfPoints)
            words += "\\fs" + QByteArray::number(to.halfPoints);
        if (all || from.bold != to.bold)
            words += to.bold ? "\\b" : "\\b0";
        if (all || from.italic != to.italic)
            words += to.italic ? "\\i" : "\\i0";
        if (all || from.underline != to.underline)
            words += to.underline ? "\\ul" : "\\ulnone";
        if (all || from.colour != to.colour)
            words += "\\cf" + QByteArray::number(to.colour);
        return words;
    }

    void SwitchTo(const RunStyle& style) {
        if (!started_) {
            // The first run's formatting is set once, before the first paragraph.
            first_ = current_ = style;
            started_ = true;
            return;
        }
        if (style == current_)
            return;
        body_ += FormatWords(current_, style, false) + ' ';
        current_ = style;
    }

    QByteArray Header() const {
        QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < families_.size(); ++i) {
            header += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            QString name = families_[i];
            AppendEscaped(header, name.remove(QLatin1Char(';')));
            header += ";}";
        }
        header += "}\n{\\colortbl ;";
        for (const QRgb rgb : colours_)
            header += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                      QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                      ';';
        header += "}\n";
        return header;
    }

    QString defaultFamily_;
    double defaultPoints_;
    QStringList families_;
    QList<QRgb> colours_; // in table order
    QHash<QRgb, int> colourIndex_;
    QByteArray body_;
    RunStyle first_;
    RunStyle current_;
    bool started_ = false;
};

} // namespace

QByteArray DocumentToRtf(const QTextDocument& document) {
    return RtfBuilder(document).Build(document);
}
