// The teacher's six expression buttons. The press itself sends the expression; the teacher's
// own seat changes only when the server reports it back.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "ui/TForm_Main.h"

#include <QToolButton>

namespace {

// The left button shows the built-in icons, the right one the teacher's own face pictures;
// any other button keeps the current choice.
int FaceSetForButton(Qt::MouseButton button, int current) {
    if (button == Qt::LeftButton)
        return 0;
    if (button == Qt::RightButton)
        return 1;
    return current;
}

} // namespace

void TForm_Main::changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button) {
    OwnRecord.FaceImageMode = FaceSetForButton(button, OwnRecord.FaceImageMode);
    sender->setChecked(true);
    SendToServer(ExpressionBody(OwnRecord.FaceImageMode, sender->property("tag").toInt()));
}

void TForm_Main::changeStatusClick() {
    // Releasing the button adds nothing: the expression left when the button went down.
}
