#pragma once

// The teacher's six expression buttons on the "Classroom" page. The press itself sends the
// expression; the teacher's own seat changes only when the server reports it back.
//
// Takes no code (the echo, OwnStatus 7, is the seat map's). Sends CommCode::Expression (7) with
// the face set and the expression.

#include "classroom/ClassroomPage.h"

#include <QObject>

class ClassLink;
class FormPort;
class QKeyEvent;

class ExpressionsController : public QObject {
    Q_OBJECT

public:
    ExpressionsController(ClassroomPage& controls, ClassLink& session, FormPort& form);

    void changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button);
    void changeStatusClick();
    // The keyboard on an expression button; true when the key was taken.
    bool changeStatusKeyDown(QToolButton* sender, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClassroomPage& ui;
    ClassLink& session;
    FormPort& form;
};
