// Inbound messages whose pages are not built yet. Each body says what will happen there.

#include "ui/TForm_Main.h"

void TForm_Main::HandleCoursePush(QByteArray) {
    // Will open the pushed audio and video and show the main page in the browser.
}

void TForm_Main::SyncFaceImages() {
    // Will replace the local face-image store with the pictures the image server sends.
}
