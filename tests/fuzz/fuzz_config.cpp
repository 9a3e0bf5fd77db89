// config_teacher.ini as anyone may have written it: reading it never fails or hangs, and the
// host it gives is trimmed.

#include "FuzzSupport.h"
#include "session/Config.h"

#include <QFile>
#include <QTemporaryDir>

#include <cctype>
namespace {
QTemporaryDir* folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QString::fromLatin1(ConfigFileName));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const NameServerConfig config = ReadNameServerConfig(path);
    // The reader trims every value; a port that is no number gives the default.
    FUZZ_CHECK(config.Host.isEmpty() || (!std::isspace(uchar(config.Host.front())) &&
                                         !std::isspace(uchar(config.Host.back()))));
    return 0;
}
