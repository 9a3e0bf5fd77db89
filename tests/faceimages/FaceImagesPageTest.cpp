/*
 * Exercises the face-images page: choosing picture files, uploading and deleting the teacher's
 * pictures through the communication server, and replacing the local picture store with the image
 * server's set. The fixture connects two scripted servers and keeps a count of communication bytes
 * already checked, so each check reads only what the last action sent. Download answers are built
 * with Answer and, where the client blocks waiting, served from a thread started before the click.
 * The broken-synchronisation tests snapshot the whole folder and require it back byte for byte
 * after every failure.
 */
#include "FormFixture.h"
#include "faceimages/FaceImagesController.h"
#include "faceimages/ImageTransfer.h"
#include "faceimages/JpegCodec.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <thread>

namespace {

// The request the client sends before each download; tests count how often it appears to tell a
// new request from an earlier one.
const QByteArray ListRequest = Framed("18");

// One picture of an answer; lineEnd defaults to CRLF, and some cases use a bare LF to show the
// client accepts either after a name.
struct Picture {
    QByteArray name;
    QByteArray bytes;
    const char* lineEnd = "\r\n";
};

// Builds an image-server answer: a big-endian 32-bit count, then for each picture its name, line
// end, big-endian 32-bit length and bytes. One picture "A" of 3 bytes gives 4 + 3 + 4 + 3 = 14
// bytes. Tests that announce another count than they send replace the first 4 bytes.
QByteArray Answer(const QList<Picture>& pictures) {
    QByteArray bytes = BigEndian32(static_cast<qint32>(pictures.size()));
    for (const Picture& p : pictures)
        bytes += p.name + p.lineEnd + BigEndian32(static_cast<qint32>(p.bytes.size())) + p.bytes;
    return bytes;
}

// A square of one colour, encoded with the codec under test; 64 pixels unless given.
QByteArray Face(QColor colour, int size = 64) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return EncodeJpeg(image);
}

// Gives empty bytes when the file cannot be opened, so a missing file compares as empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FaceImagesPageTest : public FormTest {
protected:
    // The login names become the prefix of the teacher's store names, AnnLee<n>L.jpg and
    // AnnLee<n>S.jpg; both servers must have accepted their client before a test acts, and the
    // pictures folder holds what Source writes.
    void SetUp() override {
        FormTest::SetUp();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        ConnectCommServer(comm);
        form->Session->TCPClient_imgServer.Host = "127.0.0.1";
        form->Session->TCPClient_imgServer.Port = image.Port();
        form->Session->TCPClient_imgServer.Connect();
        ASSERT_TRUE(image.WaitForClient());
        QDir(folder.path()).mkdir("pictures");
    }

    // Plain concatenation with no separator added; subfolder paths such as kept/inner.txt pass
    // through the same way.
    QString Store(const QString& name) const { return form->Session->ImageStorePath + name; }

    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // A picture file for the teacher to choose.
    QString Source(const QString& name, QSize size, QColor colour, const char* format = "JPG") {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath("pictures/" + name);
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; quality 100 keeps
        // the source close to its colour.
        EXPECT_TRUE(picture.save(path, format, 100));
        return path;
    }

    // Every file under the program's folder, by relative path, with its bytes.
    QMap<QString, QByteArray> Tree() const {
        // Walks every file below the folder, hidden and system ones included, keyed by relative
        // path, so comparing two snapshots shows any file added, removed or changed anywhere, not
        // only in the store.
        QMap<QString, QByteArray> files;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(folder.path()).relativeFilePath(path), ReadFile(path));
        }
        return files;
    }
    QStringList StoreNames() const {
        // Files only, sorted by name, so a subfolder such as kept is left out and byte order
        // decides: BobRay3S.jpg comes before BobRay3l.JPG because S precedes l.
        return QDir(form->Session->ImageStorePath).entryList(QDir::Files, QDir::Name);
    }

    void Check(std::initializer_list<int> expressions) {
        QCheckBox* const boxes[] = {
            form->Ui.FaceImages->chkBoxHappy, form->Ui.FaceImages->chkBoxSad,
            form->Ui.FaceImages->chkBoxWinking, form->Ui.FaceImages->chkBoxCrying};
        // Sets all four boxes on every call: box n (1 happy, 2 sad, 3 winking, 4 crying) is
        // checked only if n is listed, so an empty list clears them all.
        for (int n = 1; n <= 4; ++n)
            boxes[n - 1]->setChecked(std::find(expressions.begin(), expressions.end(), n) !=
                                     expressions.end());
    }

    // What the communication server received since the last call.
    QByteArray NewCommBytes(qsizetype expected, int timeoutMs = 2000) {
        // Waits until the total reaches what was seen plus expected and returns only the new part:
        // with 10 seen and 5 expected it waits for 15 and returns bytes 10 to 14; commSeen takes
        // the full size, so any extra bytes count as seen too.
        const QByteArray all = comm.WaitForBytes(commSeen + expected, timeoutMs);
        const QByteArray fresh = all.mid(commSeen);
        commSeen = all.size();
        return fresh;
    }
    // Nothing more reached the communication server: a line written now is the next it reads.
    void ExpectNothingMoreOnComm() {
        ExpectNothingMoreSent(comm, form->Session->TCPClient_VCServer, commSeen);
        // The count moves past a framed "sentinel", the length the check adds to the stream, so
        // the next NewCommBytes starts after it.
        commSeen += Framed("sentinel").size();
    }

    // Answers the next list request from the server's own thread (the client blocks on the
    // user-interface thread meanwhile), then closes the connection if asked.
    std::jthread AnswerNextRequest(const QByteArray& bytes, bool thenClose) {
        // Counted on the calling thread before the click, so the thread waits for the request this
        // click makes, not an earlier one; if none comes in time it sends nothing, and the
        // returned jthread joins when destroyed.
        const qsizetype before = image.Received().count(ListRequest);
        return std::jthread([this, bytes, thenClose, before] {
            if (!image.WaitFor([&](const QByteArray& r) { return r.count(ListRequest) > before; }))
                return;
            image.Send(bytes);
            if (thenClose)
                image.CloseClient();
        });
    }

    // The synchronisation runs within the click, so the tests inspect its outcome right after.
    void DownloadAll() { form->Ui.FaceImages->BitBtnDownloadAll->click(); }

    ScriptedServer comm;
    ScriptedServer image;
    // Bytes of the communication stream already returned by NewCommBytes or skipped by
    // ExpectNothingMoreOnComm.
    qsizetype commSeen = 0;
};

