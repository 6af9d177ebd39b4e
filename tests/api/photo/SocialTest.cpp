/*
 * Tests SocialManager against a fake phone service that notes the calls made to it and whose
 * reports are sent by hand. A post travels from the controller to the service, while reports come
 * back through SocialManager to the callbacks registered by id, which write the id, the event and
 * its data into a list. The two lists together show what was asked and what was answered, each in
 * order.
 */
#include "api/social/SocialManager.h"
#include "tools/rig/Rig.h"

namespace api {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = services::SharingReport::Kind;

/// A service with a login of its own, as a phone has.
struct NativeSharing final : services::Sharing {
    bool isSupported() const override { return exists; }
    // Kept so that a test can invoke it as the service would; a login request is merely noted and
    // ends when the test reports its outcome.
    void setReportListener(ReportListener listener) override { report = std::move(listener); }
    bool isFacebookSupported() const override { return true; }
    void initFacebook(const std::string& appId) override { calls.push_back("init " + appId); }
    bool isFacebookAuthenticated() const override { return isLoggedIn; }
    void authenticateWithFacebook(const std::string& permissions) override { calls.push_back("login " + permissions); }
    void logOutOfFacebook() override { calls.emplace_back("logout"); }
    void postFacebookPhoto(const std::string& message, const display::Bitmap&) override {
        calls.push_back("post " + message);
    }
    bool isTweetSheetAvailable() const override { return false; }
    void showTweetSheet(const std::string&, const display::Bitmap&) override { calls.emplace_back("tweet"); }

    bool exists = true;
    bool isLoggedIn = false;
    ReportListener report;
    std::vector<std::string> calls;
};

class SocialTest : public testing::Test {
protected:
    SocialTest() { rig.services.sharing = service; }

    ISocialController& listen(
        const std::string& id, bool useWeb = false, const std::function<void()>& then = [] {}) {
        // Copies id and then, because the callback is kept after listen returns.
        const auto hear = [this, id, then](const SharingEvent& event) {
            heard.push_back(id + ':' + std::string(event.type) + event.data.value_or(""));
            then();
        };
        return SocialManager::getController("42", {owner, hear}, id, useWeb);
    }

    drive::Rig rig;
    std::shared_ptr<NativeSharing> service = std::make_shared<NativeSharing>();
    base::Owner owner;
    std::vector<std::string> heard;
};

TEST_F(SocialTest, APostWaitsForTheLoginAndThenGoesOutOnce) {
    ISocialController& social = listen("a");
    social.postPhotoToFB("first", {});
    // The cancelled login takes "first" with it, so the next post asks for a new login. The first
    // LoggedIn sends "second"; the repeated one has nothing left to send.
    service->report({Kind::LoginCancelled});
    social.postPhotoToFB("second", {});
    service->isLoggedIn = true;
    service->report({Kind::LoggedIn});
    service->report({Kind::LoggedIn});
    service->report({Kind::RequestAnswered, "{}"});
    // No tweet sheet is available, so this ends in an event and no call to the service.
    social.postTwitterPic("third", {});

    EXPECT_THAT(service->calls, ElementsAre("init 42", "login user_photos", "login user_photos", "post second"));
    EXPECT_THAT(heard, ElementsAre("a:ready", "a:fb-login-cancelled", "a:fb-request-response{}", "a:tw-notsupported"));
}

TEST_F(SocialTest, EachIdHearsAnEventOnceWhateverTheCallbacksDoMeanwhile) {
    listen("a");
    // Replaces the earlier callback of "a". On the logout it removes itself and adds "c" in the
    // middle of the round: "b" still hears that event, while "c" hears from the next one on.
    listen("a", false, [this] {
        SocialManager::removeCallback("a");
        listen("c");
    });
    listen("b");
    listen("b");
    heard.clear();

    service->report({Kind::LoggedOut});
    service->report({Kind::LoginFailed});
    EXPECT_THAT(heard, ElementsAre("a:fb-logout", "b:fb-logout", "b:fb-login-failed", "c:fb-login-failed"));
}

TEST_F(SocialTest, WithoutTheServiceEveryPostIsRefused) {
    // Must be set before listen, as the controller depends on what the service says of itself.
    service->exists = false;
    ISocialController& social = listen("a");
    social.postPhotoToFB("", {});
    social.facebookLogin();
    social.facebookLogout();
    EXPECT_FALSE(social.isReady());
    EXPECT_THAT(heard, ElementsAre("a:not-supported", "a:fb-notsupported"));
    EXPECT_THAT(service->calls, IsEmpty());
}

TEST_F(SocialTest, AWebBuildStaysSilentForGood) {
    // The first registration decides for the web, and "b" cannot undo that although it does not
    // ask for it.
    listen("a", true);
    ISocialController& social = listen("b");
    social.postPhotoToFB("", {});
    EXPECT_FALSE(social.isReady());
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace api
