#include "StageSize.h"

#include "Constants.h"

#include <array>

namespace game {
namespace {

constexpr int ANY = 0;
constexpr int TALLEST_SMALL_SCREEN = 720;
/// The narrowest fitted stage on which a level is neither cut nor overlapped.
constexpr double NARROWEST_STAGE = 720;

struct KnownScreen {
    int width;
    int height;
    StageSize stage;
    bool iOSOnly = false;
};

/// The first row that matches holds.
constexpr auto KNOWN_SCREENS = std::to_array<KnownScreen>({
    {320, ANY, {640, 480, 0.5}},
    {640, ANY, {640, 480, 1}},
    {480, ANY, {960, 640, 0.5}},
    {800, ANY, {800, 480, 1}},
    {960, 640, {720, 480, 1.33333}},
    {1024, 600, {1024, 600, 1}},
    {1024, 768, {768, 576, 1.33333}, true},
    {1024, 768, {682, 512, 1.5}},
    {1136, 640, {852, 480, 1.33333}},
    {1280, 800, {852, 532, 1.5}},
    {1280, ANY, {852, 480, 1.5}},
    {1920, 1080, {960, 540, 2}},
    {2048, 1536, {768, 576, 2.66667}},
});

StageSize fitInside(const GameRect& box, int screenWidth, int screenHeight) {
    // Multiplying first keeps exact results exact, so that cutting the fraction never costs a point.
    const double widthAtFullHeight = box.height * screenWidth / screenHeight;
    if (widthAtFullHeight < NARROWEST_STAGE) {
        // A squarer screen gets a taller stage rather than a narrower one.
        const double heightAtNarrowest = NARROWEST_STAGE * screenHeight / screenWidth;
        return {static_cast<int>(NARROWEST_STAGE), static_cast<int>(heightAtNarrowest), screenWidth / NARROWEST_STAGE};
    }
    if (widthAtFullHeight <= box.width)
        return {static_cast<int>(widthAtFullHeight), static_cast<int>(box.height), screenHeight / box.height};
    const double heightAtFullWidth = box.width * screenHeight / screenWidth;
    return {static_cast<int>(box.width), static_cast<int>(heightAtFullWidth), screenWidth / box.width};
}

} // namespace

StageSize calcStageSize(int screenWidth, int screenHeight, bool iOS) {
    for (const KnownScreen& known : KNOWN_SCREENS)
        if (known.width == screenWidth && (known.height == ANY || known.height == screenHeight) &&
            (iOS || !known.iOSOnly))
            return known.stage;
    const GameRect& box = screenHeight > TALLEST_SMALL_SCREEN ? Constants::GAMEAREAMAXH : Constants::GAMEAREAMINH;
    return fitInside(box, screenWidth, screenHeight);
}

} // namespace game