TEST_F(FaceImagesPageTest, BrowseFillsTheRowsEditFromTheImageDialog) {
    QPushButton* const buttons[] = {form->Ui.FaceImages->BitBtn9, form->Ui.FaceImages->BitBtn10,
                                    form->Ui.FaceImages->BitBtn11, form->Ui.FaceImages->BitBtn12};
    for (int n = 1; n <= 4; ++n) {
        const QString chosen = "/home/ann/face" + QString::number(n) + ".JPG";
        // One scripted answer per round; the second click finds none left, which the page treats
        // as a cancel.
        dialogs->openAnswers = {chosen};
        buttons[n - 1]->click();
        EXPECT_EQ(form->FaceImages->FaceFileEdit(n)->text(), chosen);
        buttons[n - 1]->click(); // cancelled: the edit keeps its text
        EXPECT_EQ(form->FaceImages->FaceFileEdit(n)->text(), chosen);
    }
    // Four buttons, each clicked twice.
    EXPECT_EQ(dialogs->openRequests.size(), 8u);
    EXPECT_EQ(dialogs->openRequests.front(), "JPEG Files|*.jpg|24 bits Bitmap Files|*.bmp|jpg");
    EXPECT_EQ(form->Ui.FaceImages->edtHappy->text(), "/home/ann/face1.JPG");
    // Choosing a file leaves its expression unchecked.
    EXPECT_FALSE(form->Ui.FaceImages->chkBoxHappy->isChecked());
}

