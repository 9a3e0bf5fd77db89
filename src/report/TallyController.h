#pragma once

// The live tally of the class's faces on the "Classroom" page, and the quick poll: while it is
// on, the strip counts the Yes and No answers given since; switched off, its result stays in
// the status bar. Nothing of it is sent to anyone.

#include "report/ClassTally.h"
#include "report/TallyControls.h"

#include <QObject>

class ClassLink;
class FormPort;

class TallyController : public QObject {
    Q_OBJECT

public:
    TallyController(TallyControls& controls, ClassLink& session, FormPort& form);

    // Someone's status changed: the counts follow.
    void Update();
    // A student's own status report, even one that repeats the face shown (a second Yes is an
    // answer all the same).
    void StudentReported(const QByteArray& first, const QByteArray& last, int status);
    void Button_QuickPollClick();

    TQuickPoll Poll;

signals:
    void PollFinished(const TPollResult& result);

private:
    TallyControls& ui;
    ClassLink& session;
    FormPort& form;
};
