#include "chat/ChatMessages.h"

#include "common/Codec.h"
#include "common/PackLines.h"
#include "session/MessageCodes.h"

QByteArray ChatMessageBody(const QByteArray& target, std::int32_t colour, bool audio,
                           const QByteArray& packedText) {
    const QByteArray wireColour = QByteArray::number(colour);
    if (target == EveryoneTarget)
        return JoinFields({QByteArray::number(CommCode::PublicChatOut), wireColour,
                           BoolToWire(audio), packedText});
    return JoinFields({QByteArray::number(CommCode::PrivateChatOut), target, wireColour,
                       BoolToWire(audio), packedText});
}

namespace {

// Colour and flag are both read before anything is shown, so a bad field drops the message.
void ReadColourAudioText(QByteArray& rest, InboundChat& chat) {
    chat.colour = WireToInt(NextToken(rest));
    chat.audio = WireToBool(NextToken(rest));
    chat.pieces = ChatPieces(rest);
}

} // namespace

InboundChat ParseChatMessage(QByteArray rest) {
    InboundChat chat;
    ReadColourAudioText(rest, chat);
    return chat;
}

InboundChat ParsePrivateChatMessage(QByteArray rest) {
    InboundChat chat;
    chat.recipient = NextToken(rest);
    ReadColourAudioText(rest, chat);
    return chat;
}

bool FromTeacher(const QByteArray& senderFirst) {
    return TrimBlanks(senderFirst) == TeacherFirstName;
}

QByteArrayList ChatPieces(QByteArray text) {
    static const QByteArray joiner(1, LineJoiner);
    QByteArrayList pieces;
    while (!TrimBlanks(text).isEmpty())
        pieces << NextToken(text, joiner);
    return pieces;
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