TEST_F(FaceImagesPageTest, UploadSendsTheCountThenOneRecordPerCheckedExpression) {
    struct Case {
        std::initializer_list<int> checked;
        QByteArray line;
    };
    // Sources of different sizes, shapes and formats, a BMP among them; each must come out as a 64
    // by 64 large picture and a 32 by 32 small one.
    form->Ui.FaceImages->edtHappy->setText(Source("wide.jpg", {100, 50}, Qt::darkGreen));
    form->Ui.FaceImages->edtSad->setText(Source("sad.jpg", {640, 480}, Qt::blue));
    form->Ui.FaceImages->edtCrying->setText(Source("small.Bmp", {20, 30}, Qt::magenta, "BMP"));
    const Case cases[] = {{{2}, "\xC2\xC3\xC4$$$16$$$1\r\n"}, {{1, 4}, Framed("16$$$2")}};
    for (const Case& c : cases) {
        Check(c.checked);
        dialogs->boxes.clear();
        form->Ui.FaceImages->BitBtnUpload->click();
        QByteArray expected = c.line;
        // Each checked expression n adds a record: n and the large picture's length as big-endian
        // 32-bit numbers, then the picture; for {1, 4} the count 2 is followed by the records of 1
        // and 4 in that order.
        for (const int n : c.checked) {
            const QByteArray large = ReadFile(Store("AnnLee" + QString::number(n) + "L.jpg"));
            ASSERT_FALSE(large.isEmpty());
            expected += BigEndian32(n) + BigEndian32(static_cast<qint32>(large.size())) + large;
            EXPECT_EQ(DecodeJpeg(large).size(), QSize(64, 64));
            EXPECT_EQ(DecodeJpegFile(Store("AnnLee" + QString::number(n) + "S.jpg")).size(),
                      QSize(32, 32));
        }
        EXPECT_EQ(NewCommBytes(expected.size()), expected);
        // Exactly one box per upload: the success notice.
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].caption, "Information");
        EXPECT_EQ(dialogs->boxes[0].text, "Selected face images have been uploaded to the server.");
    }
    // The store keeps the pairs of both rounds; a later upload removes none.
    EXPECT_EQ(StoreNames(), QStringList({"AnnLee1L.jpg", "AnnLee1S.jpg", "AnnLee2L.jpg",
                                         "AnnLee2S.jpg", "AnnLee4L.jpg", "AnnLee4S.jpg"}));
    const QColor green = DecodeJpegFile(Store("AnnLee1S.jpg")).pixelColor(16, 16);
    // JPEG is lossy, so the small copy's colour is compared within 4.
    EXPECT_NEAR(green.green(), QColor(Qt::darkGreen).green(), 4);
}

TEST_F(FaceImagesPageTest, UploadStopsOnInvalidChoicesWithoutSendingAnything) {
    struct Case {
        std::initializer_list<int> checked;
        QString happy, sad;
        QString box; // empty: a silent stop
        QStringList storeAfter;
    };
    const QString good = Source("good.jpg", {64, 64}, Qt::red);
    const QString png = Source("face.png", {64, 64}, Qt::red, "PNG");
    const QString missing = folder.filePath("pictures/gone.jpg");
    // The cases run in order on one store; the first three leave it empty, and a silent stop shows
    // no box at all.
    const Case cases[] = {
        {{}, good, good, "At least one emotion should be checked", {}},
        {{1, 2}, good, "", "File should be provided for checked emotion", {}},
        {{2}, "", missing, "", {}},
        // The pair prepared before the refused file stays, uncommitted.
        {{1, 2}, good, png, "", {"tmp1L.jpg", "tmp1S.jpg"}},
    };
    for (const Case& c : cases) {
        Check(c.checked);
        form->Ui.FaceImages->edtHappy->setText(c.happy);
        form->Ui.FaceImages->edtSad->setText(c.sad);
        dialogs->boxes.clear();
        form->Ui.FaceImages->BitBtnUpload->click();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs->boxes.empty());
        } else {
            ASSERT_EQ(dialogs->boxes.size(), 1u);
            EXPECT_EQ(dialogs->boxes[0].caption, "Error");
            EXPECT_EQ(dialogs->boxes[0].text, c.box);
        }
        EXPECT_EQ(StoreNames(), c.storeAfter);
    }
    // Checked once for all four cases: none of them sent anything.
    ExpectNothingMoreOnComm();
}

