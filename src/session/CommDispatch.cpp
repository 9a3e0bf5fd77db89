/*
 * Keeps one table from inbound code to entry. Route fills it and refuses a code twice. Dispatch,
 * MayOpenBox and MarksSenderOnline each look the line up through Find, so a line whose code is
 * absent or unrouted gets no handler, and false from each of them.
 */
#include "session/CommDispatch.h"

#include "common/CommMessages.h"
#include "common/Errors.h"

void CommDispatch::Route(const QList<int>& codes, const Handler& handler,
                         const BoxCheck& mayOpenBox, bool marksSenderOnline) {
    // A repeated code throws only after the earlier codes of the same list are entered; emplace
    // keeps the first entry.
    for (const int code : codes)
        if (!routes_.emplace(code, Entry{handler, mayOpenBox, marksSenderOnline}).second)
            throw AppError(QStringLiteral("Code %1 is handled twice").arg(code));
}

const CommDispatch::Entry* CommDispatch::Find(const CommLine& message) const {
    if (!message.code)
        return nullptr;
    const auto found = routes_.find(*message.code);
    return found == routes_.end() ? nullptr : &found->second;
}

bool CommDispatch::Dispatch(const CommLine& message) const {
    const Entry* entry = Find(message);
    if (!entry)
        return false;
    entry->handle(message);
    return true;
}

bool CommDispatch::MayOpenBox(const CommLine& message) const {
    const Entry* entry = Find(message);
    // A route made without a BoxCheck is never asked and counts as opening no box.
    return entry && entry->mayOpenBox && entry->mayOpenBox(message);
}

bool CommDispatch::MarksSenderOnline(const CommLine& message) const {
    const Entry* entry = Find(message);
    return entry && entry->marksSenderOnline;
}
