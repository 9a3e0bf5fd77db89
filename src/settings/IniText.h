#pragma once

// A configuration file edited line by line, so that what the settings tool does not change stays
// exactly as the teacher or the administrator wrote it: comments, blank lines, keys of other
// programs' versions, the order of everything and the line ends. Sections and keys are matched
// as the program reads them: without regard to letter case or surrounding blanks, the first of
// repeated keys counting.

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

class IniText {
public:
    explicit IniText(const QByteArray& contents = {});

    // The value of the first `key` in `section` (blanks around it and an inline comment taken
    // off); nullopt when there is none.
    std::optional<QByteArray> Value(const QByteArray& section, const QByteArray& key) const;
    // Gives the first `key` of `section` the value, keeping the line's own spelling, indentation
    // and inline comment; a missing key is added after the last setting of the section, a
    // missing section at the end of the file.
    void SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);

    QByteArray Contents() const;

private:
    struct KeyLine {
        qsizetype line = -1;
        qsizetype valueStart = 0; // in the line, after '=' and its blanks
        qsizetype valueEnd = 0;   // before the inline comment and the blanks before it
    };
    std::optional<KeyLine> FindKey(const QByteArray& section, const QByteArray& key) const;

    QByteArrayList lines_;
    QByteArray lineEnd_ = "\n";
    bool endsWithLineEnd_ = true;
};
