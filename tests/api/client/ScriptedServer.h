/*
 * Connects RemoteAPI to fake channels so that a test can play the server. reply() encodes a
 * server's message and hands it to the newest channel, sent() decodes what the client wrote there,
 * and the callbacks set in the constructor turn what the overlay would be told into a log for
 * heard(). reply() and hangUp() poll the network themselves, so their effects can be checked as
 * soon as they return.
 */
#pragma once

#include "api/remote/RemoteAPI.h"
#include "platform/net/Codec.h"
#include "tests/testserver/FakeChannel.h"
#include "tests/testserver/Samples.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

namespace api {

using net::ServerArray;
using net::ServerObject;
using testing::ElementsAre;
using testing::IsEmpty;
namespace samples = testserver::samples;

/// The client behind its front, with the test in the server's place and a log of what the overlay would hear.
class ScriptedServer : public testing::Test, public base::Owner {
protected:
    ScriptedServer() {
        // The connection ends when the root leaves the display, so one is set before anything
        // connects.
        rig.display.setRoot(std::make_shared<display::Sprite>());
        RemoteAPI::setGameName(samples::GAME);
        // The title goes into the log and the text into `popupText`, so a test can check the order
        // without repeating the wording.
        RemoteAPI::setAPICallback(&UICallbacks::popup, {*this, [this](auto& title, auto& text) {
                                                            note(title);
                                                            popupText = text;
                                                        }});
        RemoteAPI::setAPICallback(&UICallbacks::progress, {*this, [this](bool hide) { busy = !hide; }});
        RemoteAPI::setAPICallback(&UICallbacks::failed, {*this, [this] { note("failed"); }});
        RemoteAPI::setAPICallback(&UICallbacks::termsNeeded, {*this, [this] { note("terms needed"); }});
        RemoteAPI::setAPILoginNeeded({*this, [this](NoData) { note("login needed"); }});
    }

    void note(std::string entry) { _heard.push_back(std::move(entry)); }
    /// Since the last asking.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }
    // Logs "form in" or "form refused" for a `who` of "form". With an `owner` that dies early, a
    // test can show that the callback ends with it.
    RemoteAPI::LoginCallback noteResult(const std::string& who, const base::Owner* owner = nullptr) {
        return {owner ? *owner : *this,
                [this, who](const LoginResultData& result) { note(who + (result.success ? " in" : " refused")); }};
    }

    void reply(const net::Reply& message) {
        // Goes to the newest channel, so the client must have begun to connect: back() on an empty
        // list is undefined.
        channels.back()->receive(*net::encodeReply(message));
        network.poll();
    }
    void answer(const char* command, ServerObject parameters) {
        reply(net::ExtensionResponse{command, std::move(parameters)});
    }
    void hangUp() {
        channels.back()->hangUp();
        network.poll();
    }

    /// What the client has sent since the last asking, in a word or two each. The extension requests are kept whole in
    /// `extensions`; those of tracking are only there.
    std::vector<std::string> sent() {
        std::vector<std::string> words;
        // `extensions` holds the requests of the latest call alone, so a test must look at them
        // before it calls sent() again.
        extensions.clear();
        // Reads the newest channel only. What was written to one before a loss is not reported.
        for (const std::string& message : std::exchange(channels.back()->sent, {})) {
            std::visit(
                net::Overloaded{
                    [](const net::Hello&) {},
                    [&](const net::LoginRequest& login) {
                        words.push_back(login.userName.empty() ? "guest" : login.userName + ' ' + login.password);
                    },
                    [&](const net::LogoutRequest&) { words.emplace_back("logout"); },
                    [&](const net::JoinRoomRequest&) { words.emplace_back("join"); },
                    [&](const net::ExtensionRequest& request) {
                        extensions.push_back(request);
                        if (!request.command.ends_with("trackingreq"))
                            words.push_back(request.parameters.get<std::string>("Type").value_or(request.command));
                    },
                },
                net::decodeRequest(message).value());
        }
        return words;
    }

    /// Connected, and in the game's room as a guest.
    void enterAsGuest(ServerObject variables = {}) {
        RemoteAPI::userAgreedToTerms();
        RemoteAPI::attemptConnection();
        reply(net::Welcome{});
        reply(net::Login{"Guest#1", true});
        reply(net::RoomJoin{samples::GAME, std::move(variables)});
        // Drops the words of the arrival, so a test's first sent() starts after the join. Its
        // extension requests stay in `extensions`.
        sent();
    }
    /// The server's side of a login that has been asked for, up to the join.
    void acceptLogin() {
        answer("usersalt", {{"PasswordSalt", samples::SALT}});
        acceptSwitch();
    }
    void acceptSwitch() {
        // The guest has to be logged out before the user is let in, on the same connection. The
        // join that follows is left for the test to answer.
        reply(net::Logout{});
        reply(net::Login{"barista", false, {{"UserID", 42}}});
    }

    // The tracked events in ConnectionTest carry this start date as their DateTime.
    drive::Rig rig{{.startDate = 1'700'000'000'000}};
    // Stands before `network` because the function given to `network` fills it, so it is made
    // first and destroyed last.
    std::vector<std::shared_ptr<testserver::FakeChannel>> channels;
    net::Network network{[this] { return channels.emplace_back(std::make_shared<testserver::FakeChannel>()); }};
    std::vector<net::ExtensionRequest> extensions;
    std::string popupText;
    // Starts true, so a test that expects false right away fails unless a progress callback has
    // come.
    bool busy = true;

private:
    std::vector<std::string> _heard;
};

} // namespace api
