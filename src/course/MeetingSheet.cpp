// The meeting sheet: purpose, date, agenda and conclusion, sent to the server as one message.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/PackLines.h"
#include "widgets/DisplayedLines.h"
#include "ui/TForm_Main.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace {

QByteArray PackBox(const QPlainTextEdit& box) {
    return PackLines(DisplayedLines(*box.document()));
}

} // namespace

void TForm_Main::Action_MeetingInfoSendExecute() {
    // Nothing is checked: an empty box is an empty field.
    SendToServer(MeetingInformationBody(PackBox(*memMPurpose), MeetingDateText(dtsDate->date()),
                                        PackBox(*memMAgenda), PackBox(*memMConclusion)));
}

void TForm_Main::Action_MeetingInfoClearExecute() {
    // The date stays: a sheet is often rewritten for the same meeting.
    memMPurpose->clear();
    memMAgenda->clear();
    memMConclusion->clear();
}
