/*
 * Follows a share through its two halves: the picture and its message are saved as files, then a
 * web page is opened with the message in its address. The fixture records what comes out on each
 * side, namely the browser's requests, the reports to the listener and the notices to the player.
 * A failed save must keep the browser closed, and a failure in either half must be reported with
 * its reason. The last test checks how the user's pictures folder is found.
 */
#include "platform/base/UserFolders.h"
#include "platform/desktop/BrowserSharing.h"
#include "platform/display/Png.h"
#include "tools/rig/Rig.h"
#include "tools/rig/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using Kind = services::SharingReport::Kind;

class BrowserSharingTest : public testing::Test {
protected:
    BrowserSharingTest() {
        // Reports are only collected from here on; the body runs once all fields exist, including
        // the list that the listener fills.
        sharing.setReportListener([this](const services::SharingReport& report) { reports.push_back(report); });
    }

    drive::Rig rig;
    drive::TemporaryFolder home;
    // Fields are built in the order of their declaration, so home has to come before folder, and
    // folder before sharing.
    std::filesystem::path folder = home.path() / "Pictures";
    std::vector<std::pair<std::string, std::string>> notices;
    BrowserSharing sharing{
        folder,
        {"https://f.example.com/?q=", "https://t.example.com/?q="},
        [this](const std::string& title, const std::string& text) { notices.emplace_back(title, text); }};
    std::vector<services::SharingReport> reports;
    // Unequal sides and three different channels make a swapped axis or colour show when the saved
    // file is compared.
    display::Bitmap picture{3, 2, display::Pixel::of(0x123456)};
};

TEST_F(BrowserSharingTest, SavesEachShareUnderItsOwnNameAndOpensThePage) {
    rig.browser->accepts = true;
    // The slash, the non-ASCII letter, the reserved characters and the line break each have to be
    // escaped in the address: "ë" is two bytes in UTF-8 and becomes %C3%AB. None of them may steer
    // the file name out of the folder.
    const std::string message = "../Zoë & #1?\n";
    sharing.postFacebookPhoto(message, picture);
    sharing.showTweetSheet("again", display::Bitmap(1, 1));

    EXPECT_THAT(rig.browser->requests, ElementsAre("https://f.example.com/?q=..%2FZo%C3%AB%20%26%20%231%3F%0A",
                                                   "https://t.example.com/?q=again"));
    ASSERT_THAT(reports,
                ElementsAre(FieldsAre(Kind::RequestAnswered, testing::_, ""), FieldsAre(Kind::TweetFinished, "", "")));
    std::filesystem::path file = nlohmann::json::parse(reports[0].detail)["file"].get<std::string>();
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_EQ(display::loadPng(file), picture);
    // replace_extension changes the path in place, from the picture to the text beside it. The
    // text ends in two line breaks, one from the message and one added on saving.
    EXPECT_EQ(base::readFile(file.replace_extension("txt")), message + '\n');
    // Two shares make four files, a picture and a text each; fewer would mean that the second
    // share overwrote the first.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4);
    EXPECT_THAT(notices, testing::IsEmpty());
}

TEST_F(BrowserSharingTest, EitherHalfThatFailsIsAFailureWithItsReason) {
    // A plain file at this path keeps the folder from being made, so saving fails although the
    // browser would accept.
    base::writeFile(folder, "a file in the folder's place");
    rig.browser->accepts = true;
    sharing.postFacebookPhoto("", picture);
    sharing.showTweetSheet("", picture);
    EXPECT_THAT(rig.browser->requests, testing::IsEmpty());

    // With the path free again saving can succeed, which leaves the browser as the only cause of
    // the next two failures.
    std::filesystem::remove(folder);
    rig.browser->accepts = false;
    sharing.postFacebookPhoto("", picture);
    sharing.showTweetSheet("", picture);
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Kind::RequestFailed, HasSubstr("Not a directory"), ""),
                                     FieldsAre(Kind::TweetFailed, HasSubstr("Not a directory"), ""),
                                     FieldsAre(Kind::RequestFailed, testing::StartsWith("no browser"), ""),
                                     FieldsAre(Kind::TweetFailed, HasSubstr("no browser"), "")));
    // The tweet sheet tells the player itself; a failed post comes back to the share form, which does.
    EXPECT_THAT(notices, ElementsAre(testing::Pair("Twitter", HasSubstr("Not a directory")),
                                     testing::Pair("Twitter", HasSubstr("no browser"))));
}

TEST(UserPicturesFolder, IsTheOneThatTheDesktopNames) {
    const drive::TemporaryFolder home;
    // Both variables lead into the temporary folder, so the settings of whoever runs the test have
    // no influence.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // A commented-out entry, an entry for another folder and a relative path all fall back to
    // Pictures under the home folder; $HOME is expanded and an absolute path is taken as it
    // stands.
    const std::vector<std::pair<std::string, std::filesystem::path>> cases{
        {"#XDG_PICTURES_DIR=\"/old\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n", home.path() / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", home.path() / "Meine Bilder"},
        {"XDG_PICTURES_DIR=\"/mnt/photos\"\n", "/mnt/photos"},
        {"XDG_PICTURES_DIR=\"relative\"\n", home.path() / "Pictures"},
    };
    for (const auto& [entries, folder] : cases) {
        base::writeFile(home.path() / "user-dirs.dirs", entries);
        EXPECT_EQ(base::userPicturesFolder(), folder);
    }
}

} // namespace
} // namespace desktop
