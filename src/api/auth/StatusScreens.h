#pragma once

#include "api/screens/Screen.h"

namespace api::auth {

/// A picture, while a connection is being made.
class Connecting : public screens::Screen {
protected:
    void initialize() override;
};

/// A picture and a button, which asks for a new attempt through the callback.
class NotConnected : public screens::Screen {
protected:
    void initialize() override;
};

} // namespace api::auth
