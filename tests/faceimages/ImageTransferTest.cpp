/*
 * Checks the byte layouts the image transfer builds: upload records, delete request bodies, the
 * small partner names of large face files, and which names the store accepts.
 */
#include "faceimages/ImageTransfer.h"
#include "faceimages/FaceStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTransfer, RecordsCarryBigEndianNumberAndLength) {
    const QByteArray file(900, '\x5A');
    // 900 is 0x384, so the length field reads 00 00 03 84 after the four-byte number 2, and the
    // file bytes follow unchanged.
    EXPECT_EQ(UploadRecord(2, file), QByteArray("\x00\x00\x00\x02\x00\x00\x03\x84", 8) + file);
    EXPECT_EQ(UploadRecord(4, {}), QByteArray("\x00\x00\x00\x04\x00\x00\x00\x00", 8));
    // Negative numbers come out in two's complement.
    EXPECT_EQ(BigEndian32(-2), QByteArray("\xFF\xFF\xFF\xFE", 4));
    // The count of numbers comes first, and every field is joined by $$$.
    EXPECT_EQ(DeleteBody({2}), "17$$$1$$$2");
    EXPECT_EQ(DeleteBody({1, 3}), "17$$$2$$$1$$$3");
}

TEST(ImageTransfer, SmallNamesReplaceTheFirstLargeEndingInAnyCase) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"AnnLee2L.jpg", "AnnLee2S.jpg"},
        {"BobRay1l.JPG", "BobRay1S.jpg"},
        {"XL.jpgYL.jpg", "XS.jpgYL.jpg"},
        {"Zo\xEB"
         "Brandt3L.Jpg",
         "Zo\xEB"
         "Brandt3S.jpg"},
        {"AnnLee2S.jpg", ""},
        {"AnnLee2L.jpeg", ""},
    };
    // Only the first L.jpg ending is replaced, in any case, and the new ending is always
    // lower-case S.jpg; a name without such an ending gives an empty result.
    for (const auto& [large, small] : cases)
        EXPECT_EQ(SmallFaceName(large), small) << large.toStdString();
}

TEST(ImageTransfer, StoreTakesOnlyPlainNamesThatHaveASmallPartner) {
    const std::pair<QByteArray, bool> cases[] = {
        {"TomReed1L.jpg", true},
        {"Zo\xEB"
         "Brandt1L.jpg",
         true},
        {"a b 1L.jpg", true},
        {QByteArray(250, 'x') + "L.jpg", true}, // 255 bytes
        {QByteArray(251, 'x') + "L.jpg", false},
        {QByteArray(200, '\xEB') + "L.jpg", false}, // 405 bytes once encoded for the disk
        {"", false},
        {".", false},
        {"..", false},
        {"../xL.jpg", false},
        {"/tmp/xL.jpg", false},
        {"a/bL.jpg", false},
        {"a\\bL.jpg", false},
        {"tab\tL.jpg", false},
        {QByteArray("nul\0L.jpg", 9), false},
        {"noPartner.jpg", false},
    };
    // An accepted name has at most 255 bytes as stored, no path separators, tab or NUL, and a
    // small partner.
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(AcceptableStoreName(name), accepted) << name.toStdString();
}

} // namespace
