/*
 * Resolves the game's asset names to textures, documents, sounds and fonts. Textures, XML and
 * music come from one display::AssetManager, which loadManager must hand over before the first
 * lookup; clips and font descriptions are read straight from the asset directory. Lookups the game
 * cannot do without end in reportMissing, which throws, while findTexture and getSFX leave absence
 * to the caller. Fonts have to wait for the loaded queue, because their glyph pages are textures
 * of the manager.
 */
#include "Assets.h"

#include "animation/Timeline.h"
#include "game/core/GameText.h"
#include "platform/audio/Sound.h"
#include "platform/base/Text.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/services/Services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cassert>

namespace game {
namespace {

// With one string given, stem falls back to name: {"hearthat"} opens hearthat.mp3, while
// {"bombsound", "explodemini"} opens explodemini.mp3.
struct SoundFile {
    std::string_view name;
    std::string_view stem = name;
};

// Keep the names in lower case: they are registered as written here, and getSFX asks the manager
// for the lowered form.
constexpr auto MUSIC = std::to_array<SoundFile>({
    {"cafebg", "tavocafe2_02"},
    {"basswalker", "BassWalker_02"},
    {"winner", "Slinte_Kesh_Jig_Leitrim_Fancy_2"},
});

constexpr auto CLIPS = std::to_array<SoundFile>({
    {"isthatmusic"},
    {"hearthat"},
    {"getlouder"},
    {"whereisthat"},
    {"dravin_ahhh"},
    {"dravin_coffee"},
    {"dravin_ehcoffee"},
    {"dravin_fill2"},
    {"dravin_fillempty"},
    {"dravin_freak"},
    {"dravin_happy"},
    {"dravin_mmmcoffee"},
    {"dravin_mmmfancy"},
    {"dravin_sip"},
    {"dravin_tweak_att2_3_short"},
    {"bombsound", "explodemini"},
    {"bonussound", "coin_01"},
    {"steamburstsound", "steamburst1_02_04"},
    {"steamburstsound3", "steamburst2_01"},
    {"steamburstsound4", "steamburst3_01"},
});

/// Tight enough for the longest hint to fit its field.
constexpr double SMALL_FONT_LINE_HEIGHT = 14;

// Borrowed, not owned; null until loadManager has run.
display::AssetManager* theManager = nullptr;

display::AssetManager& manager() {
    assert(theManager && "Assets::loadManager comes first");
    return *theManager;
}

std::filesystem::path atlasFolder() {
    return base::assetDirectory() / "atf";
}

// Because this cannot return, getXml may dereference its pointer right after the null check.
[[noreturn]] void reportMissing(std::string_view kind, std::string_view name) {
    throw base::InputError(fmt::format("{}: the {} '{}' is missing", atlasFolder().string(), kind, name));
}

void loadFont(std::string_view name) {
    const auto path = base::assetDirectory() / fmt::format("embedded/fonts/{}.fnt", name);
    display::BitmapFont font(Assets::getTexture(fmt::format("{}_0", name)), base::readFile(path), path.string());
    font.smoothing = display::Smoothing::Trilinear;
    // The double-size variant has a name of its own and keeps the line height of its description.
    if (name == fonts::REGULAR_20.standard)
        font.lineHeight = SMALL_FONT_LINE_HEIGHT;
    display::BitmapFont::registerFont(std::move(font));
}

} // namespace

void Assets::enqueueAll(display::AssetManager& manager) {
    manager.enqueueFolder(atlasFolder());
    // Queued file by file so that a track can have a name other than its stem:
    // sfx/BassWalker_02.mp3 is found as "basswalker".
    for (const SoundFile& music : MUSIC)
        manager.enqueueSound(base::assetDirectory() / fmt::format("sfx/{}.mp3", music.stem), std::string(music.name));
}

void Assets::loadManager(display::AssetManager& manager) {
    theManager = &manager;
}

void Assets::loadBitmapFonts() {
    for (const Font& font : fonts::ALL)
        loadFont(font.standard);
    for (const Font& font : fonts::ALL)
        loadFont(font.doubleSize);
}

display::Texture Assets::getTexture(std::string_view name) {
    display::Texture texture = findTexture(name);
    if (!texture)
        reportMissing("texture", name);
    return texture;
}

display::Texture Assets::findTexture(std::string_view name) {
    if (Constants::USEHD)
        if (display::Texture twin = manager().getTexture(std::string(name) + "-hd"))
            return twin;
    return manager().getTexture(name);
}

std::vector<display::Texture> Assets::getTextures(std::string_view prefix) {
    return manager().getTextures(prefix);
}

const display::XmlDocument& Assets::getXml(std::string_view name) {
    const display::XmlDocument* document = manager().getXml(name);
    if (!document)
        reportMissing("document", name);
    return *document;
}

const Timeline& Assets::getTimeline(std::string_view sheetName, std::string_view animationsName) {
    // A std::map never moves its entries, so references handed out earlier survive later
    // insertions. An entry is added only once both documents have been read; if one throws,
    // nothing is stored and the next request tries again.
    static std::map<std::pair<std::string, std::string>, Timeline> timelines;
    const std::pair<std::string, std::string> key(sheetName, animationsName);
    if (!timelines.contains(key)) {
        const display::XmlDocument& sheet = getXml(sheetName);
        const display::XmlDocument& animations = getXml(animationsName);
        timelines.emplace(key, readTimeline(readSheet(sheet.text, sheet.path), animations.text, animations.path));
    }
    return timelines.at(key);
}

std::shared_ptr<audio::Sound> Assets::getSFX(std::string_view name) {
    const std::string lowered = base::toLower(name);
    // Clips come first, so a clip would hide a music track of the same name.
    if (const auto* clip = std::ranges::find(CLIPS, lowered, &SoundFile::name); clip != CLIPS.end())
        return audio::Sound::open(base::assetDirectory() / fmt::format("embedded/sounds/{}.mp3", clip->stem));
    return manager().getSound(lowered);
}

std::string Assets::getLevelData() {
    return base::readFile(services::Services::current().levelFile);
}

} // namespace game
