/*
 * Types, presses keys and touches text inputs through the rig, then checks the text, the caret,
 * the selection and the focus. Keys and typed text go to the display, not to an input, so they
 * reach whichever input has the focus. The fixture gives it to the first input with a tap, before
 * a test begins.
 */
#include "platform/ui/controls/TextInput.h"

#include "tests/platform/ui/UiTest.h"

namespace {

using display::Key;

class TextInputs : public UiTest {
protected:
    // The members are made before this runs, so the input is already there, from y = 0 to 30, to
    // be touched.
    TextInputs() { rig.tap({100, 15}); }

    std::shared_ptr<ui::TextInput> addInput(double y) {
        auto made = root->add<ui::TextInput>();
        made->textFormat.size = 20;
        made->prompt = "Name";
        made->y = y;
        made->setSize(200, 30);
        return made;
    }
    // The flags after the key are shift and then control.
    void press(Key key) { rig.display.pressKey({key}); }
    void shift(Key key) { rig.display.pressKey({key, true}); }
    void control(Key key) { rig.display.pressKey({key, false, true}); }
    std::string clipboard() const { return rig.services.system->clipboard(); }

    std::shared_ptr<ui::TextInput> input = addInput(0);
};

TEST_F(TextInputs, EditsWholeCharactersAtTheCaret) {
    EXPECT_TRUE(rig.shows("Name"));
    const auto changes = count(*input, ui::events::CHANGE);
    rig.type("café ☕!");
    press(Key::Left);
    // The caret stands before the "!", so this removes the whole cup, though it takes several
    // bytes in UTF-8.
    press(Key::Backspace);
    press(Key::Home);
    // Nothing lies before the caret here, nor after it at the Delete further down, and Enter adds
    // no line to a single one.
    press(Key::Backspace);
    press(Key::Delete);
    rig.type("C");
    press(Key::End);
    press(Key::Delete);
    press(Key::Enter);
    EXPECT_EQ(input->text(), "Café !");
    // One for the whole text typed at once, then the cup, the "c" and the "C". Keys that change
    // nothing are not reported.
    EXPECT_EQ(*changes, 4);
    EXPECT_TRUE(rig.shows("Café !"));
    EXPECT_FALSE(rig.shows("Name"));
}

TEST_F(TextInputs, SelectsCutsAndPastes) {
    rig.type("flat white");
    // Jumps back over a word, to just before "white", so that the next key selects it.
    control(Key::Left);
    shift(Key::End);
    press(Key::Cut);
    press(Key::Home);
    press(Key::Paste);
    EXPECT_EQ(input->text(), "whiteflat ");

    rig.services.system->setClipboard("two\r\nlines\t" + std::string(10'000, 'x'));
    press(Key::SelectAll);
    press(Key::Paste);
    // An input of one line drops line breaks and tabs from what is pasted, and the rest is cut at
    // the greatest length.
    EXPECT_THAT(input->text(), testing::StartsWith("twolinesx"));
    EXPECT_EQ(input->text().size(), ui::TextBuffer::MAX_LENGTH);
}

TEST_F(TextInputs, ADragSelectsAndADoubleTapTakesAWord) {
    rig.type("flat white");
    // Keeps the two taps that follow apart from the one that gave the focus.
    rig.wait(1000);
    rig.tap({60, 15});
    rig.tap({60, 15});
    EXPECT_EQ(input->buffer().selection(), U"white");
    rig.down({1, 15});
    // The pointer goes past the end of the text, and the selection stops at the last letter.
    rig.move({190, 15});
    rig.up({190, 15});
    EXPECT_EQ(input->buffer().selection(), U"flat white");
}

TEST_F(TextInputs, AMaskedTextShowsBulletsAndCannotBeCopied) {
    input->displayAsPassword = true;
    rig.type("sécret");
    press(Key::SelectAll);
    press(Key::Copy);
    press(Key::Cut);
    EXPECT_EQ(clipboard(), "");
    // A cut that may not copy must not delete either, or the text would be lost.
    EXPECT_EQ(input->text(), "sécret");
    // The bullets are the only text on display, one for each of the six characters, not for the
    // seven bytes.
    ASSERT_EQ(rig.scene().size(), 1U);
    EXPECT_TRUE(rig.shows("••••••"));
}

TEST_F(TextInputs, ALongTextScrollsToItsCaret) {
    rig.type(std::string(100, 'm'));
    rig.wait(1000);
    rig.tap({199, 15});
    // The right edge shows the end of the text only because the view has followed the caret. After
    // Home the same goes for the left edge, where a touch lands behind the first letter.
    EXPECT_EQ(input->buffer().caret(), 100U);
    press(Key::Home);
    rig.tap({17, 15});
    EXPECT_EQ(input->buffer().caret(), 1U);
}

TEST_F(TextInputs, SeveralLinesKeepTheColumn) {
    input->multiline = true;
    rig.type("0000");
    press(Key::Enter);
    rig.type("00");
    // From the end of "00" the caret goes up to column 2, so the "a" falls between the zeros,
    // which are all equally wide.
    press(Key::Up);
    rig.type("a");
    press(Key::End);
    rig.type("b");
    press(Key::Down);
    press(Key::Home);
    rig.type("c");
    EXPECT_EQ(input->text(), "00a00b\nc00");
}

TEST_F(TextInputs, FocusMovesWithTabAndLeavesWithATouchElsewhere) {
    addInput(50)->setEditable(false);
    const auto third = addInput(100);
    // Passes over the second input, which cannot be edited. The next Tab goes round from the last
    // to the first.
    press(Key::Tab);
    rig.type("three");
    press(Key::Tab);
    rig.type("one");
    shift(Key::Tab);
    EXPECT_TRUE(third->hasFocus());
    third->setEditable(false);
    rig.type("locked");
    // Made editable again, so that what is typed next can be lost only because the touch elsewhere
    // took the focus.
    third->setEditable(true);
    rig.tap({500, 300});
    rig.type("nowhere");
    EXPECT_EQ(input->text(), "one");
    EXPECT_EQ(third->text(), "three");
}

TEST_F(TextInputs, TheCaretStopsBlinkingSoThatTheDisplayCanRest) {
    EXPECT_FALSE(rig.display.isResting());
    // A caret that blinked for ever would keep the display drawing. Within 11 seconds without
    // input it has to stop.
    rig.wait(11'000);
    EXPECT_TRUE(rig.display.isResting());
}

} // namespace
