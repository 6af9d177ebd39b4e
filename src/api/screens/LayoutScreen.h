#pragma once

#include "api/data/Callbacks.h"
#include "api/screens/HeaderBar.h"
#include "api/screens/Screen.h"
#include "api/screens/ScreenKeys.h"
#include "api/theme/ZantoroTheme.h"

namespace api::screens {

/// The overlay that the online layer draws over the game, and the client's user interface. In front of the screen that
/// is asked for stand its gates: the terms until they are agreed, then the connection, then the login if one is needed.
class LayoutScreen : public display::Sprite {
public:
    /// Sent in place of a callback that was not given.
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";

    /// `showCallback` runs whenever show() gets through the gates. `hideCallback` has to take the overlay off the
    /// display. Without a view port the overlay covers the stage.
    LayoutScreen(std::function<void()> showCallback, std::function<void()> hideCallback,
                 const std::optional<display::Rect>& viewPort);

    /// Opens the overlay: responses are delivered again. With both a screen and the default, it ends on the default.
    virtual void show(bool showDefault = true, std::string_view screen = {});
    /// Closes it: responses are dropped. Popups still appear, and the navigator keeps its screen.
    void hide();
    /// Asks for fresh content; the shell itself has none.
    virtual void update() {}

protected:
    struct Registration {
        /// Either a screen that is kept, or the way to make one for each showing.
        std::shared_ptr<Screen> instance;
        std::function<std::shared_ptr<Screen>()> factory;
        bool requiresLogin = false;
        Screen::Outcome callback;
        /// Tracked when the screen has slid in.
        std::optional<int> activity;
        bool isDefault = false;
    };

    void addScreen(std::string_view key, Registration registration);
    /// Goes on to that screen, through the gates, unless the player has closed the overlay.
    void moveOn(std::string_view key);
    /// The text is HTML.
    static void showPopup(const std::string& title, const std::string& text);

    /// The size of the screens.
    double availWidth() const { return _nav->width(); }
    double availHeight() const { return _nav->height(); }

    /// The screen that follows the next login or signup.
    std::string showAfterLoginKey;

private:
    // Putting it together: LayoutScreen.cpp.
    void build(const display::Rect& area);
    void addSignInScreens();
    void loadAPI();

    // Which screen shows: LayoutScreenNavigation.cpp.
    bool isOpen() const { return _background->visible; }
    void showScreen(std::string_view key);
    void showDefaultScreen() { _nav->showScreen(_defaultScreen); }
    void onTransitionComplete();
    void trackShowScreen(const std::string& key) const;
    void updateButtons();
    void onConnectionStatus(ConnectStatus status);
    void onTermsNeeded() { moveOn(waitingScreen()); }
    void onTermsResponse(bool agreed);
    void onLoginNeeded();
    void onLoginSuccess();
    void logout();
    std::shared_ptr<Screen> activeScreen() const { return std::static_pointer_cast<Screen>(_nav->activeScreen()); }
    /// The screen that waits behind the terms or the connection; the default one if none does.
    std::string waitingScreen() const;

    std::function<void()> _showCallback;
    std::function<void()> _hideCallback;
    /// It watches the whole stage, because popups lie outside the overlay.
    ZantoroTheme _theme;
    std::shared_ptr<display::Sprite> _background = add<display::Sprite>();
    std::shared_ptr<HeaderBar> _header;
    std::shared_ptr<ui::Navigator> _nav = add<ui::Navigator>();
    std::map<std::string, Registration, std::less<>> _registrations;

    std::string _defaultScreen{keys::SIGNUP};
    /// Asked for while a gate stood in front of it.
    std::string _nextScreen;
    /// Where the player was when the connection went.
    std::string _disconnectLastScreenID;
    /// Has had its onShow(), and is owed an onHide().
    std::shared_ptr<Screen> _prevScreen;
    /// Owns the forms' waits for an answer, which outlast a form, but neither the connection nor the overlay's closing.
    base::Owner _signingIn;
};

} // namespace api::screens
