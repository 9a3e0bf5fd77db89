#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <optional>

// What a course address stands for, whether the teacher typed it or another participant pushed
// it. Preview, the push of others and the embedded browser all read a text through
// AddressOfText, so the three never disagree about what an address means.
struct CourseAddress {
    enum class Kind {
        Blank,   // nothing but blanks
        Network, // a scheme and a host: http://..., rtsp://..., or a host name without a scheme
        Local,   // a path on this machine, or a file: address
        Other,   // any other scheme: javascript:, data:, view-source:, mailto:, ...
    };
    Kind kind = Kind::Blank;
    QString scheme;    // lower case; "http" for a host written without one
    QString localPath; // Local: the absolute path
    // What to hand the shell: the text as written, except that a host written without a scheme
    // gets "http://" and a relative path the working folder, so the shell cannot read it
    // differently.
    QString target;
    QUrl url; // the same for the browser
};

// Reads a course address. Blanks, control and format characters around it are no part of it
// (a text of nothing else is Blank), however they came: typed, or as bytes from the wire. Text
// without a scheme names an existing file or folder (relative to
// `workingFolder`) when there is one; otherwise it is a web address when it reads as a host name
// ("www.school.example", "www.school.example:8080/unit3.html"), and a local path when it does not.
CourseAddress AddressOfText(const QString& text, const QString& workingFolder);

// Whether a target that another participant pushed may be handed to the desktop shell: network
// addresses of the kinds course material uses, or existing local files that cannot run as a
// program. Anything else could start programs on the teacher's machine.
bool IsSafePushedTarget(const CourseAddress& address);
// The same for a text, read against the current working folder.
bool IsSafePushedTarget(const QString& target);

// Whether the embedded browser may show the address: a web page (http, https) or a local file
// that cannot run as a program. Other schemes would run script in the page on show
// (javascript:), show the browser's own pages (chrome:, view-source:) or a page made up by
// whoever sent the address (data:).
bool IsSafeBrowserAddress(const CourseAddress& address);

// Whether an existing local path lies inside one of `folders`, symbolic links resolved on both
// sides, so that neither a link inside a folder nor ".." leads out of it.
bool IsInsideFolders(const QString& localPath, const QStringList& folders);

// How many players the pushes of others may start. The desktop does not say when a player ends,
// so a player counts as playing for SpacingMs after it started: one per medium at a time, and
// at most PerWindow in any WindowMs for both media together. A burst of pushes cannot start a
// player each.
class PushedPlayerLimit {
public:
    enum class Medium { Audio, Video };
    static constexpr std::uint32_t SpacingMs = 15000;
    static constexpr std::uint32_t WindowMs = 60000;
    static constexpr int PerWindow = 4;

    // Whether a player for `medium` may start at the tick reading `now`; counts it when it may.
    bool Allow(Medium medium, std::uint32_t now);

private:
    std::optional<std::uint32_t> lastStart_[2];
    std::deque<std::uint32_t> recent_; // starts within the last WindowMs, oldest first
};