TEST_F(FaceImagesPageTest, UploadLeavesAMissingCommittedFileOutOfCountAndRecords) {
    // A folder in the way makes committing the sad pair's large picture fail.
    ASSERT_TRUE(QDir().mkdir(Store("AnnLee2L.jpg")));
    form->Ui.FaceImages->edtHappy->setText(Source("happy.jpg", {64, 64}, Qt::yellow));
    form->Ui.FaceImages->edtSad->setText(Source("sad.jpg", {64, 64}, Qt::blue));
    Check({1, 2});
    form->Ui.FaceImages->BitBtnUpload->click();
    const QByteArray happy = ReadFile(Store("AnnLee1L.jpg"));
    // Only the happy record goes out, and the count says 1 rather than the 2 that were checked.
    const QByteArray expected = Framed("16$$$1") + UploadRecord(1, happy);
    EXPECT_EQ(NewCommBytes(expected.size()), expected);
    ExpectNothingMoreOnComm(); // nothing after the one record
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].text, "file not found: " + Store("AnnLee2L.jpg"));
    // The missing file is reported before the success notice, with no icon.
    EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::None);
    EXPECT_EQ(dialogs->boxes[1].text, "Selected face images have been uploaded to the server.");

    // With nothing left to send, nothing is sent and no success is claimed.
    dialogs->boxes.clear();
    Check({2});
    form->Ui.FaceImages->BitBtnUpload->click();
    // The only checked picture is the missing one: the same notice shows and no success box
    // follows.
    EXPECT_EQ(dialogs->Texts(), QStringList({"file not found: " + Store("AnnLee2L.jpg")}));
    ExpectNothingMoreOnComm();
}

TEST_F(FaceImagesPageTest, DeleteAsksThenRemovesBothSizesAndTellsTheServer) {
    // All eight files of Ann's four expressions, plus another teacher's picture that a delete must
    // leave alone.
    for (int n = 1; n <= 4; ++n)
        for (const char* letter : {"L", "S"})
            WriteFile(Store("AnnLee" + QString::number(n) + letter + ".jpg"), "x");
    WriteFile(Store("TomReed2L.jpg"), "x");
    const QStringList all = StoreNames();

    Check({});
    form->Ui.FaceImages->BitBtnDelete->click();
    // With nothing checked the error comes before any confirmation is asked.
    EXPECT_EQ(dialogs->Texts(), QStringList({"At least one emotion should be checked"}));
    EXPECT_TRUE(dialogs->confirmations.empty());

    dialogs->boxes.clear();
    Check({2});
    // The confirmation is refused: nothing is removed and nothing sent.
    dialogs->confirmAnswers = {false};
    form->Ui.FaceImages->BitBtnDelete->click();
    EXPECT_EQ(dialogs->confirmations,
              std::vector<QString>({"Confirm|Do you want to delete your selected face images?"}));
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(StoreNames(), all);
    ExpectNothingMoreOnComm();

    // With no scripted answer left, the confirmation goes through.
    form->Ui.FaceImages->BitBtnDelete->click();
    // The count of expressions, then each number: one expression, sad.
    EXPECT_EQ(NewCommBytes(Framed("17$$$1$$$2").size()), Framed("17$$$1$$$2"));
    EXPECT_EQ(dialogs->Texts(), QStringList({"Selected face images have been deleted."}));
    EXPECT_EQ(dialogs->boxes[0].caption, "Information");

    Check({1, 2, 3});
    form->Ui.FaceImages->BitBtnDelete
        ->click(); // sad is gone already: nothing to do there, no complaint
    // Sad is still listed although its files are gone: count 3, then 1, 2 and 3.
    EXPECT_EQ(NewCommBytes(Framed("17$$$3$$$1$$$2$$$3").size()), Framed("17$$$3$$$1$$$2$$$3"));
    // Only Ann's crying pair and the other teacher's picture are left.
    EXPECT_EQ(StoreNames(), QStringList({"AnnLee4L.jpg", "AnnLee4S.jpg", "TomReed2L.jpg"}));
}

