#include "LagProbe.h"

#include <algorithm>

namespace sim {

namespace {

// The value below which `share` of the sorted values lie (nearest rank).
qint64 rank(const QList<qint64>& sorted, double share) {
    if (sorted.isEmpty())
        return 0;
    const auto at = qsizetype(share * double(sorted.size() - 1) + 0.5);
    return sorted[std::clamp<qsizetype>(at, 0, sorted.size() - 1)];
}

} // namespace

void LagProbe::sent(int connection, qint64 nowMs, qint64 linesBefore) {
    open_.push_back({connection, nowMs, linesBefore});
}

bool LagProbe::answered(int connection, qint64 nowMs) {
    const auto it = std::find_if(open_.begin(), open_.end(), [connection](const Open& o) {
        return o.connection == connection;
    });
    if (it == open_.end())
        return false;
    const Open probe = *it;
    open_.erase(it);
    // A request asked before the window began has its lag counted in the time before; the lines
    // it stands for were handled now, so they count.
    if (probe.sentMs >= windowStartMs_)
        lagsMs_.append(nowMs - probe.sentMs);
    if (linesAtWindowStart_ < 0) {
        linesAtWindowStart_ = probe.linesBefore;
        firstAnswerMs_ = nowMs;
    }
    handledLines_ = probe.linesBefore - linesAtWindowStart_;
    lastAnswerMs_ = nowMs;
    return true;
}

bool LagProbe::awaiting(int connection) const {
    return std::any_of(open_.begin(), open_.end(),
                       [connection](const Open& o) { return o.connection == connection; });
}

void LagProbe::forget(int connection) {
    std::erase_if(open_, [connection](const Open& o) { return o.connection == connection; });
}

void LagProbe::restart(qint64 nowMs) {
    windowStartMs_ = nowMs;
    lagsMs_.clear();
    handledLines_ = 0;
    lastAnswerMs_ = -1;
    firstAnswerMs_ = -1;
    linesAtWindowStart_ = -1;
}

QByteArray LagProbe::report(qint64 nowMs) const {
    QList<qint64> sorted = lagsMs_;
    std::sort(sorted.begin(), sorted.end());
    qint64 oldest = 0;
    for (const Open& o : open_)
        oldest = std::max(oldest, nowMs - o.sentMs);
    // The lines between the window's first answer and its last were handled in that time.
    const double spanS =
        lastAnswerMs_ > firstAnswerMs_ ? double(lastAnswerMs_ - firstAnswerMs_) / 1000.0 : 0.0;
    QByteArray out;
    auto line = [&out](const char* name, const QByteArray& value) {
        out += name;
        out += ' ';
        out += value;
        out += '\n';
    };
    line("probes", QByteArray::number(sorted.size()));
    line("median_ms", QByteArray::number(rank(sorted, 0.5)));
    line("p95_ms", QByteArray::number(rank(sorted, 0.95)));
    line("worst_ms", QByteArray::number(sorted.isEmpty() ? 0 : sorted.last()));
    line("unanswered", QByteArray::number(qsizetype(open_.size())));
    line("oldest_unanswered_ms", QByteArray::number(oldest));
    line("handled_lines", QByteArray::number(handledLines_));
    line("handled_per_s",
         QByteArray::number(spanS > 0 ? double(handledLines_) / spanS : 0.0, 'f', 1));
    line("window_s", QByteArray::number(double(nowMs - windowStartMs_) / 1000.0, 'f', 1));
    return out;
}

} // namespace sim
