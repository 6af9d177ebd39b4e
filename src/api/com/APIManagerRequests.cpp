/*
 * Sends requests when the connection and the session allow it, and otherwise parks them. Requests
 * that need a registered user, those that do not, and reads of room lists wait in three separate
 * queues. A guest login and a joined game room release them; a failed series writes them to the
 * cache, and the next connection reads them back. Answers arrive through onExtensionResponse() and
 * leave as responses.
 */
#include "api/com/APIManager.h"
#include "api/com/Answers.h"
#include "api/data/Activity.h"
#include "platform/base/Text.h"
#include "platform/ui/text/Html.h"

namespace api {

namespace protocol = net::protocol;

void APIManager::requestPictures(const std::string& gameid, const std::vector<std::string>& dataids) {
    updateProgress({Busy::FacesnapImages}, true);
    sendExtensionRequest(kinds::FACESNAP_IMAGES, {protocol::PLAYER_DATA_REQUEST, pictureParameters(gameid, dataids)});
}

void APIManager::submitScore(const std::string& gameid, int score, const display::Bitmap* picture,
                             std::function<void()> onSent) {
    // Nothing here clears the flag again, so later scores without a picture are built with it too.
    if (picture)
        useBinaryHighScores = true;
    ServerRequestData request{.type = protocol::PLAYER_DATA_REQUEST,
                              .data = scoreParameters(_userid, gameid, score, picture, useBinaryHighScores),
                              .callback = std::move(onSent)};
    trackEvent(activity::SCORE_SUBMIT, picture ? 1 : 0);
    sendExtensionRequest(picture ? kinds::SUBMIT_FACESNAP_HIGH_SCORE : kinds::SUBMIT_HIGH_SCORE, std::move(request));
}

// An event outside a game room goes to the tracker, which hands it back in batches once such a
// room is joined.
void APIManager::trackEvent(int aid, int dataInt, const std::string& dataVar) {
    net::ServerObject event = _tracker.makeEvent(aid, dataInt, dataVar);
    if (isJoinedGameRoom())
        sendExtensionRequest(kinds::TRACKING, {protocol::TRACKING_REQUEST, std::move(event)});
    else
        _tracker.cacheTrackingEvent(event);
}

void APIManager::getGameVars(const std::string& game, const std::string& type) {
    // In the lobby the list of any game is read at once, from the lobby's own variables. In
    // another game's room the read has to wait. An empty _currentRoom equals neither name, so the
    // dereference has a value.
    if (_currentRoom == game || _currentRoom == protocol::LOBBY)
        return processRoomVarResponse(type, *_currentRoom);
    _queuedRoomVarsRequests.push({game, type});
    if (!_connectionFailed)
        connect();
}

// Sends at once or queues. The request is queued before any callback runs, so a login started from
// onLoginNeeded already finds it waiting.
void APIManager::sendExtensionRequest(const char* kind, ServerRequestData request) {
    const bool needsLogin = kinds::needsLogin(kind);
    // On a new connection _isLoggedIn still speaks of the old one, until the guest login is answered.
    if (isConnected() && (!needsLogin || (_isLoggedIn && !_isLoggingIn)))
        return processUserRequest(request);

    (needsLogin ? _queuedAuthRequests : _queuedRequests).push({std::move(request), kind});
    if (isConnected()) {
        // During a guest login the question is left to onLogin(), which asks once the answer is
        // in.
        if (onLoginNeeded && !_isLoggingIn)
            onLoginNeeded();
    } else if (!_connectionFailed) {
        // Does nothing while an attempt is under way; the request then just waits for its result.
        connect();
    } else if (!isConnecting()) {
        // Reached only after a failed series and with no new attempt running. During one, the
        // request stays queued without a popup.
        showPopup("Oops! Forget something?",
                  "It looks like you're not connected to them there interwebs right now.  No worries, we'll save this "
                  "one for later and give it a go when you're back in the on-lines.");
        cacheRequests();
        ui.failed();
    }
}

// The callback runs as soon as the request is handed to the connection, not when an answer
// arrives.
void APIManager::processUserRequest(const ServerRequestData& request) {
    const std::string room = request.useRoom && isJoinedGameRoom() ? *_currentRoom : "";
    _connection->sendRequest(net::ExtensionRequest{request.type, request.data, room});
    if (request.callback)
        request.callback();
}

// The guest login passes false for both flags, which releases only plain requests without useRoom.
// Joining a game room passes true for incRoomReqs, and the user's requests follow if one is logged
// in. A waiting signup or login starts in between.
void APIManager::processQueuedRequests(bool incAuthReqs, bool incRoomReqs) {
    const auto isReady = [incRoomReqs](const QueuedRequestData& entry) {
        return incRoomReqs || !entry.request.useRoom;
    };
    const auto send = [this](const QueuedRequestData& entry) { processUserRequest(entry.request); };
    _queuedRequests.release(isReady, send);
    runQueuedSignIn();
    if (incAuthReqs)
        _queuedAuthRequests.release(isReady, send);
}

void APIManager::cacheRequests() {
    _queuedRequests.store();
    _queuedAuthRequests.store();
    _queuedRoomVarsRequests.store();
    // One flush is enough for the three queues, as they share this store.
    _requestCache.flush();
    // A picture request has been dropped with the queues, so nothing will answer it.
    updateProgress({Busy::FacesnapImages}, false);
}

void APIManager::processCachedRequests() {
    _queuedRequests.readBack();
    _queuedAuthRequests.readBack();
    _queuedRoomVarsRequests.readBack();
}

void APIManager::onExtensionResponse(const net::ExtensionResponse& answer) {
    // The command is matched in lower case, whatever the server's spelling. An unknown one is
    // ignored.
    const std::string command = base::toLower(answer.command);
    if (command == protocol::FACESNAP_IMAGES) {
        updateProgress({Busy::FacesnapImages}, false);
        respond(readPictures(answer.parameters));
    } else if (command == protocol::PLAYER_DATA) {
        respond(processPlayerDataResponse(answer.parameters));
    } else if (command == protocol::USER_SALT) {
        processUserSaltResponse(answer.parameters);
    } else if (command == protocol::SIGNUP) {
        processSignUpResponse(answer.parameters);
    } else if (command == protocol::TRACKING) {
        _tracker.processTrackingResponse(answer.parameters);
    }
}

// The lobby is remembered as the current room, but releases nothing: the queues wait for a game
// room.
void APIManager::onJoinRoom(const std::string& room) {
    _currentRoom = room;
    if (!isJoinedGameRoom())
        return;
    processQueuedRequests(_isLoggedIn, true);
    processQueuedRoomVarsRequests(room);
    processCachedTrackingEvents();
}

// Reads for other rooms stay queued until theirs is joined.
void APIManager::processQueuedRoomVarsRequests(const std::string& room) {
    _queuedRoomVarsRequests.release([&](const RoomVarsRequestData& read) { return read.room == room; },
                                    [&](const RoomVarsRequestData& read) { processRoomVarResponse(read.type, room); });
}

void APIManager::processCachedTrackingEvents() {
    for (net::ServerObject& batch : _tracker.takeBatches())
        sendExtensionRequest(kinds::CACHED_TRACKING, {protocol::CACHED_TRACKING_REQUEST, std::move(batch)});
}

void APIManager::onJoinRoomError(const std::string& message) {
    _currentRoom.reset();
    // The server's text is escaped, so that markup in it shows as plain characters in the popup.
    errorMessage(ui::escapeHtml(message));
}

// Each changed list gives a response of its own, the one with pictures first. The room is the
// update's, which need not be the current one.
void APIManager::onRoomVarsUpdate(const net::RoomVariablesUpdate& update) {
    for (const char* list : {protocol::FACESNAP_HIGH_SCORES, protocol::HIGH_SCORES}) {
        if (update.changed.contains(list))
            processRoomVarResponse(list, update.room);
    }
}

// No response follows when the room's variables are not there or lack the list, so a caller of
// getGameVars() may hear nothing.
void APIManager::processRoomVarResponse(const std::string& type, const std::string& room) {
    if (const net::ServerObject* variables = _connection->roomVariables(room))
        respond(readHighScores(type, *variables));
}

} // namespace api
