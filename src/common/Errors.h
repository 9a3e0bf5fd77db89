#pragma once

#include <QString>

#include <stdexcept>

// The text the error handler shows for any error: the program's own errors carry theirs as
// UTF-8, and so does the standard library.
inline QString ErrorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

// Adds a full stop unless the text ends with a character at or below '.' ("." "!" ")" ...), or
// with the punctuation of another script (a translation's "。" or "！"): how both error
// handlers show an error's text.
inline QString WithFullStop(const QString& text) {
    if (text.isEmpty() || text.back() <= QLatin1Char('.'))
        return text;
    if (text.back().unicode() > 0x7F && text.back().isPunct())
        return text;
    return text + QLatin1Char('.');
}

// Base of every error the program raises on purpose. The text is what the general error
// handler shows, so it is kept as a QString and only carried as UTF-8 inside what().
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString Text() const { return ErrorText(*this); }
};

// A field that should hold a number or a boolean holds something else.
class ConversionError : public AppError {
public:
    using AppError::AppError;
};

// Reading or writing a connection failed: closed by the peer, never opened, or a socket error.
class ConnectionError : public AppError {
public:
    using AppError::AppError;
};
