// The meeting sheet: purpose, date, agenda and conclusion, sent to the server as one message.

#include "ui/TForm_Main.h"

#include <QPlainTextEdit>

void TForm_Main::Action_MeetingInfoClearExecute() {
    // The date stays: a sheet is often rewritten for the same meeting.
    memMPurpose->clear();
    memMAgenda->clear();
    memMConclusion->clear();
}