TEST_F(FaceImagesPageTest, DownloadAllReplacesTheStoreWithTheServersSet) {
    // The old store holds a changed picture and a file that is no picture, and the temporary store
    // already exists with a stale file.
    WriteFile(Store("AnnLee1L.jpg"), "old");
    WriteFile(Store("notes.txt"), "old");
    QDir(folder.path()).mkdir("tmpimagestore"); // left by an earlier run
    WriteFile(form->Session->TmpImageStorePath + "stale.jpg", "stale");

    const QList<Picture> pictures = {
        {"TomReed1L.jpg", Face(Qt::red)},
        {"MiaStone2L.jpg", Face(Qt::green), "\n"},
        {"BobRay3l.JPG", Face(Qt::blue, 100)},
    };
    // Queued before the click; the client reads it only after sending its request.
    image.Send(Answer(pictures));
    DownloadAll();
    // Exactly one request reached the image server.
    EXPECT_EQ(image.Received(), ListRequest);
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
    EXPECT_EQ(dialogs->boxes[0].caption, "Information");
    // Only the server's pictures and their small copies remain. A lowercase l and .JPG are
    // accepted, and the small name takes S and .jpg: BobRay3l.JPG gives BobRay3S.jpg.
    EXPECT_EQ(StoreNames(), QStringList({"BobRay3S.jpg", "BobRay3l.JPG", "MiaStone2L.jpg",
                                         "MiaStone2S.jpg", "TomReed1L.jpg", "TomReed1S.jpg"}));
    for (const Picture& p : pictures)
        EXPECT_EQ(ReadFile(Store(QString::fromLatin1(p.name))), p.bytes); // unchanged bytes
    const QImage small = DecodeJpegFile(Store("BobRay3S.jpg"));
    EXPECT_EQ(small.size(), QSize(32, 32));
    // The 100-pixel source is scaled to 32 by 32 and stays blue within JPEG's loss.
    EXPECT_NEAR(small.pixelColor(10, 10).blue(), 254, 4);
    // The temporary store is gone once the swap is done.
    EXPECT_FALSE(QDir(form->Session->TmpImageStorePath).exists());

    // An empty set empties the store and is still reported as consistent.
    dialogs->boxes.clear();
    image.Send(Answer({}));
    DownloadAll();
    EXPECT_TRUE(StoreNames().isEmpty());
    // An empty answer leaves the store empty but existing.
    EXPECT_TRUE(QDir(form->Session->ImageStorePath).exists());
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
}

TEST_F(FaceImagesPageTest, UnsafeNamesAndUndecodablePicturesAreSkippedAndTheRestArrives) {
    const QByteArray face = Face(Qt::cyan);
    QImage png(64, 64, QImage::Format_RGB32);
    png.fill(Qt::gray);
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
    }
    // An absolute path outside the store, in the file system's encoding.
    const QByteArray outside = QFile::encodeName(folder.filePath("absL.jpg"));
    // To be refused: names leaving the store, an absolute path, a subfolder, .., an empty name, an
    // overlong name, a name without L before its extension, and bytes that do not decode as JPEG,
    // a PNG among them; only TomReed1L.jpg and MiaStone1L.jpg qualify.
    const QList<Picture> pictures = {
        {"../escapeL.jpg", face},
        {"../../escape2L.jpg", face},
        {outside, face},
        {"pictures/innerL.jpg", face},
        {"..", face},
        {"", face},
        {QByteArray(300, 'x') + "1L.jpg", face},
        {"NoSmallPartner.jpg", face},
        {"TomReed1L.jpg", face},
        {"GarbageL.jpg", "this is no picture"},
        {"PngInsideL.jpg", pngBytes},
        {"MiaStone1L.jpg", face},
    };
    // Taken before the answer, to show afterwards that nothing was written outside the store.
    const QMap<QString, QByteArray> before = Tree();
    image.Send(Answer(pictures));
    DownloadAll();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
    EXPECT_EQ(StoreNames(),
              QStringList({"MiaStone1L.jpg", "MiaStone1S.jpg", "TomReed1L.jpg", "TomReed1S.jpg"}));
    // Outside the store nothing appeared.
    QMap<QString, QByteArray> after = Tree();
    // Removing the store's new files from the later snapshot must give back the earlier one
    // exactly.
    for (const QString& name : StoreNames())
        after.remove("imagestore/" + name);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(outside)));
}

// Snapshot of a store with a subfolder and odd names, to compare byte for byte.
class BrokenSyncTest : public FaceImagesPageTest {
protected:
    // The store gets a matching pair, a non-ASCII name holding bytes that are no picture, and a
    // subfolder with a text file; the snapshot covers all of it.
    void SetUp() override {
        FaceImagesPageTest::SetUp();
        WriteFile(Store("AnnLee1L.jpg"), Face(Qt::red));
        WriteFile(Store("AnnLee1S.jpg"), Face(Qt::red, 32));
        WriteFile(Store("Zo\u00EBBrandt2L.jpg"), "\x00\x01\x02");
        QDir(form->Session->ImageStorePath).mkdir("kept");
        WriteFile(Store("kept/inner.txt"), "inner");
        before = Tree();
    }
    void ExpectStoreAsBefore(const char* what) {
        // The whole folder byte for byte as SetUp left it, with no temporary store behind.
        EXPECT_EQ(Tree(), before) << what;
        EXPECT_FALSE(QDir(form->Session->TmpImageStorePath).exists()) << what;
    }
    QMap<QString, QByteArray> before;
};

