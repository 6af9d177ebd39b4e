/*
 * The pure sizing functions are checked with plain numbers. The host is then run offscreen on a
 * prepared queue of SDL events, and listeners on the stage write what reaches them into a diary,
 * which shows the order, the conversion to points and what is held back.
 */
#include "platform/desktop/Host.h"

#include "platform/display/Quad.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace display;
using testing::ElementsAre;

TEST(Options, ScreenSizesAreReadStrictly) {
    EXPECT_EQ(parseScreenSize("1024x600"), (Size{1024, 600}));
    // Both numbers must be there, be above zero, fit an integer and have nothing after them.
    for (const char* text : {"", "1024", "1024x", "x600", "0x0", "1024x600x3", "-800x600", "99999999999x600"})
        EXPECT_THROW(parseScreenSize(text), base::InputError) << text;
}

TEST(Window, AResizedWindowKeepsThePicturesProportions) {
    EXPECT_EQ(letterbox({1280, 720}, {2560, 1440}), (Rect{0, 0, 2560, 1440}));
    // The smaller of the two scales wins, here 640 / 1280 = 0.5. The picture is then 360 high, and
    // the 360 left over is split into 180 above and below.
    EXPECT_EQ(letterbox({1280, 720}, {640, 720}), (Rect{0, 180, 640, 360}));
    EXPECT_EQ(letterbox({1280, 720}, {1000, 360}), (Rect{180, 0, 640, 360}));
}

TEST(Window, OnlyAVeryWideMonitorIsNotFilled) {
    EXPECT_EQ(pictureSizeOn({1920, 1080}), (Size{1920, 1080}));
    // The picture is at most twice as wide as high, so 1440 rows allow 2880 columns.
    EXPECT_EQ(pictureSizeOn({3440, 1440}), (Size{2880, 1440}));
}

TEST(Host, TheDesktopsEventsReachTheStageInPoints) {
    // Must come before the host is made, because OpenAL chooses its driver only once.
    SDL_setenv("ALSOFT_DRIVERS", "null", 1);
    Host host("", {.screen = {800, 400}}, Window::Mode::Offscreen);
    Stage& stage = Display::current().stage();
    // Half the screen's size in each direction, so two pixels make one point.
    stage.stageWidth = 400;
    stage.stageHeight = 200;
    // The quad fills the stage to give touches something to hit, and has the focus to give keys a
    // target.
    stage.setFocus(stage.add<Quad>(400, 200).get());

    std::vector<std::string> diary;
    stage.addEventListener(events::TOUCH, &stage, [&](Event& event) {
        const Touch& touch = *event.touch(stage);
        constexpr std::array PHASES{"hover", "began", "moved", "ended"};
        diary.push_back((std::ostringstream() << PHASES.at(static_cast<int>(touch.phase)) << ' ' << touch.position.x
                                              << ',' << touch.position.y)
                            .str());
    });
    stage.addEventListener(events::KEY, &stage, [&](Event& event) {
        diary.emplace_back(event.dataAs<KeyPress>()->key == Key::Paste ? "paste" : "key");
    });
    stage.addEventListener(events::DEACTIVATE, &stage, [&] { diary.emplace_back("deactivate"); });

    // Clears out what starting up has queued, so that the diary holds only the events below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The right button and a plain V leave no entry. Finger positions are fractions of the screen,
    // so 0.5 of 800 pixels is 400, or 200 points. After the button is released the mouse is
    // reported as hovering.
    std::vector<SDL_Event> input{
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 2, .y = 2}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.5F, .y = 0.25F}},
        {.motion = {.type = SDL_MOUSEMOTION, .x = 120, .y = 50}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 120, .y = 50}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
        {.quit = {.type = SDL_QUIT}},
    };
    SDL_PeepEvents(input.data(), static_cast<int>(input.size()), SDL_ADDEVENT, 0, 0);
    // Returns because the last event queued is a quit, so anything added to the list belongs
    // before it.
    host.run();
    EXPECT_THAT(diary, ElementsAre("began 50,25", "began 200,50", "moved 60,25", "ended 60,25", "hover 60,25", "paste",
                                   "deactivate"));
}

} // namespace
} // namespace desktop
