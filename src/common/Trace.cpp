/*
 * Defines the four trace categories and the functions that write bytes to them: each byte is
 * rendered as one-line text by TraceText, and a long binary block is shown by its size only.
 * TraceToFile opens the file through OpenTraceFile, switches the categories on and installs
 * WriteToTraceFile, which routes messages of trace categories to that file and hands every other
 * message to the handler that was installed before. The file must be set before the handler goes
 * in, because the handler writes through it.
 */
#include "common/Trace.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Off by default: only warnings of these categories would show, and the trace has none.
Q_LOGGING_CATEGORY(TraceNameServer, "quorvane.net.name", QtWarningMsg)
Q_LOGGING_CATEGORY(TraceCommServer, "quorvane.net.comm", QtWarningMsg)
Q_LOGGING_CATEGORY(TraceImageServer, "quorvane.net.image", QtWarningMsg)
Q_LOGGING_CATEGORY(TraceMessenger, "quorvane.messenger", QtWarningMsg)

namespace {

// A long binary block (a face picture) is shown by its size only.
constexpr qsizetype LongestShownBlock = 16;

// Set once by TraceToFile and kept for the rest of the run; it is released from its owner and
// never deleted here.
QFile* traceFile = nullptr;
QtMessageHandler previousHandler = nullptr;
// Messages may come from several threads; the lock keeps their lines from interleaving in the
// file.
QMutex traceFileLock;

bool IsTraceCategory(const char* category) {
    // Nine is the length of the "quorvane." prefix, so every category of this program matches.
    return category && qstrncmp(category, "quorvane.", 9) == 0;
}

void WriteToTraceFile(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!IsTraceCategory(context.category)) {
        previousHandler(type, context, text);
        return;
    }
    // Formatted with the message pattern, so the time stamps from UseTimeStampedMessages reach the
    // file as well.
    const QByteArray line = qFormatLogMessage(type, context, text).toUtf8() + '\n';
    const QMutexLocker lock(&traceFileLock);
    traceFile->write(line);
    // Flushing each line keeps the trace on disk up to the last message, even if the program ends
    // abruptly.
    traceFile->flush();
}

} // namespace

QString TraceText(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is doubled so that a real "\x" in the data stays distinct from an escape;
        // for example, an LF shows as "\x0A" and "a\b" shows as "a\\b".
        if (byte == '\\')
            text += QLatin1String("\\\\");
        else if (byte >= 0x20 && byte < 0x7F)
            text += QLatin1Char(c);
        else
            text += QString::asprintf("\\x%02X", byte);
    }
    return text;
}

namespace {

void Trace(const QLoggingCategory& category, const char* verb, const QByteArray& bytes,
           bool block) {
    if (!category.isDebugEnabled())
        return;
    // At 16 bytes a block is still shown as text; at 17 bytes it is shown as "sent 17 bytes".
    if (block && bytes.size() > LongestShownBlock)
        qCDebug(category).noquote() << verb << bytes.size() << "bytes";
    else
        qCDebug(category).noquote() << verb << TraceText(bytes);
}

} // namespace

void TraceSent(const QLoggingCategory& category, const QByteArray& bytes) {
    Trace(category, "sent", bytes, false);
}

void TraceReceived(const QLoggingCategory& category, const QByteArray& bytes) {
    Trace(category, "received", bytes, false);
}

void TraceSentBlock(const QLoggingCategory& category, const QByteArray& bytes) {
    Trace(category, "sent", bytes, true);
}

void TraceReceivedBlock(const QLoggingCategory& category, const QByteArray& bytes) {
    Trace(category, "received", bytes, true);
}

void TraceEvent(const QLoggingCategory& category, const QString& text) {
    qCDebug(category).noquote() << text;
}

void UseTimeStampedMessages() {
    qSetMessagePattern(QStringLiteral(
        "%{time yyyy-MM-dd hh:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}"));
}

std::unique_ptr<QFile> OpenTraceFile(const QString& path, QString& error) {
    const auto refuse = [&](const QString& why) {
        error =
            QCoreApplication::translate("Trace", "Cannot write the trace to %1: %2").arg(path, why);
        return nullptr;
    };
    // O_NOFOLLOW: a link planted at the name must not carry private messages elsewhere.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // O_NOFOLLOW makes open fail with ELOOP when the name is a symbolic link.
    if (fd < 0)
        return refuse(errno == ELOOP
                          ? QCoreApplication::translate("Trace", "it is a symbolic link.")
                          : QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // fstat checks the file that was opened, not the name, so the name cannot be swapped between
    // the check and the writes.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return refuse(QCoreApplication::translate("Trace", "it is not a file of your own."));
    }
    // A file of the teacher's own that others could read is made private as well.
    if ((info.st_mode & 0077) != 0)
        ::fchmod(fd, info.st_mode & 0700);
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle gives the descriptor to the QFile. On failure it is still ours, so it is
    // closed here.
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file->errorString());
    }
    return file;
}

QString TraceToFile(const QString& path) {
    QString error;
    std::unique_ptr<QFile> file = OpenTraceFile(path, error);
    if (!file)
        return error;
    traceFile = file.release();
    // Turns on debug output for every category under "quorvane.", including any that
    // QT_LOGGING_RULES left off.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.*.debug=true"));
    previousHandler = qInstallMessageHandler(WriteToTraceFile);
    return {};
}
