/*
 * Carries out desktop requests through SDL: platform name, screen saver, clipboard, browser and
 * message boxes. Both dialogs go through showMessageBox, which wraps the text, blocks until the
 * box is gone and returns the id of the button pressed. An address reaches the desktop only after
 * isWebAddress has accepted it.
 */
#include "platform/desktop/SdlServices.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

namespace desktop {
namespace {

/// A message box does not wrap its text.
std::string wrapped(std::string text) {
    constexpr std::size_t COLUMNS = 60;
    // Lengths are in bytes. With blanks at 55 and 62 in a text of 100 bytes, rfind from 60 finds
    // 55, start becomes 56, and the remaining 44 bytes fit. The subtraction cannot wrap around,
    // since start is at most one past a blank within the text.
    for (std::size_t start = 0; text.size() - start > COLUMNS;) {
        const std::size_t blank = text.rfind(' ', start + COLUMNS);
        // A blank before start belongs to a line already finished, so the current word is longer
        // than a line. The rest of the text then stays as it is.
        if (blank == std::string::npos || blank < start)
            break;
        text[blank] = '\n';
        start = blank + 1;
    }
    return text;
}

/// Shows a message box and waits for it. The id of the button pressed, or none when the box was closed or not shown.
std::optional<int> showMessageBox(std::uint32_t kind, const std::string& title, const std::string& text,
                                  std::span<const SDL_MessageBoxButtonData> buttons) {
    // Kept in a local because the box holds a bare pointer to it while it is shown.
    const std::string message = wrapped(text);
    const SDL_MessageBoxData box{.flags = kind | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    // Button ids must not be negative, since a negative value is read as no answer.
    int pressed = -1;
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed >= 0 ? std::optional(pressed) : std::nullopt;
}

} // namespace

std::string SdlSystem::operatingSystem() const {
    return SDL_GetPlatform();
}

void SdlSystem::setKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string SdlSystem::clipboard() const {
    // SDL allocates the text, and it must go back through SDL_free rather than delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlSystem::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool isWebAddress(std::string_view url) {
    const std::string lower = base::toLower(url);
    // The character is taken as unsigned so that the bytes of UTF-8 letters, 128 and up, count as
    // greater than a blank.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::all_of(url, [](unsigned char character) { return character > ' '; });
}

bool SdlBrowser::open(const std::string& url) {
    // The desktop picks a program by the scheme of the address, so schemes other than http and
    // https stop here.
    if (!isWebAddress(url))
        return false;
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    base::warn("cannot open a browser: ", SDL_GetError());
    return false;
}

RatingAnswer askForRating(const services::RatingTexts& texts) {
    // The enum values serve as button ids and are cast back below. Return picks Rate and Escape
    // picks Later, the same answer as closing the box.
    const std::array<SDL_MessageBoxButtonData, 3> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(RatingAnswer::Rate), texts.rate.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(RatingAnswer::Later), texts.later.c_str()},
        {0, static_cast<int>(RatingAnswer::Never), texts.never.c_str()},
    }};
    const std::optional<int> pressed = showMessageBox(SDL_MESSAGEBOX_INFORMATION, texts.title, texts.message, buttons);
    return pressed ? static_cast<RatingAnswer>(*pressed) : RatingAnswer::Later;
}

void showNotice(const std::string& title, const std::string& text) {
    // Both keys lead to the one button, and its id is not looked at.
    const std::array<SDL_MessageBoxButtonData, 1> buttons{
        {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}}};
    showMessageBox(SDL_MESSAGEBOX_WARNING, title, text, buttons);
}

} // namespace desktop
