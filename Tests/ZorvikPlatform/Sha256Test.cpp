#include "ZorvikPlatform/Sha256.h"

#include "Support/Testing.h"

TEST(Sha256, GivesThePublishedDigestWholeOrInPieces)
{
    Sha256 hash;
    for (const char *piece : {"a", "", "bc"})
        hash.add(piece);
    const Sha256::Digest digest = hash.finish();

    EXPECT_EQ(QByteArrayView(digest).toByteArray().toHex(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::of("abc"), digest);
}
