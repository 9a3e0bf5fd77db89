#include "PrivateBus.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

PrivateBus::PrivateBus() {
    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    daemon_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    // It complains on stderr that it may not raise its file limit; that does not matter here.
    daemon_.setStandardErrorFile(QProcess::nullDevice());
    StopWithThisProcess(daemon_);
    daemon_.start();
    if (!daemon_.waitForStarted(5000))
        return;
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromLatin1(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(5000))
        daemon_.kill();
    daemon_.waitForFinished(5000);
}

void StopWithThisProcess(QProcess& process) {
    // A test that crashes must not leave its helpers running.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}
