#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>

// All of these throw base::InputError.
namespace display {

Bitmap decodePng(std::span<const std::uint8_t> bytes);
base::Bytes encodePng(const Bitmap& bitmap);

Bitmap loadPng(const std::filesystem::path& path);
void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

/// Checks that the file starts and ends as a PNG does, without decoding it.
Size readPngSize(const std::filesystem::path& path);

} // namespace display
