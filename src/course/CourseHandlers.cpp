// Course material: pushing the three addresses to the class, previewing them locally, and
// opening what another participant pushes.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "course/ShellTargets.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {
constexpr int ShowNormal = 5;
constexpr int ShowMinimised = 6;
} // namespace

void TForm_Main::Action_PushExecute() {
    SendToServer(CoursePushBody(TextToWire(Edit_Main->text()), TextToWire(Edit_Audio->text()),
                                TextToWire(Edit_Video->text())));
}

void TForm_Main::Action_PreviewExecute() {
    // The Preview buttons put their tag on the action before they trigger it.
    QLineEdit* const boxes[] = {Edit_Main, Edit_Audio, Edit_Video};
    const int tag = Action_Preview->data().toInt();
    if (tag < 1 || tag > 3)
        return;
    // The teacher's own preview is not restricted; it is only read the way a push would be.
    const CourseAddress address = AddressOfText(
        WireToText(TrimBlanks(TextToWire(boxes[tag - 1]->text()))), QDir::currentPath());
    if (address.kind != CourseAddress::Kind::Blank)
        services_.shell->OpenWithShell(address.target, ShowNormal);
}

void TForm_Main::Action_ClearExecute() {
    Edit_Main->clear();
    Edit_Audio->clear();
    Edit_Video->clear();
}

void TForm_Main::OpenPushedTarget(const QByteArray& target, int showMode) {
    if (target.isEmpty())
        return;
    const QString text = WireToText(target);
    const CourseAddress address = AddressOfText(text, QDir::currentPath());
    // The shell gets what was judged, so it cannot read the text differently.
    if (IsSafePushedTarget(address))
        services_.shell->OpenWithShell(address.target, showMode);
    else
        SetStatusText(EventPanel, QStringLiteral("Blocked: ") + text);
}

void TForm_Main::HandleCoursePush(QByteArray rest) {
    const PushedCourse push = ParseCoursePush(rest);
    PushedMainPage = push.mainPage;
    PushedAudio = push.audio;
    PushedVideo = push.video;
    OpenPushedTarget(PushedAudio, ShowMinimised);
    OpenPushedTarget(PushedVideo, ShowNormal);
    URLs->setEditText(WireToText(PushedMainPage));
    // The main page goes through the same check as every address for the browser.
    NavigateToUrlBox();
}
