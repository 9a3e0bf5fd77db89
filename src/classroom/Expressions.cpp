// The teacher's six expression buttons. The press itself sends the expression; the teacher's
// own seat changes only when the server reports it back.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "ui/TForm_Main.h"

#include <QButtonGroup>
#include <QKeyEvent>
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

bool TForm_Main::changeStatusKeyDown(QToolButton* sender, QKeyEvent* event) {
    // The row shows the expression the class sees, so no key may change which button is down
    // without sending it: the arrows only move the focus along the row, and Space or Enter is
    // a press, which sends (keeping the face set, as a press of no particular mouse button).
    const QList<QAbstractButton*> row = ExpressionGroup->buttons();
    const int at = row.indexOf(sender);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        const int next = (at + (forward ? 1 : row.size() - 1)) % row.size();
        row[next]->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            changeStatusMouseDown(sender, Qt::NoButton);
        return true;
    default:
        return false;
    }
}
