#pragma once

// Which feature handles which message of the communication server, whether handling it may open
// a box and whether it marks its sender online. Each feature declares the codes it takes; the
// session routes every line from this one table, and its box gate asks it before a line is
// handed over.

#include <QList>

#include <functional>
#include <map>

struct CommLine;

class CommDispatch {
public:
    using Handler = std::function<void(const CommLine&)>;
    using BoxCheck = std::function<bool(const CommLine&)>;

    // Routes `codes` to `handler`; a code routed twice is a fault of the program. `mayOpenBox`
    // says whether handling a line may open a box or dialog (none: never); with
    // `marksSenderOnline` the student who sent such a line is online, whatever the map showed.
    void Route(const QList<int>& codes, const Handler& handler, const BoxCheck& mayOpenBox = {},
               bool marksSenderOnline = false);
    // Hands the line to the handler of its code; false when no feature takes the code.
    bool Dispatch(const CommLine& message) const;
    // Whether handling the line may open a box; a line no feature takes opens none.
    bool MayOpenBox(const CommLine& message) const;
    bool MarksSenderOnline(const CommLine& message) const;

private:
    struct Entry {
        Handler handle;
        BoxCheck mayOpenBox;
        bool marksSenderOnline = false;
    };
    const Entry* Find(const CommLine& message) const;
    std::map<int, Entry> routes_;
};
