/*
 * Builds what a screen reader says for a seat. ExpressionName turns a status index into a
 * translated word, and SeatDescription combines the decoded name, an optional teacher mark, and
 * either "offline" or that word.
 */
#include "classroom/SeatText.h"

#include "common/Codec.h"

#include <QCoreApplication>
QString ExpressionName(int status) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("SeatText", "offline"), QT_TRANSLATE_NOOP("SeatText", "happy"),
        QT_TRANSLATE_NOOP("SeatText", "sad"),     QT_TRANSLATE_NOOP("SeatText", "winking"),
        QT_TRANSLATE_NOOP("SeatText", "crying"),  QT_TRANSLATE_NOOP("SeatText", "yes"),
        QT_TRANSLATE_NOOP("SeatText", "no"),      QT_TRANSLATE_NOOP("SeatText", "sleeping")};
    // An index outside 0..StatusCount-1 gives an empty string instead of reading past the table.
    // The QT_TRANSLATE_NOOP entries are only marked for translation; translate looks them up at
    // call time.
    return status >= 0 && status < StatusCount
               ? QCoreApplication::translate("SeatText", names[status])
               : QString();
}

QString SeatDescription(const TStudent& person, bool teacher) {
    const QString name = WireToText(person.FullName());
    const QString who =
        teacher ? QCoreApplication::translate("SeatText", "%1 (teacher)").arg(name) : name;
    // An offline person gets no expression, so Status is not read on this path.
    if (!person.Online())
        return QCoreApplication::translate("SeatText", "%1, offline").arg(who);
    return QCoreApplication::translate("SeatText", "%1, online, %2")
        .arg(who, ExpressionName(person.Status));
}
