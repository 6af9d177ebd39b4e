#pragma once

#include "tools/monkey/Monkey.h"

namespace monkey {

/// One player's use of one data folder and one server for that long, over as many starts of the application as the
/// seed decides, each in a process of its own. Throws std::runtime_error when one of them fails or crashes.
Tally playCareer(std::uint64_t seed, double hours);

} // namespace monkey
