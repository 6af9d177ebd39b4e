/*
 * Wraps the listener so that each event is logged with the local time before it is passed on.
 */
#include "api/com/ServerConnection.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <ctime>
#include <iomanip>

namespace api {
namespace {

void logEvent(const net::Event& event) {
    // The clock counts milliseconds, while localtime_r takes whole seconds.
    const std::time_t seconds = base::Clock::current().date() / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    base::trace("[ServerConnection] ", net::eventName(event), " at ", std::put_time(&time, "%T"));
}

} // namespace

ServerConnection::ServerConnection(std::string zone, net::Client::Listener listener)
    : _zone(std::move(zone)), _client([listener = std::move(listener)](const net::Event& event) {
          // Logging first puts this line ahead of anything the listener logs itself.
          logEvent(event);
          listener(event);
      }) {}

} // namespace api
