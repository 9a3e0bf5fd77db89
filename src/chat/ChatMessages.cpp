/*
 * Helpers for inbound chat that use no widgets. A long message is cut to a fixed byte budget, and
 * a translated note reports how much was dropped. Private messages are filtered by the sender's
 * first name, and a name counts as mentioned only when it stands as a whole word. Headers are
 * built from translatable patterns filled with the ShownName of each name, and the speech text is
 * composed from a message's pieces.
 */
#include "chat/ChatMessages.h"

#include "common/Codec.h"

#include <QCoreApplication>

#include <climits>

namespace {

// Letters, digits and marks of any script make up words: "Émile" is no word of its own in
// "Émilie", nor "Анна" in "Аннабель".
bool IsWordCharacter(QChar c) {
    // Marks count as word characters, so a combining accent right after a match keeps that match
    // inside a longer word.
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

qsizetype CutLongChatMessage(QByteArray& rest) {
    // Example: a 5000-byte rest gives 904; rest is cut to its first 4096 bytes and 904 is
    // returned.
    const qsizetype leftOff = rest.size() - MaxChatMessageBytes;
    if (leftOff <= 0)
        return 0;
    // A copy of the part kept, so the megabytes of the line go with the line.
    rest = rest.left(MaxChatMessageBytes);
    return leftOff;
}

QString CutMessageNote(qsizetype leftOff) {
    // %n picks the plural form. A count above INT_MAX is clamped, because translate takes an int.
    return QCoreApplication::translate(
        "ChatMessages", "[this message is too long: %n more characters not shown]", nullptr,
        static_cast<int>(qMin<qsizetype>(leftOff, INT_MAX)));
}

bool FromTeacher(const QByteArray& senderFirst) {
    // The comparison is exact and case-sensitive; only the blanks around the name are ignored.
    return TrimBlanks(senderFirst) == TeacherFirstName;
}

bool MentionsName(const QString& text, const QString& name) {
    const QString wanted = name.trimmed().toCaseFolded();
    if (wanted.isEmpty())
        return false;
    const QString folded = text.toCaseFolded();
    // Each search restarts one past the last hit, so a hit inside a longer word cannot hide a
    // later one. With text "annual exam, ann?" and name "Ann", the hit at 0 fails because 'u'
    // follows it. The hit at 13 has a space before it and '?' after it, so the result is true.
    for (qsizetype at = folded.indexOf(wanted); at >= 0; at = folded.indexOf(wanted, at + 1)) {
        const qsizetype end = at + wanted.size();
        const bool startsWord = at == 0 || !IsWordCharacter(folded[at - 1]);
        const bool endsWord = end == folded.size() || !IsWordCharacter(folded[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

QString ChatHeader(bool toTeacher, const InboundChat& chat) {
    // QT_TRANSLATE_NOOP only marks each pattern for extraction; the translate call below looks it
    // up under the same context at run time.
    const char* form =
        chat.audio ? (toTeacher ? QT_TRANSLATE_NOOP("ChatMessages", "[Audio from %1 %2 in private]")
                                : QT_TRANSLATE_NOOP("ChatMessages", "[Audio from %1 %2]"))
                   : (toTeacher ? QT_TRANSLATE_NOOP("ChatMessages", "[%1 %2 in private]")
                                : QT_TRANSLATE_NOOP("ChatMessages", "[%1 %2]"));
    return QCoreApplication::translate("ChatMessages", form)
        .arg(ShownName(chat.senderFirst), ShownName(chat.senderLast));
}

QString PrivateChatHeader(const InboundChat& chat) {
    const char* form = chat.audio
                           ? QT_TRANSLATE_NOOP("ChatMessages", "[Audio %1 %2 to %3 in private]")
                           : QT_TRANSLATE_NOOP("ChatMessages", "[%1 %2 to %3 in private]");
    return QCoreApplication::translate("ChatMessages", form)
        .arg(ShownName(chat.senderFirst), ShownName(chat.senderLast), ShownName(chat.recipient));
}

QString ChatSpeechText(const QStringList& pieces) {
    QString speech;
    for (const QString& piece : pieces)
        speech += QLatin1Char(' ') + piece;
    return speech;
}

QString PrivateChatSpeechText(const QStringList& pieces) {
    return pieces.join(QString());
}
