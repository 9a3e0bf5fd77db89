// The window's handlers under their fixed names. Each feature connects its own controls; these
// forwarders keep the names reachable on the window for whoever calls a handler directly.

#include "chat/ChatController.h"
#include "classroom/ExpressionsController.h"
#include "classroom/PermissionsController.h"
#include "classroom/SeatMapController.h"
#include "course/CourseController.h"
#include "faceimages/FaceImagesController.h"
#include "report/LessonReportController.h"
#include "skype/MessengerController.h"
#include "ui/TForm_Main.h"
#include "whiteboard/WhiteboardController.h"

#include <QTabWidget>
// The chat handlers, down to ComboBox_OnlineDropDown, pass straight to the chat controller; the
// window keeps no state of its own for them.
void TForm_Main::Action_SendMsgExecute() {
    Chat->Action_SendMsgExecute();
}

void TForm_Main::Action_ClearMsgExecute() {
    Chat->Action_ClearMsgExecute();
}

void TForm_Main::Action_RecordExecute() {
    Chat->Action_RecordExecute();
}

void TForm_Main::ColorBoxChange() {
    Chat->ColorBoxChange();
}

void TForm_Main::ComboBox_OnlineDropDown() {
    Chat->ComboBox_OnlineDropDown();
}

// The push, preview and clear handlers, the meeting page's send and clear, and the address box all
// go to the course controller.
void TForm_Main::Action_PushExecute() {
    Course->Action_PushExecute();
}

void TForm_Main::Action_PreviewExecute() {
    Course->Action_PreviewExecute();
}

void TForm_Main::Action_ClearExecute() {
    Course->Action_ClearExecute();
}

void TForm_Main::Action_MeetingInfoSendExecute() {
    Course->Action_MeetingInfoSendExecute();
}

void TForm_Main::Action_MeetingInfoClearExecute() {
    Course->Action_MeetingInfoClearExecute();
}

void TForm_Main::NavigateToUrlBox() {
    Course->NavigateToUrlBox();
}

// The whiteboard's tool, pen and drawing handlers go to the whiteboard controller unchanged.
void TForm_Main::LineButtonClick() {
    Whiteboard->LineButtonClick();
}

void TForm_Main::RectangleButtonClick() {
    Whiteboard->RectangleButtonClick();
}

void TForm_Main::EllipseButtonClick() {
    Whiteboard->EllipseButtonClick();
}

void TForm_Main::RoundRectButtonClick() {
    Whiteboard->RoundRectButtonClick();
}

void TForm_Main::SpeedButton6Click() {
    Whiteboard->SpeedButton6Click();
}

void TForm_Main::PenSizeChange() {
    Whiteboard->PenSizeChange();
}

// Button, modifiers and coordinates pass on exactly as received; only the whiteboard controller
// decides what a press, move or release does.
void TForm_Main::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    Whiteboard->ImageMouseDown(button, shift, x, y);
}

void TForm_Main::ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    Whiteboard->ImageMouseMove(shift, x, y);
}

void TForm_Main::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    Whiteboard->ImageMouseUp(button, shift, x, y);
}

void TForm_Main::Action_SendDrawingExecute() {
    Whiteboard->Action_SendDrawingExecute();
}

void TForm_Main::Action_DrawingbackExecute() {
    Whiteboard->Action_DrawingbackExecute();
}

void TForm_Main::Action_ClearDrawingExecute() {
    Whiteboard->Action_ClearDrawingExecute();
}

// The seat map controller handles the class panel's resize.
void TForm_Main::Panel_ClassResize() {
    SeatMap->Panel_ClassResize();
}

// The sender travels with the button, so the expressions controller can tell which status control
// was pressed and with which mouse button.
void TForm_Main::changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button) {
    Expressions->changeStatusMouseDown(sender, button);
}

void TForm_Main::changeStatusClick() {
    Expressions->changeStatusClick();
}

// The push-permission handlers, the image-management ones and the two checkboxes below all share
// the permissions controller.
void TForm_Main::Action_RefreshlistExecute() {
    Permissions->Action_RefreshlistExecute();
}

void TForm_Main::Action_GrantExecute() {
    Permissions->Action_GrantExecute();
}

void TForm_Main::Action_RevokeExecute() {
    Permissions->Action_RevokeExecute();
}

void TForm_Main::Action_ImgMgmtRefreshExecute() {
    Permissions->Action_ImgMgmtRefreshExecute();
}

void TForm_Main::Action_ImgMgmtGrantExecute() {
    Permissions->Action_ImgMgmtGrantExecute();
}

void TForm_Main::Action_ImgMgmtRevokeExecute() {
    Permissions->Action_ImgMgmtRevokeExecute();
}

void TForm_Main::cbxOnlyTeacherClick() {
    Permissions->cbxOnlyTeacherClick();
}

void TForm_Main::cbxDisablePrivateClick() {
    Permissions->cbxDisablePrivateClick();
}

// The four browse buttons and the upload, delete and download-all buttons go to the face images
// controller.
void TForm_Main::BitBtn9Click() {
    FaceImages->BitBtn9Click();
}

void TForm_Main::BitBtn10Click() {
    FaceImages->BitBtn10Click();
}

void TForm_Main::BitBtn11Click() {
    FaceImages->BitBtn11Click();
}

void TForm_Main::BitBtn12Click() {
    FaceImages->BitBtn12Click();
}

void TForm_Main::BitBtnUploadClick() {
    FaceImages->BitBtnUploadClick();
}

void TForm_Main::BitBtnDeleteClick() {
    FaceImages->BitBtnDeleteClick();
}

void TForm_Main::BitBtnDownloadAllClick() {
    FaceImages->BitBtnDownloadAllClick();
}

// The messenger handlers pass the sender, user name, property and raw data on untouched.
void TForm_Main::Action_CheckStatusExecute() {
    Messenger->Action_CheckStatusExecute();
}

void TForm_Main::SkypeControl1APIAvailable(QObject* Sender) {
    Messenger->SkypeControl1APIAvailable(Sender);
}

void TForm_Main::SkypeControl1UserInfo(const QByteArray& Username, TSkypeUserProperty UserProperty,
                                       const QByteArray& data) {
    Messenger->SkypeControl1UserInfo(Username, UserProperty, data);
}

// Only the chat controller is asked whether the window may close. It receives CanClose by
// reference, so it can keep the window open.
void TForm_Main::FormCloseQuery(bool& CanClose) {
    Chat->FormCloseQuery(CanClose);
}

// The lesson report handler goes to its own controller.
void TForm_Main::Action_LessonReportExecute() {
    LessonReport->Action_LessonReportExecute();
}

// This is the one handler with logic of its own. It runs on every page change, but only the
// whiteboard page triggers a refresh, and it does so each time that page is shown again.
void TForm_Main::PageControl_MainChange() {
    // The push-permission lists show who is online when the page comes up.
    if (PageControl_Main->currentWidget() == ts_WhiteBoard)
        Permissions->Action_RefreshlistExecute();
}
