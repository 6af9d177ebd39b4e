#include "tests/testserver/Samples.h"

#include "api/com/Requests.h"

namespace testserver::samples {

display::Bitmap photo(int seed) {
    display::Bitmap picture(480, 360);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = display::Pixel::of((x / 2) << 16 | (y / 2) << 8 | ((x ^ y) + seed * 37) % 256);
    }
    return picture;
}

net::LoginRequest guestLogin() {
    return login("", "");
}

net::LoginRequest login(const std::string& name, const std::string& hash) {
    return {name, hash, "Orvella"};
}

net::ExtensionRequest signup(const std::string& name) {
    return {"signup",
            {{"Username", name}, {"PasswordEnc", HASH}, {"PasswordSalt", SALT}, {"Email", name + "@example.com"}}};
}

net::ExtensionRequest salt(const std::string& name) {
    return {"usersalt", {{"Username", name}}};
}

net::ExtensionRequest score(int points, const display::Bitmap* picture) {
    return {"playerdatareq", api::scoreParameters(0, "game", points, picture, true)};
}

net::ExtensionRequest pictures(const std::vector<std::string>& ids) {
    return {"playerdatareq", api::pictureParameters("game", ids)};
}

net::ExtensionRequest ignored(std::size_t textLength) {
    return {"nothing", {{"Text", std::string(textLength, 'x')}}};
}

net::ServerObject trackedEvent(const std::string& player, int visit) {
    return {{"PlayerGUID", player}, {"PlayerVID", visit}, {"AID", 8}, {"DateTime", std::int64_t{1}}, {"DataInt", 0}};
}

} // namespace testserver::samples
