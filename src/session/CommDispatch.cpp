#include "session/CommDispatch.h"

#include "common/CommMessages.h"
#include "common/Errors.h"

void TCommDispatch::Route(const QList<int>& codes, const Handler& handler,
                          const BoxCheck& mayOpenBox, bool marksSenderOnline) {
    for (const int code : codes)
        if (!routes_.emplace(code, Entry{handler, mayOpenBox, marksSenderOnline}).second)
            throw AppError(QStringLiteral("Code %1 is handled twice").arg(code));
}

const TCommDispatch::Entry* TCommDispatch::Find(const CommLine& message) const {
    if (!message.code)
        return nullptr;
    const auto found = routes_.find(*message.code);
    return found == routes_.end() ? nullptr : &found->second;
}

bool TCommDispatch::Dispatch(const CommLine& message) const {
    const Entry* entry = Find(message);
    if (!entry)
        return false;
    entry->handle(message);
    return true;
}

bool TCommDispatch::MayOpenBox(const CommLine& message) const {
    const Entry* entry = Find(message);
    return entry && entry->mayOpenBox && entry->mayOpenBox(message);
}

bool TCommDispatch::MarksSenderOnline(const CommLine& message) const {
    const Entry* entry = Find(message);
    return entry && entry->marksSenderOnline;
}
