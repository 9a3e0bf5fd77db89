#pragma once

// The page "Manage Face Image": the teacher's own pictures, converted and stored locally, sent
// to the communication server, deleted, and the whole store brought in line with the image
// server.
//
// Takes no code of the communication server. Sends it CommCode::FaceImageUpload (16) followed by
// the binary upload records, and FaceImageDelete (17). Asks the image server for its pictures
// with ImageServerCode::ListRequest (18) and reads the stream that answers it.

#include "faceimages/FaceImagePage.h"

#include <QList>
#include <QObject>

class ClassLink;
class FormPort;
class QLineEdit;

class FaceImagesController : public QObject {
    Q_OBJECT

public:
    FaceImagesController(FaceImagePage& controls, ClassLink& session, FormPort& form);

    // Browse, one per expression row: the chosen file goes into the row's edit.
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtnUploadClick();
    void BitBtnDeleteClick();
    void BitBtnDownloadAllClick();
    // Replaces the store by the image server's set; false when it was cancelled (or another
    // one is running), which leaves the store as it was.
    bool SyncFaceImages();
    // True, after saying so in a box, while a synchronisation has the store set aside.
    bool StoreInUse();
    // The store operations of the teacher's own pictures, expression n = 1..4.
    bool PrepareFaceImage(const QString& source, int n);
    void CommitFaceImage(int n);
    void DeleteFaceImage(int n);
    // Writes one upload record of expression n to the communication server.
    void SendFaceImage(int n, const QByteArray& largeFile);
    // The expressions 1..4 whose check box is ticked, in order.
    QList<int> CheckedExpressions() const;
    QLineEdit* FaceFileEdit(int n) const;

signals:
    // A synchronisation set the store aside (true) or is over (false): the seat map shows
    // icons meanwhile and the pictures afterwards.
    void StoreBusy(bool busy);

private:
    void Browse(int n);
    void ConnectControls();

    FaceImagePage& ui;
    ClassLink& session;
    FormPort& form;
    bool storeBusy_ = false;
};
