/*
 * Keeps an INI file as a list of lines without their line ends, and remembers whether the file
 * used CRLF and whether it ended with a line end, so Contents rebuilds the untouched text byte for
 * byte. FindKey walks the lines, tracks the current section header, and returns the first matching
 * setting together with the offsets of its value. Value slices the line at those offsets, and
 * SetValue splices a new value into them. When the key is missing, SetValue inserts a new line
 * into the first matching section, or appends a new section at the end.
 */
#include "settings/IniText.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray Trimmed(QByteArrayView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    // A trailing carriage return counts as a trailing blank here.
    while (end > start && (IsBlank(text[end - 1]) || text[end - 1] == '\r'))
        --end;
    return text.sliced(start, end - start).toByteArray();
}

bool IsComment(const QByteArray& trimmed) {
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// The name of a section header line, or nullopt for any other line.
std::optional<QByteArray> SectionName(const QByteArray& line) {
    const QByteArray trimmed = Trimmed(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    // For "[ Main ] ; x", close is 7, so the slice is " Main ", which trims to "Main"; anything
    // after ']' is ignored.
    return Trimmed(QByteArrayView(trimmed).sliced(1, close - 1));
}

bool SameName(const QByteArray& a, const QByteArray& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsSetting(const QByteArray& line) {
    const QByteArray trimmed = Trimmed(line);
    return !trimmed.isEmpty() && !IsComment(trimmed) && !SectionName(line) &&
           (trimmed.contains('=') || trimmed.contains(':'));
}

} // namespace

IniText::IniText(const QByteArray& contents) {
    if (contents.isEmpty())
        return;
    // A single CRLF anywhere makes every line rejoin with CRLF.
    if (contents.contains("\r\n"))
        lineEnd_ = "\r\n";
    endsWithLineEnd_ = contents.endsWith('\n');
    QByteArray text = contents;
    // Chopping the final '\n' stops split from adding an empty last line: "a\nb\n" gives
    // ["a","b"].
    if (endsWithLineEnd_)
        text.chop(1);
    lines_ = text.split('\n');
    for (QByteArray& line : lines_) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
}

std::optional<IniText::KeyLine> IniText::FindKey(const QByteArray& section,
                                                 const QByteArray& key) const {
    QByteArray current;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QByteArray& line = lines_[i];
        if (const std::optional<QByteArray> name = SectionName(line)) {
            current = *name;
            continue;
        }
        // Lines before the first header belong to the empty section name.
        if (!SameName(current, section) || !IsSetting(line))
            continue;
        // The reader splits at the first '=' or ':', whichever comes first.
        qsizetype equals = line.indexOf('=');
        const qsizetype colon = line.indexOf(':');
        if (equals < 0 || (colon >= 0 && colon < equals))
            equals = colon;
        if (!SameName(Trimmed(QByteArrayView(line).first(equals)), key))
            continue;
        KeyLine found;
        found.line = i;
        found.valueStart = equals + 1;
        while (found.valueStart < line.size() && IsBlank(line[found.valueStart]))
            ++found.valueStart;
        // An inline comment starts at a ';' after a blank.
        found.valueEnd = line.size();
        for (qsizetype j = found.valueStart; j < line.size(); ++j) {
            // "a=x;y" keeps the ';' in the value, while "a=x ;y" gives the value "x".
            if (line[j] == ';' && j > 0 && IsBlank(line[j - 1])) {
                found.valueEnd = j;
                break;
            }
        }
        // An empty value leaves valueEnd equal to valueStart.
        while (found.valueEnd > found.valueStart && IsBlank(line[found.valueEnd - 1]))
            --found.valueEnd;
        return found;
    }
    return std::nullopt;
}

std::optional<QByteArray> IniText::Value(const QByteArray& section, const QByteArray& key) const {
    const std::optional<KeyLine> found = FindKey(section, key);
    if (!found)
        return std::nullopt;
    return lines_[found->line].mid(found->valueStart, found->valueEnd - found->valueStart);
}

void IniText::SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
    if (const std::optional<KeyLine> found = FindKey(section, key)) {
        QByteArray& line = lines_[found->line];
        // Only the value span changes, so the key's spelling, the spacing and the inline comment
        // all stay.
        line.replace(found->valueStart, found->valueEnd - found->valueStart, value);
        return;
    }
    const QByteArray setting = key + '=' + value;
    // After the last setting of the first section of that name, so the comments and blank
    // lines that follow it stay with whatever they stand before.
    qsizetype header = -1;
    qsizetype lastSetting = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (const std::optional<QByteArray> name = SectionName(lines_[i])) {
            // The scan stops at the next header, so later sections with the same name are never
            // used.
            if (header >= 0)
                break;
            if (SameName(*name, section))
                header = lastSetting = i;
        } else if (header >= 0 && IsSetting(lines_[i])) {
            lastSetting = i;
        }
    }
    if (header >= 0) {
        lines_.insert(lastSetting + 1, setting);
        return;
    }
    // Adds one blank separator line unless the last line is already blank.
    if (!lines_.isEmpty() && !Trimmed(lines_.back()).isEmpty())
        lines_ << QByteArray();
    lines_ << '[' + section + ']' << setting;
    endsWithLineEnd_ = true;
}

QByteArray IniText::Contents() const {
    QByteArray text = lines_.join(lineEnd_);
    // No lines gives empty contents, even with the default endsWithLineEnd_.
    if (!lines_.isEmpty() && endsWithLineEnd_)
        text += lineEnd_;
    return text;
}
