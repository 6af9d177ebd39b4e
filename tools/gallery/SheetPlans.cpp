/*
 * Fills sample sheets with rows of controls, one function to a sheet, and brings the controls into
 * the states that the captions name. PLANS pairs the functions with names, and sheetPlans() hands
 * that table to the caller, which has a plan built and drawn. Selected and disabled are set on a
 * control or its row, while down comes from sheet.press(), which leaves a finger on the control.
 * Where focus, a tap or bounds are involved, the control has to be added and set up first.
 */
#include "api/screens/Widgets.h"
#include "api/screens/ZTAlert.h"
#include "api/theme/StyleNames.h"
#include "platform/ui/containers/Callout.h"
#include "platform/ui/controls/Range.h"
#include "platform/ui/controls/Selection.h"
#include "platform/ui/core/Theme.h"
#include "platform/ui/lists/GroupedList.h"
#include "platform/ui/lists/PickerList.h"
#include "tools/gallery/Sheet.h"

namespace gallery {
namespace {

using Labels = std::vector<std::string>;
using Names = std::initializer_list<std::string_view>;

// The order matters: picker() counts on index 2 being "Flat white", and the selected row in
// lists() is counted from the start of these.
const Labels DRINKS{"Espresso", "Cortado", "Flat white", "Mocha", "Cold brew", "Affogato", "Ristretto"};
// texts() and alert() put this into markup unescaped, so it must stay free of angle brackets and
// ampersands. The accents, Greek and Cyrillic letters show whether a font covers them.
constexpr const char* PROSE = "Wait, you want a fourth cup? The quick brown fox jumps over the lazy dog, grinds the "
                              "beans, tamps the basket and pulls a shot. Crème brûlée, καφές, кофе.";

void buttons(Sheet& sheet) {
    for (const std::string state : {"up", "down", "disabled"}) {
        ui::LayoutGroup& row = sheet.row("buttons: " + state);
        // The row carries the disabled state, so the buttons added to it below are not disabled
        // one by one.
        row.setEnabled(state != "disabled");
        // The empty style stands for the default look. The list needs its type spelled out,
        // because an empty pair of braces gives the compiler nothing to deduce one from.
        for (const std::string_view style : Names{{},
                                                  ui::styles::CALL_TO_ACTION_BUTTON,
                                                  ui::styles::QUIET_BUTTON,
                                                  ui::styles::DANGER_BUTTON,
                                                  ui::styles::BACK_BUTTON,
                                                  ui::styles::FORWARD_BUTTON,
                                                  api::styles::LINK_BUTTON}) {
            // Cuts the style name at its last dash, so "a-b-button" is captioned "a-b". Without a
            // dash rfind() gives npos and the whole name stays; an empty style stays empty and
            // becomes "default" below.
            const std::string name(style.substr(0, style.rfind('-')));
            const auto button = row.add<ui::Button>(name.empty() ? "default" : name, style);
            // A further finger goes down for each button, so the whole row is held down at once.
            if (state == "down")
                sheet.press(*button);
        }
    }
    ui::LayoutGroup& tabs = sheet.row("tabs: selected, down, up; disabled");
    // The caption reads from left to right and counts on the finger landing on the middle one of
    // the three tabs.
    sheet.press(*tabs.add<ui::TabBar>(Labels{"Beans", "Cups", "Pots"}));
    tabs.add<ui::TabBar>(Labels{"Beans", "Cups"})->setEnabled(false);

    ui::LayoutGroup& groups = sheet.row("button group; picker: up, disabled; selected picker button");
    groups.add<ui::ButtonGroup>(Labels{"one", "two", "three"});
    groups.add<ui::PickerList>(DRINKS)->setWidth(220);
    groups.add<ui::PickerList>(DRINKS)->setEnabled(false);
    // A plain button in the picker's style shows the selected look without a picker having to be
    // opened; the open one has a sheet to itself, see picker().
    groups.add<ui::Button>("Mocha", ui::styles::PICKER_BUTTON)->setSelected(true);
}

void texts(Sheet& sheet) {
    ui::LayoutGroup& stock = sheet.row("stock labels, enabled and disabled");
    // Three styles, enabled and then disabled, make six labels.
    for (const bool enabled : {true, false})
        for (const std::string_view style : Names{ui::styles::HEADING_LABEL, {}, ui::styles::DETAIL_LABEL})
            stock.add<ui::Label>(style.empty() ? "default" : std::string(style), style)->setEnabled(enabled);

    ui::LayoutGroup& photo = sheet.row("photo list labels");
    // The caption is what follows the first dash. In a name without one, find() gives npos, and
    // npos + 1 wraps around to 0, so the whole name is kept.
    for (const std::string_view style :
         {api::styles::LIST_RANK, api::styles::LIST_USER, api::styles::LIST_SCORE, api::styles::PREVIEW_TITLE,
          api::styles::PREVIEW_BOLD, api::styles::PREVIEW_LIGHT, api::styles::PROGRESS_LIGHT})
        photo.add<ui::Label>(std::string(style.substr(style.find('-') + 1)), style);

    ui::LayoutGroup& form = sheet.row("form labels and fine print", true);
    for (const std::string_view style : {api::styles::HEADER, api::styles::SUBHEADER, api::styles::FINE_PRINT})
        form.add<ui::Label>(std::string(style), style);
    form.add<ui::LinkTextField>(std::string("<body>") + PROSE + " <a href='menu'>See the menu</a>.</body>",
                                api::styles::FINE_PRINT)
        ->setWidth(320);

    // Returns the field so that the caller can go on to set what makes its case special: disabled,
    // masked, or taller.
    const auto input = [](ui::LayoutGroup& row, std::string_view style, std::string_view text) {
        auto made = row.add<ui::TextInput>(style);
        made->prompt = "Prompt";
        made->setText(text);
        made->setWidth(264);
        return made;
    };
    ui::LayoutGroup& inputs = sheet.row("inputs: empty, filled, disabled, search");
    input(inputs, {}, "");
    input(inputs, {}, "Flat white");
    input(inputs, {}, "Decaf")->setEnabled(false);
    input(inputs, ui::styles::SEARCH_INPUT, "Mocha");

    ui::LayoutGroup& fields = sheet.row("form inputs: empty, masked, too long, several lines with a selection", true);
    input(fields, api::styles::FORM_INPUT, "");
    input(fields, api::styles::FORM_INPUT, "secret123")->displayAsPassword = true;
    input(fields, api::styles::FORM_INPUT, "jiggy.barista@coffee.example.com");
    const auto message = input(fields, api::styles::FORM_INPUT_MULTILINE, PROSE);
    message->setHeight(130);
    // A key press goes to what has the focus, so the focus comes first. Shift with Up then selects
    // from the caret upward, which gives the selection the caption speaks of.
    message->setFocus();
    sheet.rig().display.pressKey({.key = display::Key::Up, .shift = true});
}

// Adds six toggles, three states unselected and then selected, each labelled with its state.
// Toggle has to be constructible from a label and offer setSelected() and setEnabled().
template <typename Toggle>
void toggles(Sheet& sheet, std::string caption) {
    ui::LayoutGroup& row = sheet.row(std::move(caption));
    for (const bool selected : {false, true}) {
        for (const std::string state : {"up", "down", "disabled"}) {
            const auto toggle = row.add<Toggle>(state);
            toggle->setSelected(selected);
            toggle->setEnabled(state != "disabled");
            // The finger goes down after the selection is set and is not lifted here, so the
            // toggle is caught in the middle of a press.
            if (state == "down")
                sheet.press(*toggle);
        }
    }
}

void selection(Sheet& sheet) {
    toggles<ui::Check>(sheet, "checks");
    toggles<ui::Radio>(sheet, "radios");
    // The same controls with the same values twice over, so that the two rows can be compared one
    // to one.
    for (const bool enabled : {true, false}) {
        ui::LayoutGroup& row = sheet.row(enabled ? "switches, slider, stepper, progress, pages" : "the same, disabled");
        row.setEnabled(enabled);
        row.add<ui::ToggleSwitch>();
        row.add<ui::ToggleSwitch>()->setSelected(true);
        row.add<ui::Slider>()->setValue(30);
        row.add<ui::NumericStepper>()->setValue(12);
        row.add<ui::ProgressBar>()->setValue(60);
        row.add<ui::PageIndicator>(5)->setSelectedIndex(1);
    }
    // Made apart from its row, so that the direction is set before the slider joins the layout.
    const auto upright = std::make_shared<ui::Slider>();
    upright->direction = ui::Direction::Vertical;
    sheet.row("vertical slider").addChild(upright)->setValue(80);
}

void lists(Sheet& sheet) {
    // Three lists side by side take 3 * 396 = 1188 of the sheet's width of 1280, which leaves 92
    // for gaps and margins.
    constexpr ui::Extent SIZE{396, 700};
    ui::LayoutGroup& row = sheet.row("list, grouped list, inset grouped list");
    std::vector<std::any> items{
        ui::ListItem{"With icon", display::Texture::fromFile(base::assetDirectory() / "embedded/icon.png")},
        ui::ListItem{.label = "With text", .accessoryLabel = "2.50"},
        ui::ListItem{.label = "Drill down", .accessoryIcon = ui::defaults().drillDownIcon}};
    for (const std::string& drink : DRINKS)
        items.emplace_back(ui::ListItem{drink});
    const auto list = row.add<ui::List>();
    list->setSize(SIZE.width, SIZE.height);
    list->setItems(std::move(items));
    // Three items of its own come before the drinks, so index 4 is the second drink, "Cortado".
    // The index counts into the items, which therefore have to be set first.
    list->setSelectedIndex(4);

    for (const std::string_view style : Names{{}, ui::styles::INSET_LIST}) {
        const auto grouped = row.add<ui::GroupedList>(style);
        grouped->setSize(SIZE.width, SIZE.height);
        // The first group has a header, three items and a footer; the second has a single item and
        // no footer.
        grouped->setGroups({{ui::ListItem{"Hot"}, {{"Espresso"}, {"Cortado"}, {"Mocha"}}, ui::ListItem{"Mind the cup"}},
                            {ui::ListItem{"Cold"}, {{"Affogato"}}}});
        grouped->setSelectedIndex(1);
    }
}

void containers(Sheet& sheet) {
    ui::LayoutGroup& bars = sheet.row("header, toolbar");
    const auto header = bars.add<ui::Header>("Menu");
    // Header and toolbar are 600 wide each, so the pair fits into the sheet's width of 1280.
    header->setWidth(600);
    header->leftItems().add<ui::Button>("Back", ui::styles::BACK_BUTTON);
    header->rightItems().add<ui::Button>("Order", ui::styles::CALL_TO_ACTION_BUTTON);
    const auto toolbar = bars.add<ui::ScrollContainer>(ui::styles::TOOLBAR);
    toolbar->setWidth(600);
    for (const std::string& drink : DRINKS)
        toolbar->content().add<ui::Button>(drink, ui::styles::QUIET_BUTTON);

    ui::LayoutGroup& boxes = sheet.row("panel, scroll text, thin scroll bars");
    boxes.add<ui::Panel>("Panel")->content().add<ui::Label>("What it holds");
    boxes.add<ui::ScrollText>(PROSE)->setSize(340, 200);
    const auto thin = std::make_shared<ui::ScrollContainer>();
    thin->horizontalScrollBar().setStyleName(api::styles::HORIZONTAL_SCROLL_BAR);
    thin->verticalScrollBar().setStyleName(api::styles::VERTICAL_SCROLL_BAR);
    thin->setSize(240, 200);
    thin->content().addChild(api::makePicture("default-icon"));
    // Scrolling comes last, since the size and the content decide how far the container can move.
    boxes.addChild(thin)->scrollTo({40, 30});
    const auto origin = sheet.row("callout").add<ui::Button>("touch");
    // The bounds are read right after this, and a button that has not been laid out yet would not
    // have its final ones.
    origin->validate();
    ui::Callout::show(std::make_shared<ui::Label>("Points at the button"), origin->stageBounds());
}

void picker(Sheet& sheet) {
    const auto closed = sheet.row("an open picker").add<ui::PickerList>(DRINKS);
    closed->setSelectedIndex(2);
    // The tap finds its target by the text on show, which is the selected entry. Index 2 above and
    // this string therefore have to name the same drink.
    sheet.rig().tap("Flat white");
}

// Leaves the sheet without rows, as the alert is shown by itself. The parameter is there to fit
// SheetPlan::build.
void alert(Sheet& /*sheet*/) {
    api::ZTAlert::show(std::string(PROSE) + "\n<span class='small'>(Small print, in a smaller size.)</span>",
                       "An alert", {"ok", "cancel"});
}

// The names become file names, so two equal ones would overwrite each other's picture. The count
// has to match too: with a larger one, the spare entries would hold a null name and a null
// function.
constexpr std::array<SheetPlan, 7> PLANS{{{"buttons", buttons},
                                          {"texts", texts},
                                          {"selection", selection},
                                          {"lists", lists},
                                          {"containers", containers},
                                          {"picker", picker},
                                          {"alert", alert}}};

} // namespace

// The span points into a static table, so it stays valid for as long as the program runs.
std::span<const SheetPlan> sheetPlans() {
    return PLANS;
}

} // namespace gallery
