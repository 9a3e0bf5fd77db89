// The two per-student privileges, push permission and image management, which work alike: a
// left list of online students, a right list of those holding the privilege, and Grant, Revoke
// and Refresh. The roster keeps the client's copy of each flag.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "widgets/ListBoxItems.h"
#include "ui/TForm_Main.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

// The current item can stay set after the selection is cleared, so it counts only while it is also
// selected; otherwise the result is null.
QListWidgetItem* SelectedItem(QListWidget& list) {
    QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// Matches the whole text, ignoring case, and returns the first matching row, or -1 when none
// matches.
int FindText(const QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace

// Bundles one page's two lists, the roster flag, the message composer and the dialog texts, so a
// single Grant/Revoke/Refresh routine serves both privileges.
TForm_Main::PermissionPage TForm_Main::PushPermissionPage() {
    return {ListBox_online,
            ListBox_Push,
            &TStudent::CanPush,
            &PushPermissionBody,
            QStringLiteral("Do you want to grant Push Permission to "),
            QStringLiteral(" already has push permission!"),
            QStringLiteral("You want to revoke Push Permission of ")};
}

TForm_Main::PermissionPage TForm_Main::ImagePermissionPage() {
    return {ListBox_img_online,
            ListBox_img_grant,
            &TStudent::CanManageImages,
            &ImagePermissionBody,
            QStringLiteral("Do you want to grant Image Management permission to "),
            QStringLiteral(" already has Image Management permission!"),
            QStringLiteral("Do you want to revoke Image Management Permission of ")};
}

// Both lists are rebuilt from the roster in roster order; offline students appear in neither list,
// so the right list is always a subset of the left.
void TForm_Main::RefreshPermissionLists(const PermissionPage& page) {
    page.granted->clear();
    page.online->clear();
    for (int i = 0; i < Roster.Count(); ++i) {
        const TStudent& student = Roster.Item(i);
        if (!student.Online())
            continue;
        page.online->addItem(WireToText(student.FullName()));
        // The pointer to member selects CanPush or CanManageImages, whichever this page handles.
        if (student.*page.flag)
            page.granted->addItem(WireToText(student.FullName()));
    }
}

// The roster's flag is set before sending, so a later Refresh shows the new state without waiting
// for the server.
void TForm_Main::SendPermission(const PermissionPage& page, const QString& name, bool granted) {
    TStudent* student = Roster.FindByFullName(TextToWire(name));
    if (!student)
        return; // a name with a blank in it does not lead back to its roster entry
    student->*page.flag = granted;
    SendToServer(page.compose(student->FirstName, student->LastName, granted));
}

void TForm_Main::GrantPermission(const PermissionPage& page) {
    const QListWidgetItem* selected = SelectedItem(*page.online);
    if (!selected) {
        ShowMessage(
            QStringLiteral("Please select the name of the student from the left list at first!"));
        return;
    }
    const QString name = selected->text();
    // The question comes before the duplicate check, so a student who already holds the privilege
    // gets the question first and then the message.
    if (!ConfirmBox(page.grantQuestion + name + QLatin1Char('?')))
        return;
    if (FindText(*page.granted, name) >= 0) {
        ShowMessage(name + page.alreadyGranted);
        return;
    }
    page.granted->addItem(name);
    SendPermission(page, name, true);
}

void TForm_Main::RevokePermission(const PermissionPage& page) {
    QListWidgetItem* selected = SelectedItem(*page.granted);
    if (!selected) {
        ShowMessage(
            QStringLiteral("Please select the name of the student from the right list at first!"));
        return;
    }
    const QString name = selected->text();
    // The row is taken before the modal question, because the list can change while the question
    // is open.
    const int row = page.granted->row(selected);
    if (!ConfirmBox(page.revokeQuestion + name + QLatin1Char('?')))
        return;
    // While the question was open, a student going offline may have left the list; remove the
    // item only if it is still there, and revoke all the same.
    const int now = row < page.granted->count() && page.granted->item(row)->text() == name
                        ? row
                        : FindText(*page.granted, name);
    // When the name has already left the list, only the roster flag and the message to the server
    // follow.
    if (now >= 0)
        RemoveListBoxItem(*page.granted, now);
    SendPermission(page, name, false);
}

// Each of the six action handlers only picks its page and passes it to the shared routine.
void TForm_Main::Action_RefreshlistExecute() {
    RefreshPermissionLists(PushPermissionPage());
}
void TForm_Main::Action_GrantExecute() {
    GrantPermission(PushPermissionPage());
}
void TForm_Main::Action_RevokeExecute() {
    RevokePermission(PushPermissionPage());
}
void TForm_Main::Action_ImgMgmtRefreshExecute() {
    RefreshPermissionLists(ImagePermissionPage());
}
void TForm_Main::Action_ImgMgmtGrantExecute() {
    GrantPermission(ImagePermissionPage());
}
void TForm_Main::Action_ImgMgmtRevokeExecute() {
    RevokePermission(ImagePermissionPage());
}

// The box's state after the click is what gets sent, so a checked box sends true.
void TForm_Main::cbxOnlyTeacherClick() {
    SendToServer(OnlyTeacherBody(cbxOnlyTeacher->isChecked()));
}

// The box's state after the click is sent in the private-talk message.
void TForm_Main::cbxDisablePrivateClick() {
    SendToServer(PrivateTalkBody(cbxDisablePrivate->isChecked()));
}
