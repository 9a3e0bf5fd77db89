/*
 * Keeps the live face tally and the quick poll in step with the class. Update recounts the roster
 * and shows the counts, plus any running poll, on the strip. It then passes the summary to
 * AnnounceTally, which uses a single-shot timer to limit how often the accessible description
 * changes. The poll button starts or stops the QuickPoll. Stopping shows the result on the strip
 * and in the status bar, then emits PollFinished.
 */
#include "report/TallyController.h"

#include "report/TallyStrip.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"

#include <QToolButton>

TallyController::TallyController(TallyStrip& strip, ClassLink& session, FormPort& form)
    : ui(strip), session(session), form(form) {
    ConnectGuarded(form, ui.Button_QuickPoll, &QToolButton::toggled, this,
                   &TallyController::Button_QuickPollClick);
    announceLater_.setSingleShot(true);
    connect(&announceLater_, &QTimer::timeout, this, [this] { AnnounceTally(false); });
    connect(&ui, &TallyStrip::Focused, this, [this] { AnnounceTally(true); });
    // Fills the strip at once rather than waiting for the first status change.
    Update();
}

void TallyController::Update() {
    const ClassTally tally = TallyClass(session.ClassRoster());
    ui.SetTally(tally);
    QString summary = TallyDescription(tally);
    if (Poll.Running()) {
        const PollResult result = Poll.Result();
        ui.SetPoll(result, true);
        summary += QStringLiteral("; ") + result.Text();
    }
    ui.SetSummary(summary);
    AnnounceTally(false);
}

void TallyController::AnnounceTally(bool now) {
    const QString summary = ui.Summary();
    // An unchanged summary needs no announcement and cancels any pending one.
    if (ui.accessibleDescription() == summary) {
        announceLater_.stop();
        return;
    }
    const QDateTime time = form.services().now();
    // With no earlier announcement, since equals the gap, so the first summary goes out at once.
    const qint64 since = announced_.isValid() ? announced_.msecsTo(time) : AnnounceGapMs;
    // A clock set back counts as time enough.
    if (now || since >= AnnounceGapMs || since < 0) {
        announceLater_.stop();
        announced_ = time;
        // Setting it is what tells a screen reader that listens.
        ui.setAccessibleDescription(summary);
    } else if (!announceLater_.isActive()) {
        // If the last announcement was 2000 ms ago, the timer waits the remaining 3000 ms. A
        // running timer is left alone, and when it fires it reads the summary as it then stands.
        announceLater_.start(static_cast<int>(AnnounceGapMs - since));
    }
}

void TallyController::StudentReported(const QByteArray& first, const QByteArray& last, int status) {
    // Reports are recorded as answers only while a poll runs; otherwise they are ignored here.
    if (Poll.Running())
        Poll.StatusReport(first, last, status);
}

void TallyController::Button_QuickPollClick() {
    const QDateTime now = form.services().now();
    if (ui.Button_QuickPoll->isChecked()) {
        Poll.Start(session.ClassRoster(), now);
    } else if (Poll.Running()) {
        Poll.Stop(now);
        const PollResult result = Poll.Result();
        // The result stays on the strip until the next poll: the status bar's cell is soon
        // taken by the next message.
        ui.SetPoll(result, false);
        form.SetStatusText(EventPanel, result.Text());
        emit PollFinished(result);
    }
    // Recounts after a start or a stop; once stopped, the summary no longer carries the poll's
    // text.
    Update();
}
