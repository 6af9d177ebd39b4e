/*
 * Runs CameraView and the snapshot screen on cameras that deliver a frame when a test says so. A
 * frame has a coloured mark in its top left corner, and where that mark ends up tells whether the
 * picture was mirrored, turned or replaced. The index of the open camera is kept as well, so the
 * tests can see when a camera is released.
 */
#include "api/facesnap/FacesnapSnapshot.h"
#include "api/theme/ZantoroTheme.h"
#include "tools/rig/Rig.h"

namespace api {
namespace {

using display::Bitmap;
using display::Pixel;
using testing::ElementsAre;
using Position = CameraView::Position;

constexpr Pixel GREY = Pixel::of(0x808080);
constexpr Pixel RED = Pixel::of(0xFF0000);
constexpr Pixel BLUE = Pixel::of(0x0000FF);

/// Cameras that deliver only what they are told to.
struct HandDrivenCameras final : services::Cameras {
    struct Camera final : services::Camera {
        explicit Camera(HandDrivenCameras& all) : cameras(all) {}
        // Emptying the index here makes it tell whether a Camera object is alive; open relies on
        // that to insist that the old camera is released before another is opened.
        ~Camera() override { cameras.on.reset(); }

        bool takeFrame(Bitmap& frame) override {
            if (!cameras.waitingFrame)
                return false;
            // Taking the frame leaves none behind, so one deliver yields one frame.
            frame = *std::exchange(cameras.waitingFrame, std::nullopt);
            return true;
        }
        // The index is set as long as this object lives, so an empty busy does not match it.
        bool hasFailed() const override { return cameras.on == cameras.busy; }

        HandDrivenCameras& cameras;
    };

    std::vector<services::CameraInfo> list() override { return listed; }
    std::unique_ptr<services::Camera> open(std::size_t index, const services::CaptureMode& wanted) override {
        EXPECT_FALSE(on);
        on = index;
        // Kept so that deliver can build frames of the size the view asked for.
        mode = wanted;
        return std::make_unique<Camera>(*this);
    }

    std::vector<services::CameraInfo> listed{{"b", Position::Back}, {"f", Position::Front}};
    std::optional<std::size_t> on;
    std::optional<std::size_t> busy;
    services::CaptureMode mode;
    std::optional<Bitmap> waitingFrame;
};

class CameraTest : public testing::Test {
protected:
    CameraTest() {
        rig.services.cameras = cameras;
        rig.display.setRoot(root);
    }

    /// The camera sees grey, with a mark in the top left corner.
    void deliver(Pixel mark = RED) {
        cameras->waitingFrame.emplace(cameras->mode.size.width, cameras->mode.size.height, GREY);
        cameras->waitingFrame->draw(Bitmap(4, 4, mark), 0, 0);
        rig.wait(100);
    }

