// Without libFuzzer (another compiler, or a normal build) a fuzz target still runs its corpus:
// every file named on the command line, or found directly in a folder named there, is handed to
// the target once, in name order. Any failure aborts, as it would under the fuzzer.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    QElapsedTimer watch;
    watch.start();
    LLVMFuzzerInitialize(&argc, &argv);
    // A slow step is named, as a hang under the fuzzer would be.
    const auto noteIfSlow = [&watch](const char* what, const QString& name) {
        if (watch.elapsed() > 1000)
            std::fprintf(stderr, "slow: %s %s took %lld ms\n", what, qPrintable(name),
                         static_cast<long long>(watch.elapsed()));
        watch.restart();
    };
    noteIfSlow("start", QString());
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        const QDir folder(path);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            files << folder.filePath(name);
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
        noteIfSlow("input", path);
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(files.size()));
    return files.isEmpty() ? 1 : 0;
}
