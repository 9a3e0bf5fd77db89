// The name server: credentials, course choice, where the other two servers
// are, the Skype name and the class list, one step per client reply.
#pragma once

#include "Session.h"

namespace sim {

class NameSession : public Session {
public:
    NameSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent);

protected:
    void onConnected() override;
    void onLine(const QByteArray& line) override;

private:
    enum class Step { Credentials, Course, Assignment, Done };
    void checkCredentials(FieldCursor& fields);
    Step step_ = Step::Credentials;
};

} // namespace sim