TEST_F(BrokenSyncTest, ServerClosingAnywhereInTheAnswerLeavesTheStoreAsItWas) {
    const QByteArray answer = Answer({{"TomReed1L.jpg", Face(Qt::red)},
                                      {"MiaStone2L.jpg", Face(Qt::green), "\n"},
                                      {"BobRay3L.jpg", Face(Qt::blue)}});
    std::vector<qsizetype> offsets;
    // Every byte through offset 39, then every 53 (40, 93, 146 and on), plus the last byte, so the
    // close falls in the count, in names, in lengths and in picture bytes.
    for (qsizetype at = 0; at < answer.size(); at += at < 40 ? 1 : 53)
        offsets.push_back(at);
    offsets.push_back(answer.size() - 1);
    for (const qsizetype offset : offsets) {
        dialogs->boxes.clear();
        std::jthread server = AnswerNextRequest(answer.left(offset), true);
        DownloadAll(); // connects again after the previous close
        server.join();
        // One error box per cut, and the store unchanged.
        ASSERT_EQ(dialogs->boxes.size(), 1u) << offset;
        EXPECT_EQ(dialogs->boxes[0].text, "Connection Closed Gracefully.") << offset;
        EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::Error);
        ExpectStoreAsBefore(QByteArray::number(offset).constData());
    }
    // And the full answer after all those still works.
    std::jthread server = AnswerNextRequest(answer, false);
    DownloadAll();
    server.join();
    // Three pictures and their small copies; the snapshot's files are gone, and StoreNames does
    // not count the kept folder.
    EXPECT_EQ(StoreNames().size(), 6);
}

// Pictures the store already holds byte for byte are taken over from it rather than written
// again; a picture of the same name with other bytes, even in the same answer, replaces it in
// the new store only. A broken synchronisation still gives back the store as it was.
TEST_F(BrokenSyncTest, PicturesTheStoreAlreadyHoldsAreKeptAndABrokenSyncStillRestoresThem) {
    const QByteArray red = Face(Qt::red);
    const QByteArray same = Answer({{"AnnLee1L.jpg", red}, {"AnnLee1L.jpg", Face(Qt::blue)}});
    // The count 2 becomes 3, so after the two AnnLee1L.jpg entries the client waits for a third,
    // which breaks off after "TomRe".
    std::jthread server = AnswerNextRequest(BigEndian32(3) + same.mid(4) + "TomRe", true);
    DownloadAll();
    server.join();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
    // Even the picture taken over from the old store is back as it was.
    ExpectStoreAsBefore("broken off after the same pictures");

    // Complete: the kept picture with its small copy made from it, a changed one and a new one.
    dialogs->boxes.clear();
    const QByteArray yellow = Face(Qt::yellow);
    // The store's non-ASCII picture named in raw bytes on the wire; the expectations below show it
    // replaces that same file.
    const QByteArray zoe = "Zo\xEB"
                           "Brandt2L.jpg";
    server = AnswerNextRequest(
        Answer({{"AnnLee1L.jpg", red}, {zoe, yellow}, {"MiaStone2L.jpg", Face(Qt::green)}}), false);
    DownloadAll();
    server.join();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
    EXPECT_EQ(StoreNames(),
              QStringList({"AnnLee1L.jpg", "AnnLee1S.jpg", "MiaStone2L.jpg", "MiaStone2S.jpg",
                           "Zo\u00EBBrandt2L.jpg", "Zo\u00EBBrandt2S.jpg"}));
    // The unchanged picture keeps its bytes; the changed one takes the new bytes.
    EXPECT_EQ(ReadFile(Store("AnnLee1L.jpg")), red);
    EXPECT_EQ(ReadFile(Store("Zo\u00EBBrandt2L.jpg")), yellow);
    EXPECT_EQ(DecodeJpegFile(Store("AnnLee1S.jpg")).size(), QSize(32, 32));
    const QMap<QString, QByteArray> synced = Tree();

    // Two of its pictures again, then each with other bytes, then the connection ends.
    dialogs->boxes.clear();
    const QByteArray again = Answer({{"AnnLee1L.jpg", red},
                                     {"MiaStone2L.jpg", Face(Qt::green)},
                                     {"AnnLee1L.jpg", Face(Qt::blue)},
                                     {"MiaStone2L.jpg", Face(Qt::cyan)}});
    // Announces 5 but sends four, the last two replacing the first two, then closes: none of the
    // replacements may survive.
    server = AnswerNextRequest(BigEndian32(5) + again.mid(4), true);
    DownloadAll();
    server.join();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
    EXPECT_EQ(Tree(), synced);
    EXPECT_FALSE(QDir(form->Session->TmpImageStorePath).exists());
}

