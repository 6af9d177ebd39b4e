#include "game/board/MatchPointAnimation.h"

#include "game/core/GameImage.h"
#include "platform/display/Scheduler.h"

#include <array>
#include <cmath>
#include <string>

namespace game {
namespace {

struct Glyph {
    double x;
    double width;
};

constexpr std::array<Glyph, 10> GLYPHS{
    {{0, 29}, {32, 25}, {59, 28}, {89, 28}, {117, 30}, {148, 28}, {177, 29}, {207, 28}, {236, 29}, {266, 29}}};
/// The strip has no double-size twin, so this holds with Constants::USEHD too.
constexpr double BASE_SCALE = 0.75;

} // namespace

MatchPointAnimation::MatchPointAnimation() : _tDigits(Assets::getTexture("TileMatchPointsText")) {}

void MatchPointAnimation::init(int points, double scale) {
    const double digitScale = BASE_SCALE * scale;
    for (const char digit : std::to_string(points)) {
        const int index = numChildren();
        if (index == std::ssize(_imgs))
            _imgs.push_back(std::make_shared<GameImage>());
        const Glyph& glyph = GLYPHS.at(digit - '0');
        display::Image& image = *addChild(_imgs[index]);
        image.setTexture(_tDigits.cut({glyph.x, 0, glyph.width, _tDigits.height()}));
        image.setScale(digitScale);
        // Placed by its own width, not by that of the digits before it, which gives a number a hand-set look.
        image.x = std::floor(index * glyph.width * digitScale);
    }
}

void MatchPointAnimation::destroy() {
    display::scheduler().cancel(*this);
    removeChildren();
    removeFromParent();
    alpha = 1;
}

} // namespace game
