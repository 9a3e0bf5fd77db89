#pragma once

// The protocol trace for support: every line exchanged with the three servers and the messenger,
// each under its own logging category, off unless switched on
// (QT_LOGGING_RULES="quorvane.net.*=true", or --trace FILE for all of them). Passwords never
// reach it: the senders hand over a masked copy of a line that carries one.

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(TraceNameServer)
Q_DECLARE_LOGGING_CATEGORY(TraceCommServer)
Q_DECLARE_LOGGING_CATEGORY(TraceImageServer)
Q_DECLARE_LOGGING_CATEGORY(TraceMessenger)

// What the trace shows in place of a password.
inline constexpr char TracePasswordMask[] = "***";

// Bytes as the trace shows them: printable ASCII as it is, a backslash as "\\", every other
// byte (the protocol's marker, packed line breaks) as "\xHH", so a trace line is one line of
// plain text whatever a server sent.
QString TraceText(const QByteArray& bytes);

void TraceSent(const QLoggingCategory& category, const QByteArray& bytes);
void TraceReceived(const QLoggingCategory& category, const QByteArray& bytes);
// Raw bytes (a face picture, its length): a short block as a line is shown, a long one by its
// size only.
void TraceSentBlock(const QLoggingCategory& category, const QByteArray& bytes);
void TraceReceivedBlock(const QLoggingCategory& category, const QByteArray& bytes);
// A happening on the link, such as a connect or a close.
void TraceEvent(const QLoggingCategory& category, const QString& text);

// Time stamps every message of the program, unless QT_MESSAGE_PATTERN says otherwise.
void UseTimeStampedMessages();

// Opens the trace file for appending; a new file is readable by the teacher alone, as the trace
// holds private messages. A symbolic link, anything other than a regular file, or a file of
// another user is refused. Null with `error` set, in words, when refused or not possible.
std::unique_ptr<QFile> OpenTraceFile(const QString& path, QString& error);

// Switches every trace category on and appends their lines to the file instead of standard
// error; other messages go where they went. Returns what went wrong, in words; empty once the
// trace goes to the file.
QString TraceToFile(const QString& path);
