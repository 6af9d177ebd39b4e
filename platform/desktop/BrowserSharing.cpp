/*
 * Shares a picture by saving it with its message and then opening a share page in the browser.
 * Both services go through share(), which turns the file errors it expects into an Outcome; each
 * caller then translates that into its own kind of report. Reports reach the listener before the
 * call that caused them returns.
 */
#include "platform/desktop/BrowserSharing.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/display/Png.h"
#include "platform/services/Services.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using Kind = services::SharingReport::Kind;

// Works on bytes, so a character beyond ASCII becomes several escapes: a space gives %20 and "é"
// in UTF-8 gives %C3%A9. The cast keeps bytes above 0x7F from being formatted as negative numbers.
std::string urlEncoded(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

/// A path, without an extension, under which there is neither a picture nor a message yet.
std::string unusedName(const std::filesystem::path& folder) {
    const std::tm now = fmt::localtime(static_cast<std::time_t>(base::Clock::current().date() / 1000));
    const std::string stem = folder / fmt::format("perkwell-{:%Y%m%d-%H%M%S}", now);
    std::string name = stem;
    // Both extensions must be free, since save() writes both under one name. A second share within
    // the same second gets "-2".
    for (int number = 2; std::filesystem::exists(name + ".png") || std::filesystem::exists(name + ".txt"); ++number)
        name = fmt::format("{}-{}", stem, number);
    return name;
}

} // namespace

// Answers at once, in line with isFacebookAuthenticated(): the real login takes place in the
// browser.
void BrowserSharing::authenticateWithFacebook(const std::string& /*permissions*/) {
    report(Kind::LoggedIn);
}

void BrowserSharing::logOutOfFacebook() {
    report(Kind::LoggedOut);
}

void BrowserSharing::postFacebookPhoto(const std::string& message, const display::Bitmap& picture) {
    const Outcome outcome = share(_pages.facebook, message, picture);
    // The player reads a failure, so it comes as words; an answer is a document, as the service's own would be.
    if (!outcome.error.empty()) {
        report(Kind::RequestFailed, outcome.error);
        return;
    }
    const nlohmann::json answer{{"file", outcome.file.string()}};
    // A path may hold bytes that are not UTF-8, on which dump() would throw by default; here they
    // are replaced.
    report(Kind::RequestAnswered, answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void BrowserSharing::showTweetSheet(const std::string& message, const display::Bitmap& picture) {
    const Outcome outcome = share(_pages.twitter, message, picture);
    // The notice waits for the player, so the report goes out only after it has been read.
    if (!outcome.error.empty() && _notice)
        _notice("Twitter", "Sharing on Twitter did not work: " + outcome.error);
    report(outcome.error.empty() ? Kind::TweetFinished : Kind::TweetFailed, outcome.error);
}

BrowserSharing::Outcome BrowserSharing::share(const std::string& page, const std::string& message,
                                              const display::Bitmap& picture) const {
    Outcome outcome;
    try {
        // Saving comes first, so no page opens for a picture that is not there to attach. When
        // only the browser fails, `file` is already set and the message can tell the player where
        // the picture is.
        outcome.file = save(message, picture);
        if (!services::Services::current().browser->open(page + urlEncoded(message)))
            outcome.error = "no browser could be opened; the picture is at " + outcome.file.string();
    } catch (const std::filesystem::filesystem_error& error) {
        // Uses the bare reason from the error code, because what() may add paths and the folder is
        // named here already.
        outcome.error = fmt::format("cannot use {}: {}", _folder.string(), error.code().message());
    } catch (const base::InputError& error) {
        outcome.error = error.what();
    }
    if (!outcome.error.empty())
        base::warn("cannot share: ", outcome.error);
    return outcome;
}

std::filesystem::path BrowserSharing::save(const std::string& message, const display::Bitmap& picture) const {
    if (_folder.empty())
        throw base::InputError("there is no folder for pictures");
    // Must come before the files are written, as the folder may not exist yet; one that exists
    // already is no error.
    std::filesystem::create_directories(_folder);
    const std::string name = unusedName(_folder);
    display::savePng(picture, name + ".png");
    base::writeFile(name + ".txt", message + '\n');
    return name + ".png";
}

// Without a listener the report is dropped.
void BrowserSharing::report(Kind kind, std::string detail) const {
    if (_listener)
        _listener({kind, std::move(detail)});
}

} // namespace desktop
