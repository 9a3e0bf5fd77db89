#include "classroom/SeatText.h"

#include "common/Codec.h"
QString ExpressionName(int status) {
    static const char* const names[] = {"offline", "happy", "sad", "winking",
                                        "crying",  "yes",   "no",  "sleeping"};
    return status >= 0 && status < StatusCount ? QString::fromLatin1(names[status]) : QString();
}

QString SeatDescription(const TStudent& person, bool teacher) {
    QString text = WireToText(person.FullName());
    if (teacher)
        text += QStringLiteral(" (teacher)");
    if (!person.Online())
        return text + QStringLiteral(", offline");
    return text + QStringLiteral(", online, ") + ExpressionName(person.Status);
}
