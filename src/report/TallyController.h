#pragma once

// The live tally of the class's faces on the "Classroom" page, and the quick poll: while it is
// on, the strip counts the Yes and No answers given since; switched off, its result stays in
// the status bar and on the strip until the next poll. Nothing of it is sent to anyone.
//
// Takes no code and sends none: it follows the seat map's StatusesChanged and StudentReported.

#include "report/ClassTally.h"
#include "report/TallyStrip.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

class ClassLink;
class FormPort;

class TallyController : public QObject {
    Q_OBJECT

public:
    TallyController(TallyStrip& strip, ClassLink& session, FormPort& form);

    // Someone's status changed: the counts follow.
    void Update();
    // A student's own status report, even one that repeats the face shown (a second Yes is an
    // answer all the same).
    void StudentReported(const QByteArray& first, const QByteArray& last, int status);
    void Button_QuickPollClick();

    // A busy class changes the counts many times a second; a screen reader is told them at
    // most this often, and whenever the strip gets the keyboard focus.
    static constexpr int AnnounceGapMs = 5000;

    QuickPoll Poll;

signals:
    void PollFinished(const PollResult& result);

private:
    // Gives a screen reader the counts as they stand, now or, if it was told less than
    // AnnounceGapMs ago, once that much time has passed.
    void AnnounceTally(bool now);

    TallyStrip& ui;
    ClassLink& session;
    FormPort& form;
    QTimer announceLater_;
    QDateTime announced_;
};
