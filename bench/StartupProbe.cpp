// Preloaded by bench/startup.sh into the program being measured: once the login dialog (the
// top-level widget named Form_Login) has painted for the first time, it prints how long the
// process took to get there and its peak resident memory, and ends the process at once.
// Nothing of it is part of the program.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Peak resident memory of this process in KiB (VmHWM).
long PeakRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void Report() {
    // The script takes the wall clock in microseconds just before it starts the program.
    const long long started = qEnvironmentVariable("QUORVANE_PROBE_T0").toLongLong();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long micros = now.tv_sec * 1000000LL + now.tv_nsec / 1000;
    std::printf("probe ms=%.1f peak_kib=%ld\n", double(micros - started) / 1000.0, PeakRssKiB());
    std::fflush(stdout);
    ::_exit(0);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("Form_Login")) {
            reported_ = true;
            // Measured once the paint has been handled and the event loop turns again.
            QTimer::singleShot(0, &Report);
        }
        return false;
    }

private:
    bool reported_ = false;
};

void Install() {
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
