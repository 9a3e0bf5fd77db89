#pragma once

// Which feature handles which message of the communication server. Each feature declares the
// codes it takes; the window routes every line from this one table.

#include <QList>

#include <functional>
#include <map>

struct CommLine;

class TCommDispatch {
public:
    using Handler = std::function<void(const CommLine&)>;

    // Routes `codes` to `handler`; a code routed twice is a fault of the program.
    void Route(const QList<int>& codes, const Handler& handler);
    // Hands the line to the handler of its code; false when no feature takes the code.
    bool Dispatch(const CommLine& message) const;

private:
    std::map<int, Handler> handlers_;
};
