// Inbound messages whose pages are not built yet. Each body says what will happen there.

#include "ui/TForm_Main.h"

void TForm_Main::HandleCoursePush(QByteArray) {
    // Will open the pushed audio and video and show the main page in the browser.
}

void TForm_Main::HandleChatMessage(int, const QByteArray&, const QByteArray&, QByteArray) {
    // Will append the public or private chat text to the transcript and read it aloud.
}

void TForm_Main::HandlePrivateChatMessage(const QByteArray&, const QByteArray&, QByteArray) {
    // Will show a private message between a student and the teacher in the transcript.
}

void TForm_Main::HandleStudentStatus(const QByteArray&, const QByteArray&, QByteArray) {
    // Will store the student's face set and status value and flash the student's seat.
}

void TForm_Main::HandleOwnStatus(QByteArray) {
    // Will store the teacher's face set and status value and flash the teacher's seat.
}

void TForm_Main::HandleClassStatus(QByteArray) {
    // Will apply the status values of the whole class and redraw the seat map.
}

void TForm_Main::SyncFaceImages() {
    // Will replace the local face-image store with the pictures the image server sends.
}

void TForm_Main::DrawClassroom() {
    // Will draw the teacher's and every student's seat on the classroom picture.
}

void TForm_Main::Action_RefreshlistExecute() {
    // Will rebuild the lists of online students and of students allowed to push.
}
