#include "skype/DesktopMessages.h"
#include "QtPrinters.h"
#include "skype/SkypeControl.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(DesktopMessages, RegisteredMessageNumbers) {
    // FNV-1a of "" is 0x811C9DC5 and of "a" 0xE40C292C; 14 bits of each go above 0xC000.
    EXPECT_EQ(RegisterWindowMessageA(""), 0xDDC5u);
    EXPECT_EQ(RegisterWindowMessageA("a"), 0xE92Cu);

    const quint32 attach = RegisterWindowMessageA(SkypeAttachMessageName);
    const quint32 discover = RegisterWindowMessageA(SkypeDiscoverMessageName);
    for (const quint32 number : {attach, discover}) {
        EXPECT_GE(number, 0xC000u);
        EXPECT_LE(number, 0xFFFFu);
    }
    EXPECT_NE(attach, discover);

    // Another process, with its own code, gives the same numbers.
    QProcess other;
    other.start(MESSENGER_STANDIN_EXE, {"--print-message-numbers"});
    ASSERT_TRUE(other.waitForFinished(5000));
    EXPECT_EQ(other.readAllStandardOutput().trimmed(),
              QByteArray("SkypeControlAPIAttach=") + QByteArray::number(attach) +
                  " SkypeControlAPIDiscover=" + QByteArray::number(discover));
}

} // namespace
