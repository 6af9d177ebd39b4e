/*
 * Lays out the overlay's top band, taking vertical positions from the height of the band's
 * picture. The band is added first, so the logo, spinner and buttons lie on top of it. The three
 * account buttons share one spot beside the back button, which works because offer() shows at most
 * one of them.
 */
#include "api/screens/HeaderBar.h"

#include "api/Assets.h"
#include "api/screens/Widgets.h"
#include "platform/display/Scheduler.h"

#include <cmath>
#include <numbers>

namespace api::screens {
namespace {

constexpr double MARGIN = 5;
/// The share of the band's height in which things are centred; its foot is a shadow.
constexpr double LOGO_ROOM = 0.9;
constexpr double BUTTON_ROOM = 0.8;

constexpr double SPINNER_SCALE = 0.75;
constexpr double SPINNER_STEP = std::numbers::pi / 4;
constexpr double SPINNER_STEP_SECONDS = 1.0 / 30;
constexpr double SPINNER_REST_SECONDS = 0.25;

} // namespace

HeaderBar::HeaderBar(double barWidth, Actions actions)
    : _spinner(makePicture("loading")), _signup(makeButton("signup", std::move(actions.signup))),
      _login(makeButton("login", std::move(actions.login))), _logout(makeButton("logout", std::move(actions.logout))) {
    const auto band = addChild(makePicture("ov_header_bg"));
    band->setWidth(barWidth);

    const auto logo = addChild(makePicture("zt-logo-dark"));
    // Rounded down to whole points: a band 50 high and a logo 30 high give (45 - 30) / 2 = 7.5, so
    // 7.
    logo->setPosition(MARGIN, std::floor((band->height() * LOGO_ROOM - logo->height()) / 2));

    // With the pivot in the middle the spinner turns in place, and setPosition below sets its
    // centre, not its corner.
    addChild(_spinner)->centerPivot();
    _spinner->setScale(SPINNER_SCALE * Assets::textureScale());
    _spinner->setPosition(std::floor(barWidth / 2), std::floor(band->height() * BUTTON_ROOM / 2));
    _spinner->visible = false;

    const auto buttons = add<ui::LayoutGroup>(ui::AnchorLayout{});
    buttons->setSize(barWidth, band->height() * BUTTON_ROOM);
    const auto back = buttons->addChild(makeButton("back", std::move(actions.back)));
    back->anchors = {.right = MARGIN, .verticalCenter = 0};
    // Anchored to the back button, so their right edge keeps 5 points from its left edge.
    for (const auto& button : {_signup, _login, _logout})
        buttons->addChild(button)->anchors = {.right = MARGIN, .verticalCenter = 0, .rightAnchor = back};
    offer(AccountButton::None);
}

void HeaderBar::offer(AccountButton button) {
    _signup->visible = button == AccountButton::Signup;
    _login->visible = button == AccountButton::Login;
    _logout->visible = button == AccountButton::Logout;
}

void HeaderBar::setBusy(bool busy) {
    display::Scheduler& scheduler = display::scheduler();
    _spinner->visible = busy;
    // Hiding alone would leave the endless tween running.
    if (!busy)
        scheduler.cancel(*_spinner);
    else if (!scheduler.isAnimating(*_spinner))
        scheduler.tween(*_spinner, SPINNER_STEP_SECONDS)
            .repeatForever([this] { _spinner->rotation += SPINNER_STEP; }, SPINNER_REST_SECONDS);
}

} // namespace api::screens
