#pragma once

// Switches the support trace on for as long as it lives and keeps every line it writes.

#include <QLoggingCategory>
#include <QStringList>

class TraceCapture {
public:
    TraceCapture() {
        lines_ = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.*.debug=true"));
        previous_ = qInstallMessageHandler(&TraceCapture::Keep);
    }
    ~TraceCapture() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        lines_ = nullptr;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // "category: message" for every trace line, in order.
    QStringList lines;

private:
    static void Keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (lines_ && context.category && QByteArray(context.category).startsWith("quorvane."))
            lines_->append(QLatin1String(context.category) + QLatin1String(": ") + text);
    }

    static inline QStringList* lines_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};
