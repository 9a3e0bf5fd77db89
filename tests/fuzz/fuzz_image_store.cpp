// The image server's answer to the list request, with the store in a temporary folder: after
// every answer the store is either the new set (only names the server sent, or their small
// partners, as plain files) or the previous store byte for byte, and nothing appears outside it.

#include "FuzzSupport.h"
#include "common/Codec.h"
#include "faceimages/FaceStore.h"
#include "faceimages/ImageTransfer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
namespace {

LoopbackPeer* peer;
QTemporaryDir* folder;

// Every file and folder below the program folder with the bytes of each file.
QMap<QString, QByteArray> Tree() {
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder->path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const bool isFile = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
        tree[QDir(folder->path()).relativeFilePath(path)] =
            isFile ? file.readAll() : QByteArray("<not a file>");
    }
    return tree;
}

// The names in the order the answer gives them, as far as it can be read.
QSet<QString> NamesIn(const QByteArray& answer) {
    QSet<QString> names;
    qsizetype at = 4;
    while (at < answer.size()) {
        const qsizetype lf = answer.indexOf('\n', at);
        if (lf < 0)
            break;
        QByteArray name = answer.mid(at, lf - at);
        if (name.endsWith('\r'))
            name.chop(1);
        names << WireToText(name) << WireToText(SmallFaceName(name));
        if (lf + 5 > answer.size())
            break;
        const qint32 length = qFromBigEndian<qint32>(answer.constData() + lf + 1);
        if (length < 0)
            break;
        at = lf + 5 + length;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    peer = new LoopbackPeer;
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString store = folder->filePath(QStringLiteral("imagestore/"));
    const QString backup = folder->filePath(QStringLiteral("tmpimagestore/"));
    // A store from the previous input, or a first one.
    if (!QDir(store).exists()) {
        QDir().mkpath(store + QStringLiteral("kept"));
        QFile file(store + QStringLiteral("AnnLee1L.jpg"));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write("previous") == 8);
    }
    const QMap<QString, QByteArray> before = Tree();

    const QByteArray answer = FuzzBytes(data, size);
    TcpClient server;
    peer->Accept(server);
    peer->Send(answer);
    bool replaced = true;
    try {
        // The whole answer is already here; waiting for more is pointless.
        ReplaceStoreFromServer(server, store, backup, 0);
    } catch (const AppError&) {
        replaced = false;
    }
    peer->Close();

    FUZZ_CHECK(!QDir(backup).exists());
    const QMap<QString, QByteArray> after = Tree();
    if (!replaced) {
        FUZZ_CHECK(after == before);
        return 0;
    }
    const QSet<QString> sent = NamesIn(answer);
    const QString prefix = QStringLiteral("imagestore/");
    for (auto it = after.begin(); it != after.end(); ++it) {
        FUZZ_CHECK(it.key() == QStringLiteral("imagestore") || it.key().startsWith(prefix));
        if (it.key() == QStringLiteral("imagestore"))
            continue;
        const QString name = it.key().mid(prefix.size());
        FUZZ_CHECK(sent.contains(name));
        FUZZ_CHECK(QFileInfo(folder->filePath(it.key())).isFile());
    }
    return 0;
}
