#include "course/ShellTargets.h"

#include "common/WaitWithEvents.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Nothing anyone can see: blanks, control characters (C0, DEL and C1: an undefined wire byte reads
// as one) and format characters (soft hyphen, zero-width space, direction marks).
bool IsBlank(QChar c) {
    const QChar::Category category = c.category();
    return c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format;
}

QString WithoutBlanksAround(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool IsHarmlessLocalFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.exists() || !file.isFile() || file.isExecutable())
        return false;
    // A desktop launcher runs the program it names when the shell opens it.
    return file.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) != 0;
}

// "www.school.example", "www.school.example/unit3.html", "127.0.0.1:8080/a?b": dot-separated
// labels of letters, digits and hyphens, an optional port and then a path, query or fragment.
// The last label needs a letter unless the host is an IPv4 address, so that "3.14" or "v1.2" stay
// what they are.
bool ReadsAsHost(const QString& text) {
    static const QRegularExpression shape(
        QStringLiteral("^((?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?\\.)+"
                       "([A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?))(?::[0-9]{1,5})?(?:[/?#].*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression ipv4(QStringLiteral("^[0-9]{1,3}(?:\\.[0-9]{1,3}){3}$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    const QString last = match.captured(2);
    const bool named = std::any_of(last.begin(), last.end(), [](QChar c) { return c.isLetter(); });
    if (!named && !ipv4.match(match.captured(1)).hasMatch())
        return false;
    const QUrl url(QStringLiteral("http://") + text, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

CourseAddress AddressOfText(const QString& written, const QString& workingFolder) {
    CourseAddress address;
    // Blanks around an address are no part of it; the shell and the browser drop them as well.
    const QString text = WithoutBlanksAround(written);
    if (text.isEmpty())
        return address;
    address.target = text;
    const bool host = ReadsAsHost(text);
    // One letter before a colon is a drive, not a scheme; and "www.school.example:8080" has a
    // port, not a scheme.
    static const QRegularExpression schemePrefix(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch scheme = schemePrefix.match(text);
    if (!host && scheme.hasMatch()) {
        address.scheme = scheme.captured(1).toLower();
        if (address.scheme == QLatin1String("file")) {
            const QUrl url(text, QUrl::StrictMode);
            address.kind = url.isValid() && url.isLocalFile() ? CourseAddress::Kind::Local
                                                              : CourseAddress::Kind::Other;
            address.localPath = url.toLocalFile();
            address.url = url;
            return address;
        }
        // Addresses often carry a blank or another character a strict reading refuses ("Lesson
        // 1.mp3"); a network address only needs its scheme and host to be sure. The shell still
        // gets the whole text unchanged.
        address.url = QUrl(text, QUrl::TolerantMode);
        address.kind = address.url.isValid() && !address.url.host().isEmpty()
                           ? CourseAddress::Kind::Network
                           : CourseAddress::Kind::Other;
        return address;
    }
    const QString path = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(text));
    // A file of that name is what the teacher or the sender means, even when it reads as a host.
    if (host && !QFileInfo::exists(path)) {
        address.kind = CourseAddress::Kind::Network;
        address.scheme = QStringLiteral("http");
        address.target = QStringLiteral("http://") + text;
        address.url = QUrl(address.target, QUrl::TolerantMode);
        return address;
    }
    address.kind = CourseAddress::Kind::Local;
    address.localPath = path;
    if (QFileInfo(text).isRelative())
        address.target = path;
    address.url = QUrl::fromLocalFile(path);
    return address;
}

bool IsSafePushedTarget(const CourseAddress& address) {
    static const QStringList networkSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                               QStringLiteral("ftp"),  QStringLiteral("rtsp"),
                                               QStringLiteral("mms"),  QStringLiteral("mmsh")};
    switch (address.kind) {
    case CourseAddress::Kind::Network:
        return networkSchemes.contains(address.scheme);
    case CourseAddress::Kind::Local:
        return IsHarmlessLocalFile(address.localPath);
    default:
        return false;
    }
}

bool IsSafePushedTarget(const QString& target) {
    return IsSafePushedTarget(AddressOfText(target, QDir::currentPath()));
}

bool IsSafeBrowserAddress(const CourseAddress& address) {
    switch (address.kind) {
    case CourseAddress::Kind::Network:
        return address.scheme == QLatin1String("http") || address.scheme == QLatin1String("https");
    case CourseAddress::Kind::Local:
        return IsHarmlessLocalFile(address.localPath);
    default:
        return false;
    }
}

bool IsInsideFolders(const QString& localPath, const QStringList& folders) {
    const QString file = QFileInfo(localPath).canonicalFilePath();
    if (file.isEmpty())
        return false;
    return std::any_of(folders.begin(), folders.end(), [&file](const QString& folder) {
        QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty())
            return false;
        // "/srv/lessons" holds "/srv/lessons/a.mp3", not "/srv/lessons-old/a.mp3".
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        return file.startsWith(root);
    });
}

bool PushedPlayerLimit::Allow(Medium medium, std::uint32_t now) {
    while (!recent_.empty() && TicksElapsed(recent_.front(), now) >= WindowMs)
        recent_.pop_front();
    std::optional<std::uint32_t>& last = lastStart_[medium == Medium::Audio ? 0 : 1];
    if ((last && TicksElapsed(*last, now) < SpacingMs) || std::ssize(recent_) >= PerWindow)
        return false;
    last = now;
    recent_.push_back(now);
    return true;
}
