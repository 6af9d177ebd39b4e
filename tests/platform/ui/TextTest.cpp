/*
 * Follows text from markup to pixels: parseHtml makes runs of one format, TextLayout breaks them
 * into lines, and labels and renderTextLine draw them. The helpers parse and wrap turn runs and
 * lines into short strings, so that a case is compared with plain text. Tests that measure or draw
 * text use the rig, while those of markup alone do without.
 */
#include "platform/base/Text.h"

#include "platform/ui/controls/TextRenderer.h"
#include "platform/ui/text/Html.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using Text = UiTest;

// The sizes differ from each other and from the 1 that parse starts with, so the size of a run
// tells which rule it got. Links have only a colour and keep the size around them.
const ui::StyleSheet SHEET{{"body", {.size = 18}}, {"a", {.color = 0x99}}, {".small", {.size = 12}}};

/// Each run as "size:text", or "size:text>href".
std::vector<std::string> parse(std::string_view html) {
    std::vector<std::string> runs;
    for (const ui::TextRun& run : ui::parseHtml(html, {.size = 1}, SHEET))
        runs.push_back(base::numberToText(run.format.size) + ":" + base::encodeUtf8(run.text) +
                       (run.href.empty() ? "" : ">" + run.href));
    return runs;
}

std::vector<std::string> wrap(const std::u32string& text, double width) {
    const ui::TextLayout layout({{text, {"sans", 20}}}, width);
    std::vector<std::string> lines;
    // Begin and end count into the text that was given, so the spaces and newlines at a break stay
    // visible in the result.
    for (const ui::TextLayout::Line& line : layout.lines())
        lines.push_back(base::encodeUtf8(text.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(Html, StylesElementsAndForgivesBadMarkup) {
    // Names of elements and attributes match in any case, and "href" as a value is not taken for
    // the attribute. A "<" that opens no whole tag stays text, and stray end tags are ignored. The
    // end of the body also ends the open element in it, so "z" is back at size 1. A quote that is
    // never closed costs the link, not the text.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"<body>a\n<span class='small'>b  c</span>d</body>", {"18:a\n", "12:b  c", "18:d"}},
        {"<A title='href' HREF=\"x?a=1&amp;b\">go</a>.", {"1:go>x?a=1&b", "1:."}},
        {"a<br>b<br/>&lt;&copy;", {"1:a\nb\n<&copy;"}},
        {"1 < 2 <3 <b", {"1:1 < 2 <3 <b"}},
        {"</a></body>x<body><i class='small'>y</body>z", {"1:x", "12:y", "1:z"}},
        {"<a href='open>x", {"1:x"}},
    };
    for (const auto& [html, runs] : cases)
        EXPECT_EQ(parse(html), runs) << html;
}

TEST(Html, EscapedTextShowsAsItStands) {
    const std::string hostile = "</body><a href='x'>\"win\" &amp; more</a>";
    // One run at the size of the body: the markup has neither ended the body nor made a link.
    EXPECT_THAT(parse("<body>" + ui::escapeHtml(hostile) + "</body>"), ElementsAre("18:" + hostile));
}

TEST_F(Text, BreaksBetweenWordsAtNewlinesAndInsideWordsThatAreTooLong) {
    // The space at a break stays on the line before it, and a newline at the very end opens one
    // more, empty line.
    EXPECT_THAT(wrap(U"one two three\nfour\n", 80), ElementsAre("one two ", "three\n", "four\n", ""));
    EXPECT_THAT(wrap(U"mmmmm", 40), ElementsAre("mm", "mm", "m"));
    // Even without any room a line takes one letter, or the breaking would never come to an end.
    EXPECT_THAT(wrap(U"ab", 0), ElementsAre("a", "b"));
}

TEST_F(Text, KernsAndBorrowsMissingLettersFromAnotherFont) {
    const auto width = [](const char32_t* text) { return ui::TextLayout({{text, {"serif", 100}}}).width(); };
    EXPECT_LT(width(U"AV"), width(U"A") + width(U"V") - 3);
    EXPECT_EQ(&ui::Font::find({"serif"}, U'ж'), &ui::Font::find({"sans"}, U'a'));
    // Shows that the two families are different fonts, without which the match above would mean
    // nothing.
    EXPECT_NE(&ui::Font::find({"serif"}, U'a'), &ui::Font::find({"sans"}, U'a'));
}

TEST_F(Text, ALineInABitmapStandsOnItsBaselineInsideItsMargin) {
    const display::Bitmap picture = ui::renderTextLine("HÅH", {"sans", 24, 0xFF8800});
    // Half covered or more counts, so a faint smoothed edge is not taken for ink.
    const auto hasInk = [&](int x, int y) { return picture.at(x, y).a > 127; };
    ASSERT_EQ(picture.height(), 31);
    EXPECT_EQ(picture.at(5, 15), display::Pixel::of(0xFF8800));
    // The stem of the first H reaches row 23, and no letter goes below it. To the left a margin
    // stays free.
    EXPECT_TRUE(hasInk(5, 23));
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_FALSE(hasInk(x, 24)) << x;
    EXPECT_FALSE(hasInk(1, 15));
}

TEST_F(Text, ALabelIsRedrawnAtTheScreensResolutionAndKeepsItsSize) {
    const auto label = root->add<ui::Label>("Espresso");
    const display::Rect before = rig.find("Espresso")->bounds;
    // Held as a reference to the same child, so the later width shows that its texture was
    // replaced.
    const auto& picture = dynamic_cast<display::Image&>(label->childAt(0));
    const double pixels = picture.texture().width();

    rig.display.setViewportSize({2400, 1440});
    EXPECT_EQ(rig.find("Espresso")->bounds, before);
    // The viewport is three times as wide as the stage of 800, so the texture has three times the
    // pixels for the same bounds.
    EXPECT_EQ(picture.texture().width(), 3 * pixels);
}

TEST_F(Text, OnlyATouchOnALinkReportsItsAddress) {
    const auto field = root->add<ui::LinkTextField>("plain words\n<a href='terms'>the link</a> and more");
    std::vector<std::string> opened;
    field->addEventListener(ui::events::TRIGGERED, root.get(),
                            [&](display::Event& event) { opened.push_back(*event.dataAs<std::string>()); });
    // These touch the first line, then the words after the link, and at last the link itself,
    // which alone reports.
    rig.tap({10, 7});
    rig.tap({70, 21});
    rig.tap({10, 21});
    EXPECT_THAT(opened, ElementsAre("terms"));
    EXPECT_TRUE(rig.shows("plain words\nthe link and more"));
}

} // namespace
