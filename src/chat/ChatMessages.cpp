#include "chat/ChatMessages.h"

#include "common/Codec.h"
#include "common/MessageCodes.h"

bool FromTeacher(const QByteArray& senderFirst) {
    return TrimBlanks(senderFirst) == TeacherFirstName;
}

QByteArray ChatHeader(int code, bool audio, const QByteArray& first, const QByteArray& last) {
    const QByteArray shownLast = code == CommCode::PrivateToTeacher ? last + " in private" : last;
    return (audio ? "[Audio from " : "[") + first + ' ' + shownLast + ']';
}

QByteArray PrivateChatHeader(bool audio, const QByteArray& first, const QByteArray& last,
                             const QByteArray& recipient) {
    return (audio ? "[Audio " : "[") + first + ' ' + last + " to " + recipient + " in private]";
}

QByteArray ChatSpeechText(const QByteArrayList& pieces) {
    QByteArray speech;
    for (const QByteArray& piece : pieces)
        speech += ' ' + piece;
    return speech;
}

QByteArray PrivateChatSpeechText(const QByteArrayList& pieces) {
    return pieces.join();
}
