// The simulator run as a program on free ports, and a teacher connected to it, for its tests.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace simtest {

// The simulator under test; CLASSROOM_SIM names another build of it.
inline QString SimulatorProgram() {
    const QString other = qEnvironmentVariable("CLASSROOM_SIM");
    return other.isEmpty() ? QStringLiteral(SIMULATOR_EXE) : other;
}

inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    QElapsedTimer watch;
    watch.start();
    while (!done()) {
        if (watch.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

inline QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

inline QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The simulator on free ports with its stdout and stderr in files of the folder.
class Simulator {
public:
    Simulator(const QTemporaryDir& folder, const QStringList& options)
        : stdout_(folder.filePath("stdout")), stderr_(folder.filePath("stderr")) {
        process_.setStandardOutputFile(stdout_);
        process_.setStandardErrorFile(stderr_);
        process_.start(SimulatorProgram(),
                       QStringList{"--name-port", "0", "--comm-port", "0", "--image-port", "0",
                                   "--web-port", "0", "--no-faces", "--tick-ms", "10"} +
                           options);
    }
    ~Simulator() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    // The communication server's port from the line on stdout; 0 when it never came.
    int CommPort() {
        static const QRegularExpression comm(QStringLiteral(R"(comm=(\d+))"));
        int port = 0;
        WaitFor(
            [&] {
                const auto match = comm.match(ReadText(stdout_));
                port = match.hasMatch() ? match.captured(1).toInt() : 0;
                return port != 0 || process_.waitForFinished(0);
            },
            20000);
        return port;
    }
    QString Stderr() const { return ReadText(stderr_); }
    // Ends it as a terminal's Ctrl+C would; true when it exited by itself with status 0.
    bool Stop() {
        process_.terminate();
        return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QString stdout_;
    QString stderr_;
};

// A teacher identified to the communication server, so the scripted class talks.
inline bool ConnectTeacher(QTcpSocket& socket, int port) {
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (!socket.waitForConnected(10000))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(10000))
            return false;
    socket.write("\xC2\xC3\xC4$$$2$$$Ann$$$Lee$$$Biology\r\n");
    return socket.waitForBytesWritten(10000);
}

} // namespace simtest
