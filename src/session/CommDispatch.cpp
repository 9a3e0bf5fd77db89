#include "session/CommDispatch.h"

#include "common/CommMessages.h"
#include "common/Errors.h"

void TCommDispatch::Route(const QList<int>& codes, const Handler& handler,
                          const BoxCheck& mayOpenBox) {
    for (const int code : codes)
        if (!routes_.emplace(code, Entry{handler, mayOpenBox}).second)
            throw AppError(QStringLiteral("Code %1 is handled twice").arg(code));
}

bool TCommDispatch::Dispatch(const CommLine& message) const {
    if (!message.code)
        return false;
    const auto found = routes_.find(*message.code);
    if (found == routes_.end())
        return false;
    found->second.handle(message);
    return true;
}

bool TCommDispatch::MayOpenBox(const CommLine& message) const {
    if (!message.code)
        return false;
    const auto found = routes_.find(*message.code);
    return found != routes_.end() && found->second.mayOpenBox && found->second.mayOpenBox(message);
}
