#pragma once

#include "api/ZantoroAPI.h"
#include "platform/display/Png.h"
#include "tests/flows/GameFlow.h"
#include "tests/testserver/TestServer.h"

namespace flows {

inline constexpr const char* PLAYER = "barista";
inline constexpr const char* RIVAL = "roaster";
inline constexpr const char* PASSWORD = "2flatwhites";

/// Plays the whole application against a real server, with a camera.
class PhotoFlow : public GameFlow {
protected:
    static constexpr display::Pixel ORANGE = display::Pixel::of(0xF08010);
    static constexpr display::Pixel BLUE = display::Pixel::of(0x1040C0);

    PhotoFlow() {
        options.server = server.address();
        options.cameraPicture = _studio.path() / "view.png";
        display::Bitmap view(640, 360, BLUE);
        view.draw(display::Bitmap(320, 180, ORANGE), 0, 0);
        display::savePng(view, options.cameraPicture);
        server.addUser(RIVAL, PASSWORD);
    }

    /// The camera sees blue with an orange top left quarter; mirrored, that is at the right.
    static void expectMirroredView(const display::Bitmap& picture, const display::Rect& area) {
        const auto at = [&](double across, double down) {
            return picture.at(static_cast<int>(area.x + area.width * across),
                              static_cast<int>(area.y + area.height * down));
        };
        EXPECT_EQ(at(0.75, 0.25), ORANGE);
        EXPECT_EQ(at(0.25, 0.25), BLUE);
        EXPECT_EQ(at(0.75, 0.7), BLUE);
    }

    /// The server is stepped from the first step, so that the application never waits for it in real time.
    void installed() override {
        app->onStep = [this] {
            if (serverAnswers)
                server.step();
        };
    }

    void startAtHome() {
        install();
        await(HOME);
    }

    /// Until that shows, and nothing of the overlay slides.
    void arriveAt(std::string_view caption) {
        await(caption);
        app->wait(600);
        await(caption);
    }

    void tapWhenThere(std::string_view caption) {
        arriveAt(caption);
        app->tap(caption);
    }

    void openList() {
        startAtHome();
        tapWhenThere("Button_Scores");
        tapWhenThere("ok");
        arriveAt("REIGNING DRAVIN");
    }

    void fill(std::string_view prompt, const std::string& text) {
        await(prompt);
        app->tap(prompt);
        app->type(text);
    }

    void logIn(const std::string& name) {
        arriveAt("Username");
        fill("Username", name);
        fill("Password", PASSWORD);
        app->tap("login");
    }

    /// All that shows of that caption in the list's half of the screen, or in the preview's.
    std::vector<display::Rect> inHalf(bool ofList, std::string_view caption) {
        std::vector<display::Rect> found;
        for (const display::SceneItem& item : app->scene())
            if (item.caption.value == caption && (item.bounds.x > app->display.stage().stageWidth / 2.0) == ofList)
                found.push_back(item.bounds);
        return found;
    }
    bool listShows(std::string_view caption) { return !inHalf(true, caption).empty(); }
    bool previewShows(std::string_view caption) { return !inHalf(false, caption).empty(); }

    testserver::TestServer server;
    bool serverAnswers = true;

private:
    drive::TemporaryFolder _studio;
};

} // namespace flows
