/*
 * Lists the capture nodes that the kernel registers and streams frames from the one that was
 * opened. A worker thread owns the device and leaves its pictures in a Feed, from which the camera
 * handed to the caller takes them. Both sides share the Feed, so it outlives whichever lets go
 * first. Call list() before open(), since an index refers to the latest list.
 */
#include "platform/desktop/camera/V4lCameras.h"

#include "platform/base/Log.h"
#include "platform/desktop/camera/Capture.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <utility>

namespace desktop {
namespace {

constexpr std::string_view NODE_PREFIX = "video";

std::string nodeName(int number) {
    return std::string(NODE_PREFIX) + std::to_string(number);
}

std::string firstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// A registry that cannot be opened gives an end iterator, hence no cameras rather than an error.
std::vector<int> findCameraNodes(const std::filesystem::path& registry) {
    std::vector<int> numbers;
    std::error_code noRegistry;
    for (const auto& entry : std::filesystem::directory_iterator(registry, noRegistry)) {
        const std::string name = entry.path().filename();
        int number = 0;
        // A camera's further nodes carry metadata, not pictures.
        if (name.starts_with(NODE_PREFIX) && firstLine(entry.path() / "index") == "0" &&
            std::from_chars(name.data() + NODE_PREFIX.size(), name.data() + name.size(), number).ec == std::errc())
            numbers.push_back(number);
    }
    // Directory order is unspecified, and index 0 becomes the front camera. Sorting by number puts
    // video2 before video10.
    std::ranges::sort(numbers);
    return numbers;
}

} // namespace

/// Where the worker leaves its newest frame for the display's thread. Pictures change hands by swapping.
class V4lCameras::Feed {
public:
    Feed(std::filesystem::path node, const services::CaptureMode& mode) : _node(std::move(node)), _mode(mode) {}

    /// On the worker, until stop() or a failure.
    void run(const Opener& opener) {
        // A feed that was stopped while it waited for its turn never opens the device.
        if (_isStopped)
            return;
        try {
            Capture capture(opener(_node), _mode);
            for (display::Bitmap frame; !_isStopped;) {
                if (!capture.next(frame))
                    continue;
                const std::scoped_lock lock(_mutex);
                // The worker gets the former _newest back as its next buffer; a picture that
                // nobody took is given up.
                std::swap(_newest, frame);
                _isFresh = true;
            }
        } catch (const std::exception& error) {
            // The text must be complete before the flag is set, because reportFailure() reads it
            // without a lock once it sees the flag.
            _failure = error.what();
            _hasFailed = true;
        }
    }

    void stop() { _isStopped = true; }

    // Without a fresh picture the caller's frame stays untouched.
    bool take(display::Bitmap& frame) {
        const std::scoped_lock lock(_mutex);
        if (_isFresh)
            std::swap(_newest, frame);
        return std::exchange(_isFresh, false);
    }

    bool hasFailed() const { return _hasFailed; }

    void reportFailure() const {
        if (_hasFailed)
            base::warn("cannot use the camera ", _node.string(), ": ", _failure);
    }

private:
    const std::filesystem::path _node;
    const services::CaptureMode _mode;
    std::atomic<bool> _isStopped = false;
    /// Once it is set, `_failure` may be read.
    std::atomic<bool> _hasFailed = false;
    std::string _failure;

    std::mutex _mutex;
    display::Bitmap _newest;
    bool _isFresh = false;
};

class V4lCameras::FedCamera final : public services::Camera {
public:
    explicit FedCamera(std::shared_ptr<Feed> feed) : _feed(std::move(feed)) {}
    // Does not wait for the worker, which holds its own reference to the feed.
    ~FedCamera() override {
        _feed->stop();
        _feed->reportFailure();
    }

    bool takeFrame(display::Bitmap& frame) override { return _feed->take(frame); }
    bool hasFailed() const override { return _feed->hasFailed(); }

private:
    std::shared_ptr<Feed> _feed;
};

V4lCameras::V4lCameras(std::filesystem::path registry, Opener opener)
    : _registry(std::move(registry)), _opener(std::move(opener)) {}

V4lCameras::~V4lCameras() {
    if (!_feed)
        return;
    _feed->stop();
    // The worker uses _opener through this object, so it must end before the members go. It has
    // itself joined any earlier worker.
    _worker.join();
}

std::vector<services::CameraInfo> V4lCameras::list() {
    _numbers = findCameraNodes(_registry);
    std::vector<services::CameraInfo> cameras;
    for (const int number : _numbers)
        cameras.push_back({firstLine(_registry / nodeName(number) / "name"),
                           cameras.empty() ? services::CameraPosition::Front : services::CameraPosition::Back});
    return cameras;
}

std::unique_ptr<services::Camera> V4lCameras::open(std::size_t index, const services::CaptureMode& mode) {
    if (_feed)
        _feed->stop();
    _feed = std::make_shared<Feed>("/dev/" + nodeName(_numbers.at(index)), mode);
    // The new worker waits for the old one to close its device, or it could find the same camera busy.
    _worker = std::thread([this, feed = _feed, previous = std::move(_worker)]() mutable {
        if (previous.joinable())
            previous.join();
        feed->run(_opener);
    });
    return std::make_unique<FedCamera>(_feed);
}

} // namespace desktop
