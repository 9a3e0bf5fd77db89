// The page "Manage Face Image": the teacher's own pictures, converted and stored locally, sent
// to the communication server, deleted, and the whole store brought in line with the image
// server.

#include "common/Codec.h"
#include "faceimages/FaceStore.h"
#include "faceimages/ImageTransfer.h"
#include "widgets/BusyWait.h"
#include "ui/TForm_Main.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace {

const QString AtLeastOneEmotion = QStringLiteral("At least one emotion should be checked");

struct FaceRow {
    QCheckBox* TForm_Main::*check;
    QLineEdit* TForm_Main::*edit;
};

// Expression n is row n - 1.
constexpr FaceRow FaceRows[] = {
    {&TForm_Main::chkBoxHappy, &TForm_Main::edtHappy},
    {&TForm_Main::chkBoxSad, &TForm_Main::edtSad},
    {&TForm_Main::chkBoxWinking, &TForm_Main::edtWinking},
    {&TForm_Main::chkBoxCrying, &TForm_Main::edtCrying},
};

} // namespace

QList<int> TForm_Main::CheckedExpressions() const {
    QList<int> checked;
    for (int n = 1; n <= 4; ++n)
        if ((this->*FaceRows[n - 1].check)->isChecked())
            checked << n;
    return checked;
}

QLineEdit* TForm_Main::FaceFileEdit(int n) const {
    return this->*FaceRows[n - 1].edit;
}

namespace {

void Browse(TForm_Main& form, int n) {
    const QString chosen = form.services().dialogs->OpenFileName(form.OpenImageDialog.Filter,
                                                                 form.OpenImageDialog.DefaultExt);
    if (!chosen.isEmpty())
        form.FaceFileEdit(n)->setText(chosen);
}

} // namespace

void TForm_Main::BitBtn9Click() {
    Browse(*this, 1);
}

void TForm_Main::BitBtn10Click() {
    Browse(*this, 2);
}

void TForm_Main::BitBtn11Click() {
    Browse(*this, 3);
}

void TForm_Main::BitBtn12Click() {
    Browse(*this, 4);
}

bool TForm_Main::PrepareFaceImage(const QString& source, int n) {
    return PrepareFacePair(source, ImageStorePath, n);
}

void TForm_Main::CommitFaceImage(int n) {
    CommitFacePair(ImageStorePath, LoginFirst, LoginLast, n);
}

void TForm_Main::DeleteFaceImage(int n) {
    DeleteFacePair(ImageStorePath, LoginFirst, LoginLast, n);
}

void TForm_Main::SendFaceImage(int n, const QByteArray& largeFile) {
    TCPClient_VCServer.WriteRaw(UploadRecord(n, largeFile));
}

bool TForm_Main::StoreInUse() {
    // While a synchronisation has the store set aside, whatever is written into it now would be
    // lost when it is put back, or would mix into the new one.
    if (!storeBusy_)
        return false;
    ShowInformation(QStringLiteral(
        "The face pictures are being received from the server. Please try again when that is "
        "over."));
    return true;
}

void TForm_Main::BitBtnUploadClick() {
    if (StoreInUse())
        return;
    const QList<int> checked = CheckedExpressions();
    if (checked.isEmpty()) {
        ShowErrorBox(AtLeastOneEmotion);
        return;
    }
    for (const int n : checked)
        if (FaceFileEdit(n)->text().isEmpty()) {
            ShowErrorBox(QStringLiteral("File should be provided for checked emotion"));
            return;
        }
    for (const int n : checked)
        if (!PrepareFaceImage(FaceFileEdit(n)->text(), n))
            return; // nothing committed or sent; prepared pairs are overwritten next time
    for (const int n : checked)
        CommitFaceImage(n);

    // The line announces exactly the records that follow, so every file is read before it is
    // written: one that has gone missing is reported and left out of both.
    QList<std::pair<int, QByteArray>> records;
    for (const int n : checked) {
        const QString path = ImageStorePath + FaceFileName(LoginFirst, LoginLast, n, 'L');
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowMessage(QStringLiteral("file not found: ") + path);
            continue;
        }
        records.append({n, file.readAll()});
    }
    if (records.isEmpty())
        return; // nothing left to upload, and no success to report
    SendToServer(FaceImageUploadBody(static_cast<int>(records.size())));
    for (const auto& [n, bytes] : records)
        SendFaceImage(n, bytes);
    ShowInformation(QStringLiteral("Selected face images have been uploaded to the server."));
}

void TForm_Main::BitBtnDeleteClick() {
    if (StoreInUse())
        return;
    const QList<int> checked = CheckedExpressions();
    if (checked.isEmpty()) {
        ShowErrorBox(AtLeastOneEmotion);
        return;
    }
    if (!ConfirmBox(QStringLiteral("Do you want to delete your selected face images?")))
        return;
    for (const int n : checked)
        DeleteFaceImage(n);
    SendToServer(DeleteBody(checked));
    ShowInformation(QStringLiteral("Selected face images have been deleted."));
}

void TForm_Main::BitBtnDownloadAllClick() {
    if (StoreInUse())
        return;
    if (SyncFaceImages())
        ShowInformation(QStringLiteral("Local face images are now consistent with server."));
}

bool TForm_Main::SyncFaceImages() {
    // The wait below runs the event loop; a request arriving meanwhile has nothing to add.
    if (storeBusy_)
        return false;
    TBusyWait busy(this, TCPClient_imgServer, QStringLiteral("Receiving face pictures..."),
                   services_.ticks, [this] { return Leaving(); });
    // Until the exchange ends, the store is half built or half restored: the seat map draws
    // the icons meanwhile and the pictures once it is over.
    storeBusy_ = true;
    const auto finished = [this] {
        storeBusy_ = false;
        DrawClassroom();
    };
    try {
        // A connection dropped by an earlier broken-off exchange is opened again.
        if (!TCPClient_imgServer.Connected() && TCPClient_imgServer.Port != 0)
            TCPClient_imgServer.Connect();
        ReplaceStoreFromServer(
            TCPClient_imgServer, ImageStorePath, TmpImageStorePath, ImageServerIdleTimeoutMs,
            [&busy](qint32 done, qint32 total) {
                busy.Progress(
                    QStringLiteral("Receiving face pictures: %1 of %2").arg(done).arg(total));
            });
    } catch (const ConnectionCancelled&) {
        finished();
        return false; // the store is as it was; the teacher asked for this, nothing to report
    } catch (...) {
        finished();
        throw;
    }
    finished();
    return true;
}
