#include "platform/display/TextField.h"
#include "tests/platform/display/DisplayTest.h"

namespace display {
namespace {

using Text = DisplayTest;

TEST_F(Text, LinesAreKernedWrappedAndAligned) {
    registerBlockFont();
    const std::vector<std::pair<std::string, Rect>> cases{
        {"AA", {30, 88, 20, 12}},     {"AV", {32, 88, 18, 12}},
        {"A?A", {30, 88, 20, 12}},                                  // A character that the font lacks takes no room.
        {"AA AA", {5, 88, 45, 12}},   {"AAAAA A", {0, 76, 50, 24}}, // The blank at a break goes.
        {"AAAAAAA", {0, 76, 50, 24}},                               // A word that is too long is cut.
        {"A\n\nA", {40, 64, 10, 36}},
    };
    TextField field(50, 100, "", "blocks", 10);
    field.setAlign(HAlign::Right, VAlign::Bottom);
    for (const auto& [text, box] : cases) {
        field.setText(text);
        EXPECT_EQ(field.textBounds(), box) << text;
    }
}

TEST_F(Text, ABoxCanTakeTheSizeOfItsText) {
    registerBlockFont();
    TextField field(50, 100, "AAA AAA\nA", "blocks", 20);
    field.setAutoSize(AutoSize::Horizontal);
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 130, 100}));
    field.setAutoSize(AutoSize::Vertical);
    field.setWidth(60);
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 60, 72}));
    EXPECT_THROW(field.setFont("gothic", 10), base::InputError);
}

} // namespace
} // namespace display