TEST_F(BrokenSyncTest, UntrustworthyCountsAndLengthsFailTheSyncAndRestoreTheStore) {
    const QByteArray face = Face(Qt::red);
    // A negative count, a negative length, and a second picture's length one past
    // MaxFacePictureBytes after a complete first one.
    const std::pair<QByteArray, QString> cases[] = {
        {BigEndian32(-1), "The image server announced -1 face images."},
        {BigEndian32(2) + "TomReed1L.jpg\r\n" + BigEndian32(-5),
         "The image server sent a face image of -5 bytes."},
        {BigEndian32(2) + "TomReed1L.jpg\r\n" + BigEndian32(face.size()) + face +
             "MiaStone1L.jpg\n" + BigEndian32(MaxFacePictureBytes + 1),
         "The image server sent a face image of 16777217 bytes."},
    };
    for (const auto& [bytes, text] : cases) {
        dialogs->boxes.clear();
        std::jthread server = AnswerNextRequest(bytes, false);
        DownloadAll();
        server.join();
        EXPECT_EQ(dialogs->Texts(), QStringList({text}));
        ExpectStoreAsBefore(text.toLatin1().constData());
        // The rest of such a stream cannot be trusted: the connection is dropped.
        EXPECT_FALSE(form->Session->TCPClient_imgServer.Connected());
        // The server must see the client close, since the next case's download connects again.
        ASSERT_TRUE(image.ClientClosed());
    }
}

// A reset from the image server, before it has read the request or in the middle of its answer:
// the error is shown, the store stays as it was, and the next synchronisation works.
TEST_F(BrokenSyncTest, ResetBeforeTheRequestOrMidAnswerShowsTheErrorAndRestoresTheStore) {
    const QByteArray answer =
        Answer({{"TomReed1L.jpg", Face(Qt::red)}, {"MiaStone2L.jpg", Face(Qt::green)}});
    const QString resetText = QStringLiteral("Socket Error # 104\nConnection reset by peer.");
    // -1 resets before the request is written; 0, 3 and half the answer reset after that many
    // answer bytes.
    for (const qsizetype sent : {qsizetype(-1), qsizetype(0), qsizetype(3), answer.size() / 2}) {
        const std::string what = "reset after " + std::to_string(sent) + " bytes";
        dialogs->boxes.clear();
        // A reset in the previous round left the client disconnected; it reconnects and waits
        // until the server accepts.
        if (!form->Session->TCPClient_imgServer.Connected()) {
            form->Session->TCPClient_imgServer.Connect();
            ASSERT_TRUE(image.WaitForClient()) << what;
        }
        std::jthread server;
        if (sent < 0) {
            image.ResetClient(); // gone before the request is written
        } else {
            const qsizetype before = image.Received().count(ListRequest);
            server = std::jthread([&, before, sent] {
                if (image.WaitFor(
                        [&](const QByteArray& r) { return r.count(ListRequest) > before; }))
                    image.Send(answer.left(sent));
                image.ResetClient();
            });
        }
        DownloadAll();
        // No thread is started for the reset before the request.
        if (server.joinable())
            server.join();
        ASSERT_EQ(dialogs->boxes.size(), 1u) << what;
        // A write meeting a reset may also be reported as the close it amounts to.
        EXPECT_TRUE(dialogs->boxes[0].text == resetText ||
                    (sent < 0 && dialogs->boxes[0].text == "Connection Closed Gracefully."))
            << what << ": " << dialogs->boxes[0].text.toStdString();
        EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::Error) << what;
        ExpectStoreAsBefore(what.c_str());
    }
    // The session goes on: a full answer after all those still replaces the store.
    dialogs->boxes.clear();
    std::jthread server = AnswerNextRequest(answer, false);
    DownloadAll();
    server.join();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
    // Two pictures with their small copies.
    EXPECT_EQ(StoreNames().size(), 4);
}

