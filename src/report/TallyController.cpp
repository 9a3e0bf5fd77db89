#include "report/TallyController.h"

#include "report/TallyStrip.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"

#include <QToolButton>

TallyController::TallyController(TallyControls& controls, ClassLink& session, FormPort& form)
    : ui(controls), session(session), form(form) {
    ConnectGuarded(form, ui.Button_QuickPoll, &QToolButton::toggled, this,
                   &TallyController::Button_QuickPollClick);
    Update();
}

void TallyController::Update() {
    const TClassTally tally = TallyClass(session.ClassRoster());
    ui.Panel_Tally->SetTally(tally);
    QString description = TallyDescription(tally);
    if (Poll.Running()) {
        const TPollResult result = Poll.Result();
        ui.Panel_Tally->SetPoll(result);
        description += QStringLiteral("; ") + result.Text();
    }
    // Setting it tells a screen reader that listens: the counts and the poll are announced as
    // they change.
    if (ui.Panel_Tally->accessibleDescription() != description)
        ui.Panel_Tally->setAccessibleDescription(description);
}

void TallyController::StudentReported(const QByteArray& first, const QByteArray& last, int status) {
    if (Poll.Running())
        Poll.StatusReport(first, last, status);
}

void TallyController::Button_QuickPollClick() {
    const QDateTime now = form.services().now();
    if (ui.Button_QuickPoll->isChecked()) {
        Poll.Start(session.ClassRoster(), now);
    } else if (Poll.Running()) {
        Poll.Stop(now);
        const TPollResult result = Poll.Result();
        ui.Panel_Tally->SetPoll(std::nullopt);
        form.SetStatusText(EventPanel, result.Text());
        emit PollFinished(result);
    }
    Update();
}
