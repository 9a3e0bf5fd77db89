#pragma once

// The two per-student privileges, push permission and image management, which work alike: a
// left list of online students, a right list of those holding the privilege, and Grant, Revoke
// and Refresh. The roster keeps the client's copy of each flag.
//
// Takes no code. Sends CommCode::PushPermission (5) and ImagePermission (19) from Grant and
// Revoke, OnlyTeacher (14) and PrivateTalk (15) from the two check boxes.

#include "classroom/ImagePermissionPanel.h"
#include "classroom/PushPermissionPage.h"

#include <QObject>
#include <QString>

class ClassLink;
class FormPort;
class TStudent;

class PermissionsController : public QObject {
    Q_OBJECT

public:
    // The "Push Permission" page and the image-management lists.
    PermissionsController(PushPermissionPage& push, ImagePermissionPanel& images,
                          ClassLink& session, FormPort& form);

    void Action_RefreshlistExecute();
    void Action_GrantExecute();
    void Action_RevokeExecute();
    void Action_ImgMgmtRefreshExecute();
    void Action_ImgMgmtGrantExecute();
    void Action_ImgMgmtRevokeExecute();
    void cbxOnlyTeacherClick();
    void cbxDisablePrivateClick();
    void DropOfflineFromPushList(const TStudent& student);

signals:
    // Sent to the class: a student's privilege (push or image management) granted or revoked,
    // and the two class-wide switches, for the lesson's record.
    void PermissionSent(bool imageManagement, const QString& student, bool granted);
    void SwitchSent(bool onlyToTeacher, bool on);

private:
    // What differs between the two pages.
    struct PermissionPage {
        QListWidget* online;
        QListWidget* granted;
        bool TStudent::*flag;
        QByteArray (*compose)(const QByteArray& first, const QByteArray& last, bool granted);
        // In the teacher's language, %1 standing for the student's name.
        QString grantQuestion;
        QString alreadyGranted;
        QString revokeQuestion;
    };
    PermissionPage PushLists();
    PermissionPage ImageLists();
    void RefreshPermissionLists(const PermissionPage& page);
    void GrantPermission(const PermissionPage& page);
    void RevokePermission(const PermissionPage& page);
    void SendPermission(const PermissionPage& page, const QString& name, bool granted);
    void ConnectControls();

    PushPermissionPage& ui;
    ImagePermissionPanel& images;
    ClassLink& session;
    FormPort& form;
};
