/*
 * Loads small hand-made folders through the asset manager and compares bitmaps pixel by pixel. The
 * fixture writes a page, its atlas and a document, and load() queues them and lets the rig run
 * until loading is over; tests rewrite single files before calling it again. Sizes that callers
 * see are points, while regions are pixels of the page.
 */
#include "platform/display/AssetManager.h"
#include "platform/display/Png.h"
#include "tests/platform/display/DisplayTest.h"
#include "tools/rig/TemporaryFolder.h"

namespace display {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Assets : public DisplayTest {
protected:
    Assets() {
        savePng(Bitmap(64, 32, Pixel::of(WHITE)), folder.path() / "page.png");
        // The puffs stand in reverse order, so the sorted list of names cannot be that of the
        // file.
        writeAtlas(R"(<SubTexture name="puff02" width="8" height="8"/><SubTexture name="puff01" width="8" height="8"/>
                      <SubTexture name="cup" x="32" width="32" height="16" density="2"/>)");
        base::writeFile(folder.path() / "moves.xml", "<Animations/>");
    }

    void writeAtlas(const std::string& regions) {
        base::writeFile(folder.path() / "page.xml",
                        R"(<TextureAtlas imagePath="page.png">)" + regions + "</TextureAtlas>");
    }

    void load() {
        manager.enqueueFolder(folder.path());
        manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
        rig.wait(100);
    }

    drive::TemporaryFolder folder;
    AssetManager manager;
    std::vector<double> progress;
};

TEST_F(Assets, AFolderGivesTexturesInPointsSequencesAndDocuments) {
    load();
    EXPECT_THAT(progress, ElementsAre(0, 1));
    const Texture cup = manager.getTexture("cup");
    EXPECT_EQ(cup.width(), 16);
    // Two pixels make a point and the cup starts at pixel 32, so x is 32 + 10 * 2 = 52 and y is 4.
    // The requested width of 100 is cut to the 6 points left of 16, which are 12 pixels.
    EXPECT_EQ(cup.cut({10, 2, 100, 4}).region(), (Rect{52, 4, 12, 8}));
    EXPECT_FALSE(manager.getTexture("cu"));
    EXPECT_THAT(manager.getTextureNames("puff"), ElementsAre("puff01", "puff02"));
    EXPECT_EQ(manager.getXml("moves")->text, "<Animations/>");
}

TEST_F(Assets, WhatIsBrokenOrMissingIsNamed) {
    const auto refusal = [](const char* name) { return ThrowsMessage<base::InputError>(HasSubstr(name)); };
    const auto loading = [this] { load(); };

    // Starting at 60 with a width of 8, the region ends at 68, beyond the page's 64 pixels.
    writeAtlas(R"(<SubTexture name="saucer" x="60" width="8" height="8"/>)");
    EXPECT_THAT(loading, refusal("saucer"));
    writeAtlas("<SubTexture");
    EXPECT_THAT(loading, refusal("page.xml"));
    writeAtlas("");
    // The first 33 bytes of a PNG are its signature and header, so the page still starts well and
    // must be refused for what follows.
    std::filesystem::resize_file(folder.path() / "page.png", 70);
    EXPECT_THAT(loading, refusal("page.png"));
    // No such file was written. The sound is queued ahead of the folder, whose page is still cut
    // short, so it is the one to be named.
    manager.enqueueSound(folder.path() / "jig.mp3", "jig");
    EXPECT_THAT(loading, refusal("jig.mp3"));
}

TEST(Bitmaps, ArgbBytesAndPngKeepEveryChannel) {
    const base::Bytes argb{128, 10, 20, 30, 255, 40, 50, 60};
    Bitmap bitmap(2, 1);
    // Two pixels need eight bytes; seven are refused by the return value.
    EXPECT_FALSE(bitmap.setArgb(std::span(argb).first(7)));
    ASSERT_TRUE(bitmap.setArgb(argb));
    EXPECT_EQ(bitmap.at(0, 0), (Pixel{10, 20, 30, 128}));
    EXPECT_EQ(decodePng(encodePng(bitmap)).toArgb(), argb);
    EXPECT_THROW(decodePng(argb), base::InputError);
}

TEST(Bitmaps, DrawingBlendsMirrorsAndAverages) {
    Bitmap source(2, 2, Pixel::of(0xFF0000));
    source.at(1, 0) = source.at(1, 1) = Pixel::of(0x0000FF, 51);

    Bitmap target(3, 2, Pixel::of(BLACK));
    // x becomes 2 - x, which puts the right column first. Its blue has an alpha of 51, a fifth,
    // and over black gives 0x33; the third pixel is not covered and stays black.
    target.draw(source, Matrix{.a = -1, .tx = 2});
    EXPECT_THAT(target.pixels().first(3), ElementsAre(Pixel::of(0x000033), Pixel::of(0xFF0000), Pixel::of(BLACK)));

    Bitmap thumb(1, 1);
    thumb.draw(source, Matrix{.a = 0.5, .d = 0.5}, Smoothing::Bilinear);
    // Alpha is the plain average, (255 + 51) / 2 = 153. Colour is weighted by alpha, so red is 255
    // * 255 / 306, about 212, where an unweighted average would give about 128.
    EXPECT_EQ(thumb.at(0, 0).a, 153);
    EXPECT_NEAR(thumb.at(0, 0).r, 212, 1);
}

} // namespace
} // namespace display
