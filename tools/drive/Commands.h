#pragma once

#include <string>

namespace drive {

class Harness;

/// Carries out one line of the driver's language and returns its answer, one line of JSON.
/// A line that makes no sense gets an error for an answer; what the application throws passes through.
std::string runCommand(Harness& harness, const std::string& line);

/// The answer that tells of a failure.
std::string failureAnswer(const std::string& message);

} // namespace drive
