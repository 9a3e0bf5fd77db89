// Inbound messages whose pages are not built yet. Each body says what will happen there.

#include "ui/TForm_Main.h"

void TForm_Main::HandleChatMessage(int, const QByteArray&, const QByteArray&, QByteArray) {
    // Will append the public or private chat text to the transcript and read it aloud.
}

void TForm_Main::HandlePrivateChatMessage(const QByteArray&, const QByteArray&, QByteArray) {
    // Will show a private message between a student and the teacher in the transcript.
}
