/*
 * Reads a small texture sheet and animations written against it, and compares the resulting
 * structures field by field. The sheet is parsed first because the parts of an animation refer to
 * its textures by position and are ordered by its depth slots.
 */
#include "animation/Timeline.h"

#include "platform/base/Files.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view SHEET = R"(<Textures><TextureSheet name="rig">
    <Texture name="hat" path="rig/hat.v2.png" registrationPointX="15.90" registrationPointY="" zIndex="900"/>
    <Texture name="lost" path="lost" zIndex="3"/>
    <Texture name="smile" path="rig/smile.png" zIndex="7"/>
    <Texture name="frown" path="rig/frown.png" zIndex="7"/>
    <Texture name="body" path="rig/body.png"/>
</TextureSheet></Textures>)";

Timeline read(const std::string& animations) {
    return readTimeline(readSheet(SHEET, "sheet"), "<Animations>" + animations + "</Animations>", "dance");
}

TEST(Timeline, TheSheetKeepsEntriesWithAPathAndRanksTheirDepths) {
    const GSheet sheet = readSheet(SHEET, "sheet");
    // Registration points lose their fraction, an empty one is 0, and only the last extension
    // comes off a path. "lost", whose path has no extension, is dropped. The last field ranks the
    // depths: 0, 7 and 900 become slots 0, 1 and 2, with the two 7s sharing one.
    EXPECT_THAT(sheet.textures,
                ElementsAre(FieldsAre("hat", "rig/hat.v2", 15, 0, 900, 2), FieldsAre("smile", "rig/smile", 0, 0, 7, 1),
                            FieldsAre("frown", "rig/frown", 0, 0, 7, 1), FieldsAre("body", "rig/body", 0, 0, 0, 0)));
    EXPECT_EQ(sheet.slotCount, 3);
}

TEST(Timeline, EachSlotOfAFrameGoesToOnePart) {
    const Timeline timeline = read(R"(<Animation name="jig" frameCount="2">
        <Part name="hat"><Frame x="1"/><Frame index="1" x="-55.80" y="34.25" scaleX="-0.5" rotation="12.5"/></Part>
        <Part name="frown"><Frame index="0"/></Part>
        <Part name="smile"><Frame index="0"/></Part>
        <Part name="hat"><Frame index="0" x="2"/></Part>
        <Part name="lost"><Frame index="0"/></Part>
        <Part name="body"/>
    </Animation>)");

    ASSERT_FALSE(timeline.find("JIG"));
    const GAnimation& jig = *timeline.find("jig");
    EXPECT_EQ(jig.loopAt, -1);
    // Parts run from the lowest slot up. In slot 1 "frown" holds against "smile", which comes
    // later in the animation but earlier in the sheet; in slot 2 the later "hat", with x 2, is
    // kept.
    EXPECT_THAT(jig.frames[0].parts, ElementsAre(FieldsAre(2, 0, 0, 1, 1, 0), FieldsAre(0, 2, 0, 1, 1, 0)));
    // Positions are cut towards zero, -55.80 to -55, while scale and rotation keep their
    // fractions.
    EXPECT_THAT(jig.frames[1].parts, ElementsAre(FieldsAre(0, -55, 34, -0.5, 1, 12.5)));
}

TEST(Timeline, ADocumentThatCannotBePlayedIsRefusedByName) {
    // With a frameCount of 2 the valid frames are 0 and 1, so 2 is refused both as a loop point
    // and as a frame index.
    for (const char* animations : {
             R"(<Animation name="a")",
             R"(<Animation name="a"/>)",
             R"(<Animation name="a" frameCount="2000000000"/>)",
             R"(<Animation name="a" frameCount="2" loopAt="2"/>)",
             R"(<Animation name="a" frameCount="2"><Part name="hat"><Frame index="2"/></Part></Animation>)",
             R"(<Animation name="a" frameCount="2"><Part name="hat"><Frame scaleX="wide"/></Part></Animation>)",
         })
        EXPECT_THAT([&] { read(animations); }, ThrowsMessage<base::InputError>(HasSubstr("dance: "))) << animations;
}

} // namespace
} // namespace game
