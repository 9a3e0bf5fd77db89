// Course material: pushing the three addresses to the class, previewing them locally, opening
// what another participant pushes in the embedded browser, and the meeting sheet.

#include "course/CourseController.h"

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/MessageCodes.h"
#include "common/PackLines.h"
#include "course/BrowserPage.h"
#include "course/LazyBrowser.h"
#include "course/MeetingPage.h"
#include "course/ShellTargets.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "session/ClassSession.h"
#include "session/Config.h"
#include "widgets/DisplayedLines.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QUrl>

#include <utility>
namespace {
constexpr int ShowNormal = 5;
constexpr int ShowMinimised = 6;
} // namespace

CourseController::CourseController(CoursePanel& addresses, BrowserPage& browser,
                                   MeetingPage& meeting, ClassLink& session, FormPort& form)
    : ui(addresses), browser(browser), meeting(meeting), session(session), form(form) {
    ConnectControls();
}

void CourseController::ConnectControls() {
    const std::pair<QAction*, void (CourseController::*)()> actions[] = {
        {ui.Action_Push, &CourseController::Action_PushExecute},
        {ui.Action_Preview, &CourseController::Action_PreviewExecute},
        {ui.Action_Clear, &CourseController::Action_ClearExecute},
        {meeting.Action_MeetingInfoSend, &CourseController::Action_MeetingInfoSendExecute},
        {meeting.Action_MeetingInfoClear, &CourseController::Action_MeetingInfoClearExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectGuarded(form, action, &QAction::triggered, this, handler);
}

void CourseController::Register(ClassSession& session) {
    // A push opens no box; its sender is online, whatever the map showed.
    const bool marksSenderOnline = true;
    session.Route(
        {CommCode::CoursePush}, [this](const CommLine& message) { HandleCoursePush(message); }, {},
        marksSenderOnline);
}

void CourseController::StartSession(const QString& configPath) {
    localFolders_ = ReadCourseLocalFolders(configPath);
    ShowMainPage();
}

void CourseController::ShowMainPage() {
    browser.URLs->setEditText(ui.Edit_Main->text());
    // The teacher's own address: no folder rule.
    Navigate(false);
}

void CourseController::ClearUrlMessage() {
    browser.URLs->setEditText(QString());
    NavigateToUrlBox();
}

void CourseController::Action_PushExecute() {
    if (RefuseUnsendable(form,
                         {ui.Edit_Main->text(), ui.Edit_Audio->text(), ui.Edit_Video->text()}))
        return;
    const QByteArray mainPage = TextToWire(ui.Edit_Main->text());
    const QByteArray audio = TextToWire(ui.Edit_Audio->text());
    const QByteArray video = TextToWire(ui.Edit_Video->text());
    session.SendToServer(CoursePushBody(mainPage, audio, video));
    emit CoursePushed(true, session.TeacherRecord().FullName(), mainPage, audio, video);
}

void CourseController::Action_PreviewExecute() {
    // The Preview buttons put their tag on the action before they trigger it.
    QLineEdit* const boxes[] = {ui.Edit_Main, ui.Edit_Audio, ui.Edit_Video};
    const int tag = ui.Action_Preview->data().toInt();
    if (tag < 1 || tag > 3)
        return;
    // The teacher's own preview is not restricted; it is only read the way a push would be.
    // Nothing goes to the class, so every character stays as typed.
    const CourseAddress address = AddressOfText(boxes[tag - 1]->text(), QDir::currentPath());
    if (address.kind != CourseAddress::Kind::Blank)
        form.services().shell->OpenWithShell(address.target, ShowNormal);
}

void CourseController::Action_ClearExecute() {
    ui.Edit_Main->clear();
    ui.Edit_Audio->clear();
    ui.Edit_Video->clear();
}

bool CourseController::InsideLocalFolders(const CourseAddress& address) const {
    return address.kind != CourseAddress::Kind::Local ||
           IsInsideFolders(address.localPath, localFolders_);
}

void CourseController::OpenPushedTarget(const QByteArray& target,
                                        PushedPlayerLimit::Medium medium) {
    const QString text = WireToText(target);
    const CourseAddress address = AddressOfText(text, QDir::currentPath());
    // Blanks are no address: nothing to open, nothing to block.
    if (address.kind == CourseAddress::Kind::Blank)
        return;
    // Judged first, counted only when it would be opened.
    if (IsSafePushedTarget(address) && InsideLocalFolders(address) &&
        players_.Allow(medium, form.services().ticks())) {
        // The shell gets what was judged, so it cannot read the text differently.
        form.services().shell->OpenWithShell(
            address.target,
            medium == PushedPlayerLimit::Medium::Audio ? ShowMinimised : ShowNormal);
    } else {
        form.SetStatusText(EventPanel, tr("Blocked: %1").arg(text));
    }
}

void CourseController::HandleCoursePush(const CommLine& message) {
    const PushedCourse push = ParseCoursePush(message.rest);
    PushedMainPage = push.mainPage;
    PushedAudio = push.audio;
    PushedVideo = push.video;
    OpenPushedTarget(PushedAudio, PushedPlayerLimit::Medium::Audio);
    OpenPushedTarget(PushedVideo, PushedPlayerLimit::Medium::Video);
    browser.URLs->setEditText(WireToText(PushedMainPage));
    // The main page goes through the same check as every address for the browser.
    NavigateToUrlBox();
    emit CoursePushed(false, message.senderFirst + ' ' + message.senderLast, PushedMainPage,
                      PushedAudio, PushedVideo);
}

void CourseController::NavigateToUrlBox() {
    // Whatever is in the box may have come from another participant.
    Navigate(true);
}

void CourseController::Navigate(bool pushedByOthers) {
    const QString text = browser.URLs->currentText();
    const CourseAddress address = AddressOfText(text, QDir::currentPath());
    const bool blank = address.kind == CourseAddress::Kind::Blank;
    if (!blank &&
        (!IsSafeBrowserAddress(address) || (pushedByOthers && !InsideLocalFolders(address)))) {
        // A blocked address leaves the page shown as it is.
        form.SetStatusText(EventPanel, tr("Blocked: %1").arg(text));
        return;
    }
    // The empty address shows an empty page instead of an error page. The browser goes there
    // when its page is first shown, if it has not been yet.
    browser.WebBrowser1->Load(blank ? QUrl(QStringLiteral("about:blank")) : address.url);
    emit Navigated();
}

namespace {

QByteArray PackBox(const QPlainTextEdit& box) {
    return PackLines(DisplayedLines(*box.document()));
}

} // namespace

void CourseController::Action_MeetingInfoSendExecute() {
    if (RefuseUnsendable(form,
                         {meeting.memMPurpose->toPlainText(), meeting.memMAgenda->toPlainText(),
                          meeting.memMConclusion->toPlainText()}))
        return;
    // Nothing is checked: an empty box is an empty field.
    session.SendToServer(MeetingInformationBody(
        PackBox(*meeting.memMPurpose), MeetingDateText(meeting.dtsDate->date()),
        PackBox(*meeting.memMAgenda), PackBox(*meeting.memMConclusion)));
    emit MeetingSheetSent(meeting.memMPurpose->toPlainText(),
                          WireToText(MeetingDateText(meeting.dtsDate->date())),
                          meeting.memMAgenda->toPlainText(), meeting.memMConclusion->toPlainText());
}

void CourseController::Action_MeetingInfoClearExecute() {
    // The date stays: a sheet is often rewritten for the same meeting.
    meeting.memMPurpose->clear();
    meeting.memMAgenda->clear();
    meeting.memMConclusion->clear();
}
