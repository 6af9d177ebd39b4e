/*
 * Capture is tested on a fake video device whose errors are scripted in advance, and V4lCameras on
 * a temporary folder laid out like the system's list of video devices. Capture owns its device,
 * opens it for a mode and turns raw frames into bitmaps of the mode's size. V4lCameras opens
 * devices on a worker thread, so its tests wait for a condition to come true rather than for a
 * time.
 */
#include "platform/desktop/camera/Capture.h"
#include "platform/desktop/camera/V4lCameras.h"
#include "tools/rig/TemporaryFolder.h"

#include <linux/videodev2.h>

#include <atomic>
#include <deque>
#include <future>

namespace desktop {
namespace {

using display::Bitmap;
using display::Pixel;
using services::CameraPosition;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Frames of 48 by 36, which is 4:3, at 8 a second.
constexpr services::CaptureMode MODE{{48, 36}, 8};
constexpr Pixel ORANGE = Pixel::of(0xFF8000);
constexpr Pixel BLUE = Pixel::of(0x0020C0);
constexpr Pixel GREEN = Pixel::of(0x00FF00);

/// A wide camera with padded rows. It sees green at both sides of its middle 4:3, and in that blue with an orange top
/// left quarter.
struct FakeDevice final : VideoDevice {
    static constexpr int WIDTH = 128;
    static constexpr int HEIGHT = 72;
    // The five spare bytes make a reader that takes rows to be WIDTH * 3 bytes long produce a
    // skewed picture.
    static constexpr int ROW = WIDTH * 3 + 5;
    // Real error numbers are positive, so a negative one can stand for a read that delivers too
    // little.
    static constexpr int HALF_A_FRAME = -1;

    // What the device answers with, whatever format it was asked for.
    std::uint32_t pixelFormat = V4L2_PIX_FMT_RGB24;
    /// What the next calls fail with.
    std::deque<int> formatErrors;
    // One entry is used up by each read. A 0 in the list, or an empty list, means that the read
    // succeeds.
    std::deque<int> readErrors;
    v4l2_fract askedInterval{};
    // Run by the destructor, so a test learns when the device has been let go.
    std::function<void()> onClose = [] {};

    ~FakeDevice() override { onClose(); }

    // Takes the next scripted error and leaves it in errno, as a failing system call would.
    static int nextError(std::deque<int>& errors) {
        errno = errors.empty() ? 0 : errors.front();
        if (!errors.empty())
            errors.pop_front();
        return errno;
    }

    int ioctl(unsigned long request, void* argument) override {
        // The wish for a frame rate is noted but refused, so capturing must work without it.
        if (request == VIDIOC_S_PARM) {
            askedInterval = static_cast<v4l2_streamparm*>(argument)->parm.capture.timeperframe;
            errno = ENOTTY;
            return -1;
        }
        // Any other request is taken to be about the format. The device puts its own size in place
        // of the one asked for, which leaves the cropping and scaling to Capture.
        static_cast<v4l2_format*>(argument)->fmt.pix = {WIDTH, HEIGHT, pixelFormat, V4L2_FIELD_NONE, ROW, ROW * HEIGHT};
        return nextError(formatErrors) == 0 ? 0 : -1;
    }

    long read(std::span<std::uint8_t> frame) override {
        if (const int error = nextError(readErrors))
            return error == HALF_A_FRAME ? ROW * HEIGHT / 2 : -1;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // The middle 4:3 of 72 rows is 96 columns, 16 to 111. Green keeps two columns away
                // from it on both sides, so any green in the result means a wrong crop.
                const Pixel seen = x < 14 || x >= WIDTH - 14 ? GREEN : x < WIDTH / 2 && y < HEIGHT / 2 ? ORANGE : BLUE;
                std::ranges::copy(std::array{seen.r, seen.g, seen.b}, &frame[y * ROW + x * 3]);
            }
        }
        return ROW * HEIGHT;
    }

    // Returns at once, so that many empty tries take no time.
    void waitForFrame(std::chrono::milliseconds /*atMost*/) override {}
};

void expectTheMiddle(const Bitmap& frame) {
    ASSERT_EQ(frame.size(), MODE.size);
    // Scaling halves the picture, so orange ends at column 24 and row 18. The points keep a little
    // away from that border, where scaling may blend colours.
    for (const auto& [x, y] : {std::pair{0, 0}, {22, 16}})
        EXPECT_EQ(frame.at(x, y), ORANGE);
    for (const auto& [x, y] : {std::pair{25, 0}, {47, 0}, {0, 19}, {47, 35}})
        EXPECT_EQ(frame.at(x, y), BLUE);
}

TEST(Capture, RidesOutAWarmUpAndThenCropsAndScales) {
    auto device = std::make_unique<FakeDevice>();
    // An interrupted format request must be tried again rather than end the capture.
    device->formatErrors = {EINTR};
    device->readErrors = {EAGAIN, EIO, EPIPE, EINTR, FakeDevice::HALF_A_FRAME};
    // Stays valid after the move below, since the device itself stays where it is and only its
    // owner changes.
    const FakeDevice& fake = *device;
    Capture capture(std::move(device), MODE);
    EXPECT_THAT(fake.askedInterval, FieldsAre(1, 8));

    Bitmap frame;
    while (!fake.readErrors.empty())
        EXPECT_FALSE(capture.next(frame));
    // Failed tries, the half frame among them, must leave the caller's bitmap untouched.
    EXPECT_EQ(frame, Bitmap());
    ASSERT_TRUE(capture.next(frame));
    expectTheMiddle(frame);
}

