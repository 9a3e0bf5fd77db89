// The page "Manage Face Image": the teacher's own pictures, converted and stored locally, sent
// to the communication server, deleted, and the whole store brought in line with the image
// server.

#include "faceimages/FaceImagesController.h"

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/TcpClient.h"
#include "faceimages/FaceStore.h"
#include "faceimages/ImageTransfer.h"
#include "session/ClassLink.h"
#include "widgets/BusyWait.h"
#include "widgets/FormPort.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
namespace {

// Translated where it is shown (both Upload and Delete need a checked row).
const char* const AtLeastOneEmotion =
    QT_TRANSLATE_NOOP("FaceImagesController", "At least one emotion should be checked");

struct FaceRow {
    QCheckBox* FaceImagePage::*check;
    QLineEdit* FaceImagePage::*edit;
};

// Expression n is row n - 1.
constexpr FaceRow FaceRows[] = {
    {&FaceImagePage::chkBoxHappy, &FaceImagePage::edtHappy},
    {&FaceImagePage::chkBoxSad, &FaceImagePage::edtSad},
    {&FaceImagePage::chkBoxWinking, &FaceImagePage::edtWinking},
    {&FaceImagePage::chkBoxCrying, &FaceImagePage::edtCrying},
};

} // namespace

FaceImagesController::FaceImagesController(FaceImagePage& controls, ClassLink& session,
                                           FormPort& form)
    : ui(controls), session(session), form(form) {
    ConnectControls();
}

void FaceImagesController::ConnectControls() {
    const std::pair<QAbstractButton*, void (FaceImagesController::*)()> buttons[] = {
        {ui.BitBtn9, &FaceImagesController::BitBtn9Click},
        {ui.BitBtn10, &FaceImagesController::BitBtn10Click},
        {ui.BitBtn11, &FaceImagesController::BitBtn11Click},
        {ui.BitBtn12, &FaceImagesController::BitBtn12Click},
        {ui.BitBtnUpload, &FaceImagesController::BitBtnUploadClick},
        {ui.BitBtnDownloadAll, &FaceImagesController::BitBtnDownloadAllClick},
        {ui.BitBtnDelete, &FaceImagesController::BitBtnDeleteClick},
    };
    for (const auto& [button, handler] : buttons)
        ConnectGuarded(form, button, &QAbstractButton::clicked, this, handler);
}

QList<int> FaceImagesController::CheckedExpressions() const {
    QList<int> checked;
    for (int n = 1; n <= 4; ++n)
        if ((ui.*FaceRows[n - 1].check)->isChecked())
            checked << n;
    return checked;
}

QLineEdit* FaceImagesController::FaceFileEdit(int n) const {
    return ui.*FaceRows[n - 1].edit;
}

void FaceImagesController::Browse(int n) {
    const QString chosen = form.services().dialogs->OpenFileName(ui.OpenImageDialog.Filter,
                                                                 ui.OpenImageDialog.DefaultExt);
    if (!chosen.isEmpty())
        FaceFileEdit(n)->setText(chosen);
}

void FaceImagesController::BitBtn9Click() {
    Browse(1);
}

void FaceImagesController::BitBtn10Click() {
    Browse(2);
}

void FaceImagesController::BitBtn11Click() {
    Browse(3);
}

void FaceImagesController::BitBtn12Click() {
    Browse(4);
}

bool FaceImagesController::PrepareFaceImage(const QString& source, int n) {
    return PrepareFacePair(source, session.FaceStorePath(), n);
}

void FaceImagesController::CommitFaceImage(int n) {
    CommitFacePair(session.FaceStorePath(), session.TeacherFirst(), session.TeacherLast(), n);
}

void FaceImagesController::DeleteFaceImage(int n) {
    DeleteFacePair(session.FaceStorePath(), session.TeacherFirst(), session.TeacherLast(), n);
}

void FaceImagesController::SendFaceImage(int n, const QByteArray& largeFile) {
    session.SendRawToServer(UploadRecord(n, largeFile));
}

bool FaceImagesController::StoreInUse() {
    // While a synchronisation has the store set aside, whatever is written into it now would be
    // lost when it is put back, or would mix into the new one.
    if (!storeBusy_)
        return false;
    form.ShowInformation(
        tr("The face pictures are being received from the server. Please try again when that is "
           "over."));
    return true;
}

void FaceImagesController::BitBtnUploadClick() {
    if (StoreInUse())
        return;
    const QList<int> checked = CheckedExpressions();
    if (checked.isEmpty()) {
        form.ShowErrorBox(tr(AtLeastOneEmotion));
        return;
    }
    for (const int n : checked)
        if (FaceFileEdit(n)->text().isEmpty()) {
            form.ShowErrorBox(tr("File should be provided for checked emotion"));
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
        const QString path = session.FaceStorePath() +
                             FaceFileName(session.TeacherFirst(), session.TeacherLast(), n, 'L');
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            form.ShowMessage(tr("file not found: %1").arg(path));
            continue;
        }
        records.append({n, file.readAll()});
    }
    if (records.isEmpty())
        return; // nothing left to upload, and no success to report
    session.SendToServer(FaceImageUploadBody(static_cast<int>(records.size())));
    for (const auto& [n, bytes] : records)
        SendFaceImage(n, bytes);
    form.ShowInformation(tr("Selected face images have been uploaded to the server."));
}

void FaceImagesController::BitBtnDeleteClick() {
    if (StoreInUse())
        return;
    const QList<int> checked = CheckedExpressions();
    if (checked.isEmpty()) {
        form.ShowErrorBox(tr(AtLeastOneEmotion));
        return;
    }
    if (!form.ConfirmBox(tr("Do you want to delete your selected face images?")))
        return;
    for (const int n : checked)
        DeleteFaceImage(n);
    session.SendToServer(DeleteBody(checked));
    form.ShowInformation(tr("Selected face images have been deleted."));
}

void FaceImagesController::BitBtnDownloadAllClick() {
    if (StoreInUse())
        return;
    if (SyncFaceImages())
        form.ShowInformation(tr("Local face images are now consistent with server."));
}

bool FaceImagesController::SyncFaceImages() {
    // The wait below runs the event loop; a request arriving meanwhile has nothing to add.
    if (storeBusy_)
        return false;
    BusyWait busy(form.Window(), session.ImageServer(), tr("Receiving face pictures..."),
                  form.services().ticks, [this] { return session.Leaving(); });
    // Until the exchange ends, the store is half built or half restored: the seat map draws
    // the icons meanwhile and the pictures once it is over.
    storeBusy_ = true;
    emit StoreBusy(true);
    const auto finished = [this] {
        storeBusy_ = false;
        emit StoreBusy(false);
    };
    try {
        // A connection dropped by an earlier broken-off exchange is opened again.
        if (!session.ImageServer().Connected() && session.ImageServer().Port != 0)
            session.ImageServer().Connect();
        ReplaceStoreFromServer(
            session.ImageServer(), session.FaceStorePath(), session.FaceStoreTmpPath(),
            ImageServerIdleTimeoutMs, [&busy](qint32 done, qint32 total) {
                busy.Progress(tr("Receiving face pictures: %1 of %2").arg(done).arg(total));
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
