// The two per-student privileges, push permission and image management, which work alike: a
// left list of online students, a right list of those holding the privilege, and Grant, Revoke
// and Refresh. The roster keeps the client's copy of each flag.

#include "classroom/PermissionsController.h"

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"
#include "widgets/ListBoxItems.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
// Holds references only, so both pages, the session link and the form must outlive the controller;
// the controls are wired at once, so the pages' actions and check boxes must already exist.
PermissionsController::PermissionsController(PushPermissionPage& push, ImagePermissionPanel& images,
                                             ClassLink& session, FormPort& form)
    : ui(push), images(images), session(session), form(form) {
    ConnectControls();
}

void PermissionsController::ConnectControls() {
    // One table serves both pages: each action's triggered signal goes through ConnectGuarded to a
    // member that builds its page's PermissionPage and runs the shared Grant, Revoke or Refresh
    // routine.
    const std::pair<QAction*, void (PermissionsController::*)()> actions[] = {
        {ui.Action_Refreshlist, &PermissionsController::Action_RefreshlistExecute},
        {ui.Action_Grant, &PermissionsController::Action_GrantExecute},
        {ui.Action_Revoke, &PermissionsController::Action_RevokeExecute},
        {images.Action_ImgMgmtRefresh, &PermissionsController::Action_ImgMgmtRefreshExecute},
        {images.Action_ImgMgmtGrant, &PermissionsController::Action_ImgMgmtGrantExecute},
        {images.Action_ImgMgmtRevoke, &PermissionsController::Action_ImgMgmtRevokeExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectGuarded(form, action, &QAction::triggered, this, handler);
    // The class-wide switches send every change of their state.
    ConnectGuarded(form, ui.cbxOnlyTeacher, &QCheckBox::toggled, this,
                   &PermissionsController::cbxOnlyTeacherClick);
    ConnectGuarded(form, ui.cbxDisablePrivate, &QCheckBox::toggled, this,
                   &PermissionsController::cbxDisablePrivateClick);
}

namespace {

// Qt can keep a current item that is no longer selected, so only an item that is both current and
// selected counts; otherwise null, which Grant and Revoke report as no choice made.
QListWidgetItem* SelectedItem(QListWidget& list) {
    QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// Case-insensitive, and the first match wins: with "Ann Lee" in row 2, "ann lee" returns 2; an
// absent name or an empty list gives -1.
int FindText(const QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace

// Built afresh for every action, which also re-reads the translated texts; the fields, in order,
// are the two lists, the TStudent flag, the message composer and the three %1 texts.
PermissionsController::PermissionPage PermissionsController::PushLists() {
    return {ui.ListBox_online,
            ui.ListBox_Push,
            &TStudent::CanPush,
            &PushPermissionBody,
            tr("Do you want to grant Push Permission to %1?"),
            tr("%1 already has push permission!"),
            tr("You want to revoke Push Permission of %1?")};
}

PermissionsController::PermissionPage PermissionsController::ImageLists() {
    return {images.ListBox_img_online,
            images.ListBox_img_grant,
            &TStudent::CanManageImages,
            &ImagePermissionBody,
            tr("Do you want to grant Image Management permission to %1?"),
            tr("%1 already has Image Management permission!"),
            tr("Do you want to revoke Image Management Permission of %1?")};
}

// Both lists are cleared and refilled in roster order; offline students appear in neither, so the
// right list shows only online holders, while an offline holder's flag stays set in the roster.
void PermissionsController::RefreshPermissionLists(const PermissionPage& page) {
    page.granted->clear();
    page.online->clear();
    for (int i = 0; i < session.ClassRoster().Count(); ++i) {
        const TStudent& student = session.ClassRoster().Item(i);
        if (!student.Online())
            continue;
        page.online->addItem(WireToText(student.FullName()));
        // The member pointer picks CanPush or CanManageImages, so one loop serves both pages.
        if (student.*page.flag)
            page.granted->addItem(WireToText(student.FullName()));
    }
}

void PermissionsController::SendPermission(const PermissionPage& page, const QString& name,
                                           bool granted) {
    TStudent* student = session.ClassRoster().FindByFullName(TextToWire(name));
    if (!student)
        return; // a name with a blank in it does not lead back to its roster entry
    // The roster's copy of the flag is set before sending, so a later Refresh shows the new state
    // at once.
    student->*page.flag = granted;
    session.SendToServer(page.compose(student->FirstName, student->LastName, granted));
    // Comparing the member pointer tells the pages apart: true only for the image-management page.
    emit PermissionSent(page.flag == &TStudent::CanManageImages, WireToText(student->FullName()),
                        granted);
}

void PermissionsController::GrantPermission(const PermissionPage& page) {
    const QListWidgetItem* selected = SelectedItem(*page.online);
    if (!selected) {
        form.ShowMessage(tr("Please select the name of the student from the left list at first!"));
        return;
    }
    const QString name = selected->text();
    if (!form.ConfirmBox(page.grantQuestion.arg(name)))
        return;
    // The duplicate check comes after the question, so a student who already holds the privilege
    // is asked about and then refused; the comparison ignores case.
    if (FindText(*page.granted, name) >= 0) {
        form.ShowMessage(page.alreadyGranted.arg(name));
        return;
    }
    page.granted->addItem(name);
    SendPermission(page, name, true);
}

void PermissionsController::RevokePermission(const PermissionPage& page) {
    QListWidgetItem* selected = SelectedItem(*page.granted);
    if (!selected) {
        form.ShowMessage(tr("Please select the name of the student from the right list at first!"));
        return;
    }
    const QString name = selected->text();
    // Taken before the modal question so that, when the list is unchanged, the item is removed by
    // position without a search.
    const int row = page.granted->row(selected);
    if (!form.ConfirmBox(page.revokeQuestion.arg(name)))
        return;
    // While the question was open, a student going offline may have left the list; remove the
    // item only if it is still there, and revoke all the same.
    const int now = row < page.granted->count() && page.granted->item(row)->text() == name
                        ? row
                        : FindText(*page.granted, name);
    // If the name has left the list, nothing is removed, but the revoke is still sent by name.
    if (now >= 0)
        RemoveListBoxItem(*page.granted, now);
    SendPermission(page, name, false);
}

// Each handler builds its page's description fresh and hands it to the shared routine.
void PermissionsController::Action_RefreshlistExecute() {
    RefreshPermissionLists(PushLists());
}
void PermissionsController::Action_GrantExecute() {
    GrantPermission(PushLists());
}
void PermissionsController::Action_RevokeExecute() {
    RevokePermission(PushLists());
}
void PermissionsController::Action_ImgMgmtRefreshExecute() {
    RefreshPermissionLists(ImageLists());
}
void PermissionsController::Action_ImgMgmtGrantExecute() {
    GrantPermission(ImageLists());
}
void PermissionsController::Action_ImgMgmtRevokeExecute() {
    RevokePermission(ImageLists());
}

// Connected to toggled, so it also runs when the box is checked from code; the message carries the
// box's state as it is now.
void PermissionsController::cbxOnlyTeacherClick() {
    session.SendToServer(OnlyTeacherBody(ui.cbxOnlyTeacher->isChecked()));
    // True marks the only-to-teacher switch; the private-talk switch sends false.
    emit SwitchSent(true, ui.cbxOnlyTeacher->isChecked());
}

void PermissionsController::cbxDisablePrivateClick() {
    session.SendToServer(PrivateTalkBody(ui.cbxDisablePrivate->isChecked()));
    emit SwitchSent(false, ui.cbxDisablePrivate->isChecked());
}

// A student who is still online keeps the entry; only the push list is touched, and only the first
// case-insensitive match is removed, so a second entry with the same name stays.
void PermissionsController::DropOfflineFromPushList(const TStudent& student) {
    if (student.Online())
        return;
    const QString name = WireToText(student.FullName());
    for (int row = 0; row < ui.ListBox_Push->count(); ++row)
        if (ui.ListBox_Push->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
            RemoveListBoxItem(*ui.ListBox_Push, row);
            return;
        }
}