TEST(Capture, SaysWhyADeviceCannotServe) {
    const std::vector<std::pair<std::string, std::function<void(FakeDevice&)>>> cases{
        {"busy", [](FakeDevice& device) { device.formatErrors = {EBUSY}; }},
        {"busy", [](FakeDevice& device) { device.readErrors = {EBUSY}; }},
        {"unknown format", [](FakeDevice& device) { device.pixelFormat = V4L2_PIX_FMT_H264; }},
        {"No such device",
         [](FakeDevice& device) {
             // The first read works and the second finds the device gone, as when a camera is
             // unplugged in use.
             device.readErrors = {0, ENODEV};
         }},
        {"no picture", [](FakeDevice& device) { device.readErrors.assign(Capture::MAX_EMPTY_TRIES, EAGAIN); }},
    };
    for (const auto& each : cases) {
        const auto run = [&] {
            // Device and capture are made inside the function, so an error thrown by the
            // constructor is caught just like one from next().
            auto device = std::make_unique<FakeDevice>();
            each.second(*device);
            Capture capture(std::move(device), MODE);
            Bitmap frame;
            for (int tries = 0; tries < Capture::MAX_EMPTY_TRIES; ++tries)
                capture.next(frame);
        };
        EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr(each.first)));
    }
}

class V4lCamerasTest : public testing::Test {
protected:
    // Lays out a device as the system does, with a name and an index file that each end in a line
    // break.
    void plug(const std::string& node, const std::string& name, const std::string& index = "0") {
        std::filesystem::create_directory(registry.path() / node);
        base::writeFile(registry.path() / node / "name", name + '\n');
        base::writeFile(registry.path() / node / "index", index + '\n');
    }

    /// For the worker, which needs no help to get on.
    static void await(const std::function<bool()>& condition) {
        while (!condition())
            std::this_thread::yield();
    }

    drive::TemporaryFolder registry;
};

TEST_F(V4lCamerasTest, ListsEachCameraOnceAndTheFirstAsTheFrontOne) {
    // A folder that does not exist means no cameras, not an error.
    EXPECT_THAT(V4lCameras(registry.path() / "absent").list(), testing::IsEmpty());
    // As text "video10" would come before "video2", so the expected order shows that nodes are
    // sorted by number. A node with index 1 is a further one of the same camera, and v4l-subdev0
    // is no video node, so both are left out.
    plug("video10", "Plugged in");
    plug("video2", "Built in");
    plug("video3", "Built in", "1");
    plug("v4l-subdev0", "Sensor");
    EXPECT_THAT(V4lCameras(registry.path()).list(), ElementsAre(FieldsAre("Built in", CameraPosition::Front),
                                                                FieldsAre("Plugged in", CameraPosition::Back)));
}

TEST_F(V4lCamerasTest, NobodyWaitsForASlowDeviceAndItIsClosedBeforeItIsOpenedAgain) {
    plug("video2", "Built in");
    std::promise<void> wakeUp;
    const std::shared_future<void> awake = wakeUp.get_future();
    std::atomic<int> openNow = 0;
    V4lCameras cameras(registry.path(), [&](const std::filesystem::path& node) {
        EXPECT_EQ(node, "/dev/video2");
        // Runs on the worker. A count of 2 would mean that the device was opened again before it
        // was closed.
        EXPECT_EQ(++openNow, 1);
        awake.wait();
        auto device = std::make_unique<FakeDevice>();
        device->onClose = [&] { --openNow; };
        return device;
    });
    cameras.list();

    auto camera = cameras.open(0, MODE);
    await([&] { return openNow == 1; });
    // The first opening is still stuck here. Giving the camera up and asking for it again must
    // both return at once, and takeFrame() just reports that there is no frame yet.
    camera.reset();
    camera = cameras.open(0, MODE);
    Bitmap frame;
    EXPECT_FALSE(camera->takeFrame(frame));

    // The future is shared and stays ready, so this lets the stuck opening and the later one
    // through.
    wakeUp.set_value();
    await([&] { return camera->takeFrame(frame); });
    expectTheMiddle(frame);
    EXPECT_FALSE(camera->hasFailed());
    camera.reset();
    // Letting go of the camera does not wait for the device to close, so the test does.
    await([&] { return openNow == 0; });
}

TEST_F(V4lCamerasTest, ADeviceThatTheSystemRefusesHasFailed) {
    plug("video0", "Not a camera");
    // The first can be opened but is no camera, and the second cannot be opened at all. Both must
    // show up as hasFailed() rather than as an exception.
    for (const char* node : {"/dev/null", "/dev/no-such-camera"}) {
        V4lCameras cameras(registry.path(), [node](const std::filesystem::path&) { return openVideoDevice(node); });
        cameras.list();
        const auto camera = cameras.open(0, MODE);
        await([&] { return camera->hasFailed(); });
        Bitmap frame;
        EXPECT_FALSE(camera->takeFrame(frame));
    }
}

} // namespace
} // namespace desktop
