// The teacher's six expression buttons. The press itself sends the expression; the teacher's
// own seat changes only when the server reports it back.

#include "classroom/ExpressionsController.h"

#include "common/CommMessages.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
ExpressionsController::ExpressionsController(ClassroomPage& controls, ClassLink& session,
                                             FormPort& form)
    : ui(controls), session(session), form(form) {
    // The buttons act on the press of any mouse button, before the click.
    for (QAbstractButton* button : ui.ExpressionGroup->buttons()) {
        button->installEventFilter(this);
        ConnectGuarded(form, button, &QAbstractButton::clicked, this,
                       &ExpressionsController::changeStatusClick);
    }
}

bool ExpressionsController::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !ui.ExpressionGroup->buttons().contains(button))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // a quick second press is a press all the same
        const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
        form.Guarded([&] { changeStatusMouseDown(button, pressed); });
        break;
    }
    case QEvent::KeyRelease:
        // A release of Space would click the button: the press has acted already.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    case QEvent::KeyPress: {
        bool taken = false;
        form.Guarded([&] { taken = changeStatusKeyDown(button, static_cast<QKeyEvent*>(event)); });
        if (taken)
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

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

void ExpressionsController::changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button) {
    session.TeacherRecord().FaceImageMode =
        FaceSetForButton(button, session.TeacherRecord().FaceImageMode);
    sender->setChecked(true);
    session.SendToServer(
        ExpressionBody(session.TeacherRecord().FaceImageMode, sender->property("tag").toInt()));
}

void ExpressionsController::changeStatusClick() {
    // Releasing the button adds nothing: the expression left when the button went down.
}

bool ExpressionsController::changeStatusKeyDown(QToolButton* sender, QKeyEvent* event) {
    // The row shows the expression the class sees, so no key may change which button is down
    // without sending it: the arrows only move the focus along the row, and Space or Enter is
    // a press, which sends (keeping the face set, as a press of no particular mouse button).
    const QList<QAbstractButton*> row = ui.ExpressionGroup->buttons();
    const qsizetype at = row.indexOf(sender);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        const qsizetype next = (at + (forward ? 1 : row.size() - 1)) % row.size();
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
