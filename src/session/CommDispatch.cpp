#include "session/CommDispatch.h"

#include "common/CommMessages.h"
#include "common/Errors.h"

void TCommDispatch::Route(const QList<int>& codes, const Handler& handler) {
    for (const int code : codes)
        if (!handlers_.emplace(code, handler).second)
            throw AppError(QStringLiteral("Code %1 is handled twice").arg(code));
}

bool TCommDispatch::Dispatch(const CommLine& message) const {
    if (!message.code)
        return false;
    const auto found = handlers_.find(*message.code);
    if (found == handlers_.end())
        return false;
    found->second(message);
    return true;
}
