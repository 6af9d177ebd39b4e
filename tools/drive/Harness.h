#pragma once

#include "tools/rig/Rig.h"

namespace game {
class PerkwellMobile;
}

namespace drive {

/// The real application on a rig. It starts with the first step of time, so stores and services can be prepared
/// before. Its static facades allow one start in a process: a restart is another process on the same data folder.
class Harness : public Rig {
public:
    explicit Harness(const Options& options = {});
    ~Harness() override;

    /// Starts the application, unless it has started.
    void start();

protected:
    void step(std::int64_t micros) override;

private:
    std::unique_ptr<game::PerkwellMobile> _application;
    bool _isRealTime;
};

} // namespace drive