    std::shared_ptr<HandDrivenCameras> cameras = std::make_shared<HandDrivenCameras>();
    drive::Rig rig;
    std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
};

TEST_F(CameraTest, OnlyTheFrontCameraIsMirroredAndNoneOnIOS) {
    const auto view = root->add<CameraView>();
    view->init({{480, 360}});
    EXPECT_FALSE(view->swapCamera());
    EXPECT_FALSE(view->getImage());
    // A row is 480 wide: a mirrored picture has the mark at 479 and grey at 0, a plain one the
    // reverse. The child count must stay at 2 through the swaps.
    const auto expectMarkAt = [&](int x) {
        deliver();
        EXPECT_EQ(view->getImage()->at(x, 0), RED);
        EXPECT_EQ(view->getImage()->at(479 - x, 0), GREY);
        EXPECT_EQ(view->numChildren(), 2);
    };

    ASSERT_TRUE(view->selectCamera());
    EXPECT_EQ(cameras->on, 1);
    expectMarkAt(479);
    ASSERT_TRUE(view->swapCamera());
    EXPECT_EQ(cameras->on, 0);
    expectMarkAt(0);

    // The flag is static and outlives the view, hence the reset below. The swap returns to the
    // front camera, but now its mark stays at 0.
    CameraView::isIOS = true;
    ASSERT_TRUE(view->swapCamera());
    expectMarkAt(0);

    CameraView::isIOS = false;
    // With the front camera gone, asking for it falls back to the other one, unmirrored.
    cameras->listed.pop_back();
    ASSERT_TRUE(view->selectCamera(Position::Front));
    expectMarkAt(0);
}

TEST_F(CameraTest, ASampledAndTurnedViewKeepsTheCaptureSize) {
    cameras->listed.pop_back();
    const auto view = root->add<CameraView>();
    view->init({.captureSize = {480, 360}, .downSample = 0.5, .rotate = true});
    view->selectCamera();
    deliver();
    EXPECT_EQ(rig.find("photo")->bounds, (display::Rect{0, 0, 480, 360}));
    // The lone back camera is not mirrored, so the mark reaches the top right by a clockwise
    // quarter turn.
    EXPECT_EQ(view->getImage()->at(479, 0), RED);
    EXPECT_EQ(view->getImage()->at(0, 359), GREY);

    view->shutdown();
    // After shutdown the view's picture no longer follows the camera, while getLiveImage still
    // gets the new frame.
    deliver(BLUE);
    EXPECT_EQ(view->getLiveImage()->at(479, 0), BLUE);
    EXPECT_EQ(view->getImage()->at(479, 0), RED);
}

class SnapshotTest : public CameraTest {
protected:
    void show() {
        root->addChild(screen);
        screen->setCallback(
            [this](double score, const Bitmap* picture) {
                EXPECT_EQ(score, 0);
                // The camera must already be off when the callback runs, for a picture as well as
                // for a skip.
                EXPECT_FALSE(cameras->on);
                posted.push_back(picture ? std::optional(picture->at(479, 0)) : std::nullopt);
            },
            0);
        screen->onShow();
        rig.wait(100);
    }

    std::string offered() {
        std::string captions;
        for (const char* caption : {"snap", "post", "clear", "swap-cameras-icon", "skip", "cam-notavailable", "photo"})
            if (rig.shows(caption))
                captions += std::string(captions.empty() ? "" : " ") + caption;
        return captions;
    }

    ZantoroTheme theme{root.get()};
    std::shared_ptr<FacesnapSnapshot> screen = std::make_shared<FacesnapSnapshot>(720, 430);
    /// The mark of each picture, which the front camera mirrors.
    std::vector<std::optional<Pixel>> posted;
};

TEST_F(SnapshotTest, PostsTheFrameThatWasSnappedLast) {
    show();
    rig.tap("snap");
    EXPECT_EQ(offered(), "snap swap-cameras-icon skip") << "there is nothing to snap before the first frame";

    deliver(RED);
    rig.tap("snap");
    EXPECT_EQ(offered(), "post clear swap-cameras-icon skip photo");
    rig.tap("clear");
    deliver(BLUE);
    rig.tap("snap");
    // Arrives after the snap and must not replace the blue still.
    deliver(RED);
    rig.tap("post");
    EXPECT_THAT(posted, ElementsAre(BLUE));
}

TEST_F(SnapshotTest, LeavingTurnsTheCameraOffAndDropsTheStill) {
    show();
    deliver();
    rig.tap("snap");
    screen->onHide();
    EXPECT_FALSE(cameras->on);
    rig.tap("snap");
    EXPECT_EQ(offered(), "snap swap-cameras-icon skip");
}

TEST_F(SnapshotTest, WithoutACameraOnlySkipIsOffered) {
    cameras->listed.clear();
    show();
    EXPECT_EQ(offered(), "skip cam-notavailable");
    rig.tap("skip");
    EXPECT_THAT(posted, ElementsAre(std::nullopt));
}

TEST_F(SnapshotTest, ABusyCameraIsUnavailableAndTheOtherCanBeSwappedTo) {
    // Index 1 is the front camera, which is tried first. It opens and then reports failure, so the
    // screen lets go of it and offers the swap.
    cameras->busy = 1;
    show();
    EXPECT_EQ(offered(), "swap-cameras-icon skip cam-notavailable");
    EXPECT_FALSE(cameras->on);

    rig.tap("swap-cameras-icon");
    deliver();
    EXPECT_EQ(offered(), "snap swap-cameras-icon skip photo");
}

} // namespace
} // namespace api
