#pragma once

#include "api/data/Responses.h"
#include "platform/net/ServerObject.h"

// The server's answers about scores, as responses. The pictures in them go into the image store on the way.
// None when an answer lacks what its response needs.
namespace api {

std::optional<Response> readPictures(const net::ServerObject& answer);
/// The player's own entry, just posted.
std::optional<Response> processPlayerDataResponse(const net::ServerObject& answer);
/// One of the two lists in a room's variables.
std::optional<Response> readHighScores(const std::string& variable, const net::ServerObject& variables);

} // namespace api