TEST_F(BrokenSyncTest, ASilentServerTimesOutAndTheStoreIsRestored) {
    const QByteArray face = Face(Qt::red);
    // Silence from the start, inside the first name, and inside the first picture's bytes.
    const QByteArray partials[] = {
        "",
        BigEndian32(1) + "TomRe",
        BigEndian32(1) + "TomReed1L.jpg\r\n" + BigEndian32(face.size()) + face.left(100),
    };
    for (const QByteArray& partial : partials) {
        const std::string what = "after " + std::to_string(partial.size()) + " bytes";
        if (!form->Session->TCPClient_imgServer.Connected()) {
            // The previous time-out dropped the connection; the server must have seen the close
            // before the client connects again.
            ASSERT_TRUE(image.ClientClosed());
            form->Session->TCPClient_imgServer.Connect();
            ASSERT_TRUE(image.WaitForClient());
        }
        std::jthread server = AnswerNextRequest(partial, false);
        try {
            // Called directly with a time-out argument of 100; returning without an exception
            // counts as a failure.
            ReplaceStoreFromServer(form->Session->TCPClient_imgServer,
                                   form->Session->ImageStorePath, form->Session->TmpImageStorePath,
                                   100);
            ADD_FAILURE() << "no time-out";
        } catch (const ConnectionError& error) {
            EXPECT_EQ(error.Text(), "The image server stopped answering. The local face images "
                                    "were left as they were.");
        }
        server.join();
        ExpectStoreAsBefore(what.c_str());
        // A time-out also drops the connection.
        EXPECT_FALSE(form->Session->TCPClient_imgServer.Connected());
    }
}

// The communication server goes away after any byte of an upload or a delete. The client neither
// crashes nor hangs, the server got the start of the right bytes, the action reports either its
// success (everything was handed over before the reset came) or the failed write, and the next
// poll finds the link lost.
TEST_F(FaceImagesPageTest, ServerGoneAfterAnyByteOfAnUploadOrADelete) {
    form->Ui.FaceImages->edtHappy->setText(Source("happy.jpg", {80, 80}, Qt::red));
    form->Ui.FaceImages->edtSad->setText(Source("sad.bmp", {40, 40}, Qt::blue, "BMP"));
    Check({1, 2});
    // A complete upload first gives the exact bytes each later upload sends.
    form->Ui.FaceImages->BitBtnUpload->click();
    QByteArray upload = Framed("16$$$2");
    for (const int n : {1, 2})
        upload += UploadRecord(n, ReadFile(Store("AnnLee" + QString::number(n) + "L.jpg")));
    ASSERT_EQ(NewCommBytes(upload.size()), upload);
    // The delete of the same two expressions: count 2, then 1 and 2.
    const QByteArray removal = Framed("17$$$2$$$1$$$2");

    const QStringList fine = {"Selected face images have been uploaded to the server.",
                              "Selected face images have been deleted."};
    const QByteArray* const exchanges[] = {&upload, &removal};
    for (const QByteArray* exchange : exchanges) {
        std::vector<qsizetype> cuts;
        // Every byte through offset 39, then every 97, plus the last byte.
        for (qsizetype cut = 0; cut < exchange->size(); cut += cut < 40 ? 1 : 97)
            cuts.push_back(cut);
        cuts.push_back(exchange->size() - 1);
        for (const qsizetype cut : cuts) {
            dialogs->boxes.clear();
            const qsizetype before = comm.Received().size();
            // The server resets once it holds cut more bytes than it does now.
            comm.ResetAfterReceiving(before + cut);
            if (exchange == &upload)
                form->Ui.FaceImages->BitBtnUpload->click();
            else
                form->Ui.FaceImages->BitBtnDelete->click();
            ASSERT_TRUE(comm.ClientClosed()) << cut;
            // The server holds exactly the start of the exchange up to the cut.
            EXPECT_EQ(comm.Received().mid(before), exchange->left(cut)) << cut;
            ASSERT_EQ(dialogs->boxes.size(), 1u) << cut;
            const QString text = dialogs->boxes[0].text;
            EXPECT_TRUE(fine.contains(text) || text == "Connection Closed Gracefully." ||
                        text.startsWith("Socket Error # 104"))
                << cut << ": " << text.toStdString();
            // Reconnects for the next cut.
            form->Session->TCPClient_VCServer.Connect();
            ASSERT_TRUE(comm.WaitForClient());
        }
    }
    comm.ResetClient();
    // With the link reset, the next poll reports it lost and calls the ender once.
    Poll2();
    EXPECT_EQ(dialogs->boxes.back().text,
              "Lost Network Connection! Please check your network and restart the tool.");
    EXPECT_EQ(ender->calls, 1);
}

} // namespace
