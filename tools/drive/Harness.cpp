#include "tools/drive/Harness.h"

#include "PerkwellMobile.h"

#include <thread>

namespace drive {

Harness::Harness(const Options& options) : Rig(options), _isRealTime(options.server.has_value()) {}

Harness::~Harness() = default;

void Harness::start() {
    if (!_application)
        _application = std::make_unique<game::PerkwellMobile>();
}

void Harness::step(std::int64_t micros) {
    start();
    // A server in another process needs real time to answer in.
    if (_isRealTime && !onStep)
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    Rig::step(micros);
}

} // namespace drive
