#pragma once

#include "api/screens/Screen.h"

namespace api::auth {

/// Asks the player to agree to the terms. The callback hears true once the agreement is stored, false for "back".
class FirstUse : public screens::Screen {
protected:
    void initialize() override;
};

} // namespace api::auth
