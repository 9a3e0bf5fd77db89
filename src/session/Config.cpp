/*
 * Reads the teacher's settings from one ini file. Each reader parses the whole file afresh through
 * ReadConfigFile, which strips leading blanks before inih sees the text. Each reader returns its
 * defaults when the path is empty or the file cannot be opened or parsed. Where a key is repeated,
 * its first value counts. Each reader checks its own values and keeps the default for one it
 * cannot use.
 */
#include "session/Config.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/WireCharset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <optional>

#include <INIReader.h>

namespace {

// inih takes an indented line for the continuation of the value above it, so an indented
// "Port=5400" under "Host=..." would end up inside the host. Such files are usually written
// with blanks before a key meaning nothing; the lines lose them before parsing.
QByteArray WithoutLeadingBlanks(const QByteArray& contents) {
    QByteArray result;
    result.reserve(contents.size());
    for (const QByteArray& line : contents.split('\n')) {
        qsizetype start = 0;
        // Only spaces and tabs are stripped; a '\r' of a Windows line end stays at the end of its
        // line.
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        result += QByteArrayView(line).sliced(start);
        // Every piece gets its '\n' back, so "a\nb" becomes "a\nb\n".
        result += '\n';
    }
    return result;
}

// inih joins a repeated key's values with line breaks; the first one counts.
std::string FirstValue(const std::string& value) {
    // With no line break, find gives npos and substr keeps the whole value; "a\nb" gives "a".
    return value.substr(0, value.find('\n'));
}

// The parsed file; nothing when there is none to read. INIReader matches sections and keys
// without regard to case and trims values.
std::optional<INIReader> ReadConfigFile(const QString& iniPath) {
    QFile file(iniPath);
    if (iniPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contents = WithoutLeadingBlanks(file.readAll());
    std::optional<INIReader> reader(std::in_place, contents.constData(),
                                    static_cast<size_t>(contents.size()));
    // Only a negative result drops the file; a positive one, the line of the first syntax error,
    // keeps what was parsed.
    if (reader->ParseError() < 0)
        return std::nullopt;
    return reader;
}

} // namespace

NameServerConfig ReadNameServerConfig(const QString& iniPath) {
    NameServerConfig config{DefaultNameServerHost, DefaultNameServerPort};
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    if (!reader)
        return config;
    // An absent Host key gives the default host again.
    config.Host = QByteArray::fromStdString(
        FirstValue(reader->Get("NameServer", "Host", DefaultNameServerHost)));
    const std::string port = FirstValue(reader->Get("NameServer", "Port", ""));
    try {
        // Port changes only when WireToInt returns without a ConversionError; an absent key is
        // read as the empty string.
        config.Port = WireToInt(QByteArray::fromStdString(port));
    } catch (const ConversionError&) {
        // A port that is no number falls back to the default without a word.
    }
    return config;
}

WireCharsetConfig ReadWireCharsetConfig(const QString& iniPath) {
    // Error stays empty unless a value is given that cannot be used.
    WireCharsetConfig config{DefaultWireCharacterSet, {}};
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    if (!reader)
        return config;
    const QByteArray value =
        QByteArray::fromStdString(FirstValue(reader->Get("Wire", "CharacterSet", "")));
    if (value.isEmpty())
        return config;
    // A value with a non-empty canonical form is stored in that form; otherwise the default name
    // stays and only Error is filled.
    if (const QByteArray canonical = CanonicalWireCharacterSet(value); !canonical.isEmpty()) {
        config.Name = canonical;
        return config;
    }
    const QString name = QString::fromUtf8(value);
    const QString file = QLatin1StringView(ConfigFileName);
    const QString fallback = QLatin1StringView(DefaultWireCharacterSet);
    // Whoever wrote UTF-8 there would be puzzled by "not known"; they learn which sets would do.
    if (IsKnownCharacterSet(value)) {
        QStringList usable;
        for (const QByteArray& set : WireCharacterSets())
            usable << QString::fromLatin1(set);
        config.Error = QCoreApplication::translate(
                           "Config", "The character set \"%1\" in the setting CharacterSet of "
                                     "section [Wire] of %2 cannot be used: the classroom needs "
                                     "one of %3; %4 is used.")
                           .arg(name, file, usable.join(QStringLiteral(", ")), fallback);
    } else {
        config.Error = QCoreApplication::translate(
                           "Config", "The character set \"%1\" in the setting CharacterSet of "
                                     "section [Wire] of %2 is not known; %3 is used.")
                           .arg(name, file, fallback);
    }
    return config;
}

bool ReadReportAutoSave(const QString& iniPath) {
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    // No readable file, or no AutoSave key in it, both mean saving automatically.
    return !reader || reader->GetBoolean("Report", "AutoSave", true);
}

ArchiveConfig ReadArchiveConfig(const QString& iniPath) {
    ArchiveConfig config;
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    if (!reader)
        return config;
    config.Enabled = reader->GetBoolean("Archive", "Enabled", true);
    const long days = reader->GetInteger("Archive", "KeepDays", 0);
    // Days outside 1..1000000, such as -5 or 1000001, give 0, and the bound keeps the cast to int
    // in range.
    config.KeepDays = days > 0 && days <= 1000000 ? static_cast<int>(days) : 0;
    return config;
}

QStringList ReadCourseLocalFolders(const QString& iniPath) {
    QStringList folders;
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    if (!reader)
        return folders;
    const QString value = QFile::decodeName(
        QByteArray::fromStdString(FirstValue(reader->Get("Course", "LocalFolders", ""))));
    // Entries are separated by ':'. "~/notes" becomes the home path followed by "/notes", while a
    // relative or empty entry is dropped.
    for (QString folder : value.split(QLatin1Char(':'))) {
        folder = folder.trimmed();
        if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
            folder.replace(0, 1, QDir::homePath());
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    }
    return folders;
}

QuestionsConfig ReadQuestionsConfig(const QString& iniPath) {
    QuestionsConfig config;
    const std::optional<INIReader> reader = ReadConfigFile(iniPath);
    if (!reader)
        return config;
    // A value below `least`, or one that is no number, keeps `fallback`. So AlertMinutes=0 is
    // taken, while QuietMinutes=0 keeps its default.
    const auto minutes = [&](const char* key, int fallback, int least) {
        const std::string text = FirstValue(reader->Get("Questions", key, ""));
        try {
            const int value = WireToInt(QByteArray::fromStdString(text));
            return value >= least ? value : fallback;
        } catch (const ConversionError&) {
            return fallback;
        }
    };
    config.alertMinutes = minutes("AlertMinutes", config.alertMinutes, 0);
    config.quietMinutes = minutes("QuietMinutes", config.quietMinutes, 1);
    // Without the key, the default faces stay; with it, even an empty value clears them.
    if (!reader->HasValue("Questions", "HelpFaces"))
        return config;
    config.helpFaces.clear();
    const QByteArray faces =
        QByteArray::fromStdString(FirstValue(reader->Get("Questions", "HelpFaces", "")));
    // Faces may be separated by commas, blanks or both: "1, 3 3,9" gives 1 and 3, leaving out the
    // repeated 3 and the 9, which lies outside 1..7.
    for (const QByteArray& face : faces.split(',')) {
        for (const QByteArray& word : face.simplified().split(' ')) {
            if (word.isEmpty())
                continue;
            try {
                const int status = WireToInt(word);
                if (status >= 1 && status <= 7 && !config.helpFaces.contains(status))
                    config.helpFaces << status;
            } catch (const ConversionError&) {
                // A word that is no face is left out; the others still count.
            }
        }
    }
    return config;
}
