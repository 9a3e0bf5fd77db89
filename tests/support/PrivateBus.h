#pragma once

// A D-Bus daemon of the test's own, so that what a test broadcasts reaches only its own
// participants and never another test's running beside it on the shared session bus.

#include <QProcess>
#include <QString>

#include <functional>

class PrivateBus {
public:
    PrivateBus();  // starts the daemon; Address() is empty when that failed
    ~PrivateBus(); // stops it
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString Address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

// Makes a helper process end when the test program ends, even by a crash.
void StopWithThisProcess(QProcess& process);

// Waits, processing events, until `done` holds; false after the time-out.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
