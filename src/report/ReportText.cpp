/*
 * Formats the report's small texts: labels shortened with an ellipsis, clock times and days with a
 * dash when there are none, and counted sentences translated through Qt's %n plural forms.
 */
#include "report/ReportText.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace ReportHtml {

QString Shortened(const QString& text, qsizetype room) {
    if (text.size() <= room)
        return text;
    // One place goes to the ellipsis. With room 20, a 25-character name keeps 19 characters plus
    // "…", or 18 if the 19th starts a surrogate pair.
    qsizetype keep = room - 1;
    if (text[keep - 1].isHighSurrogate())
        --keep; // not half a character
    return text.left(keep) + QChar(0x2026);
}

QString Clock(const QDateTime& time) {
    return time.isValid() ? time.toString(u"HH:mm:ss"_s) : QString(QChar(0x2014));
}

QString Day(const QDateTime& time) {
    return time.isValid() ? time.toString(u"yyyy-MM-dd"_s) : QString(QChar(0x2014));
}

QString Counted(std::size_t count, const CountedText& text) {
    // The translator's plural count is an int, so larger counts are capped at INT_MAX. The choice
    // between one and many still uses the full count.
    const int n = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
    return QCoreApplication::translate("LessonReport", count == 1 ? text.one : text.many, nullptr,
                                       n);
}

QString DroppedNote(std::size_t dropped, const CountedText& text) {
    if (dropped == 0)
        return {};
    return u"<p class=\"note\">%1</p>\n"_s.arg(HtmlEscaped(Counted(dropped, text)));
}

} // namespace ReportHtml
