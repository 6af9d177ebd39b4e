#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace display {
class Bitmap;
class Sprite;
} // namespace display

namespace api {

/// The one entrance through which a game uses the online layer.
class ZantoroAPI {
public:
    using Callback = std::function<void()>;

    struct Settings {
        /// Also the name of the game's room on the server.
        std::string gameName;
        /// While it is empty, the layer does nothing.
        std::string gameId;
        bool isIOS = false;
        /// The part of the stage that the overlay covers; none for all of it.
        std::optional<display::Rect> viewPort;
        /// The overlay's parent; null for the display's root.
        display::Sprite* base = nullptr;
        bool useHD = false;
        /// Empty switches sharing off.
        std::string facebookAppId;
        std::shared_ptr<const display::Bitmap> gameIcon;
        /// The layer behaves alike with and without it.
        bool isDebugMode = false;
        bool isWebMode = false;
    };

    ZantoroAPI() = delete;

    /// Only keeps the settings: it shows nothing and connects to nothing.
    static void init(Settings settings);

    /// Opens the overlay on the high-score list. Only the show callback of the call that makes the overlay is
    /// ever used; each of these three replaces the hide callback.
    static void viewHighScores(bool incFacesnaps = true, Callback showCallback = {}, Callback hideCallback = {});
    /// Opens the overlay to post a score with a photo. `submitCallback` runs when the score has been sent.
    static void submitFacesnapHighScore(double score, Callback hideCallback = {}, Callback submitCallback = {});
    /// The same without a photo.
    static void submitHighScore(double score, Callback submitCallback = {}, Callback hideCallback = {});

    /// Tells the game server of an activity. A number below 0 and an empty text are left out.
    static void trackEvent(int aid, int dataInt = -1, const std::string& dataVar = "");

    static const std::optional<display::Rect>& ViewPort() { return settings().viewPort; }
    /// Does not reach an overlay that exists already.
    static void setViewPort(std::optional<display::Rect> viewPort) { settings().viewPort = viewPort; }
    static bool UseHD() { return settings().useHD; }
    static bool IsWebMode() { return settings().isWebMode; }
    static const std::string& FB_APP_ID() { return settings().facebookAppId; }
    /// Null when the game gave none.
    static const display::Bitmap* GameIcon() { return settings().gameIcon.get(); }

private:
    static Settings& settings();
    /// Says so in the log when it is not.
    static bool isInitialized();
    /// Makes the overlay at the first asking.
    static display::Sprite& getFacesnapScreen(Callback showCallback, Callback hideCallback);
    /// Puts the overlay on top of its parent; `action` runs when it next comes onto the stage.
    static void open(Callback showCallback, Callback hideCallback, Callback action);
};

} // namespace api
