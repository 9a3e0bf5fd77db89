/*
 * Keeps the title given to SetApplicationTitle in a function-local static; while that title is
 * empty, ApplicationTitle falls back to Qt's application name.
 */
#include "widgets/ApplicationTitle.h"

#include <QCoreApplication>

namespace {
QString& StoredTitle() {
    static QString title;
    return title;
}
} // namespace

QString ApplicationTitle() {
    return StoredTitle().isEmpty() ? QCoreApplication::applicationName() : StoredTitle();
}

void SetApplicationTitle(const QString& title) {
    StoredTitle() = title;
}
