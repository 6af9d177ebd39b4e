/*
 * Boils the outcomes of played games down to figures for each level, and writes those as a text
 * table or an SVG plot. summarize() turns the games of one level into a LevelReport. formatTable()
 * and formatPlot() take a span of these and both walk COLUMNS, whose member pointers pick the
 * figure to show, so an entry added there turns up in the table and as a further chart. Nothing is
 * kept between calls, and the results are handed back as strings for the caller to print or store.
 */
#include "tools/autoplay/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bot {
namespace {

// The table takes the heading, whose length is also the column's width; the plot takes the
// caption, the colour and the step.
struct Column {
    std::string_view heading;
    std::string_view caption;
    double LevelReport::*value;
    std::string_view colour;
    /// A chart's scale ends at a multiple of this.
    double step;
};

// The order is that of the table's columns from left to right and of the charts from top to
// bottom.
constexpr auto COLUMNS = std::to_array<Column>({
    {"wins %", "Wins, % of games", &LevelReport::wins, "#2f8f83", 100},
    {"no move %", "Boards without a move, % of games", &LevelReport::noMoves, "#c8452f", 10},
    {"moves", "Moves, median", &LevelReport::moves, "#8c5a32", 20},
    {"seconds", "Seconds, median", &LevelReport::seconds, "#5a6fb0", 60},
    {"time bonus %", "Time bonuses, % of wins", &LevelReport::timeBonuses, "#d99a1e", 100},
});

// The plot's layout.
constexpr double WIDTH = 900;
constexpr double MARGIN = 44;
// 900 - 66 = 834, which leaves 44 on the left for the scale's numbers and 22 on the right.
constexpr double CHART_WIDTH = WIDTH - 1.5 * MARGIN;
constexpr double CHART_HEIGHT = 80;
// From the top of one chart to the top of the next. The 50 beyond a chart's height hold its level
// numbers and the next caption.
constexpr double CHART_PITCH = 130;
constexpr double FIRST_CHART_TOP = 64;
/// As many as a page of the levels screen holds.
constexpr std::size_t BARS_PER_LABEL = 9;

// A level that was never won has no wins to take a share of; it gets 0 instead of a division by
// zero.
double percent(std::ptrdiff_t part, std::ptrdiff_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

template <typename Number>
double median(std::span<const Outcome> outcomes, Number Outcome::*field) {
    std::vector<double> values;
    for (const Outcome& outcome : outcomes)
        values.push_back(outcome.*field);
    std::ranges::sort(values);
    // The two indexes meet in the middle of an odd count and straddle it in an even one: 2 and 2
    // for five values, 1 and 2 for four. With no values, size() - 1 would wrap around, hence the
    // demand for at least one outcome.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

template <typename Text>
std::string label(double x, double y, std::string_view attributes, const Text& text) {
    return fmt::format("<text x='{:.1f}' y='{:.1f}' {}>{}</text>\n", x, y, attributes, text);
}

std::string chart(std::span<const LevelReport> reports, const Column& column, double top) {
    const double highest = std::ranges::max(reports, {}, column.value).*column.value;
    // A highest value of 37 with a step of 20 gives a scale up to 40. When all values are 0 the
    // scale still spans one step, as yOf() divides by it.
    const double scaleEnd = std::max(std::ceil(highest / column.step), 1.0) * column.step;
    // SVG's y grows downwards, so 0 lies at top + 80 and the scale's end at top.
    const auto yOf = [&](double value) { return top + CHART_HEIGHT * (1 - value / scaleEnd); };

    std::string svg = label(MARGIN, top - 8, "font-weight='bold'", column.caption);
    for (const double value : {0.0, scaleEnd / 2, scaleEnd}) {
        svg += fmt::format("<path d='M{} {:.1f}h{}' stroke='#ddd'/>\n", MARGIN, yOf(value), CHART_WIDTH);
        svg += label(MARGIN - 6, yOf(value) + 4, "text-anchor='end'", value);
    }

    const double pitch = CHART_WIDTH / static_cast<double>(reports.size());
    std::string bars;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const double x = MARGIN + (static_cast<double>(i) + 0.5) * pitch;
        // Each bar is a vertical line in one shared path; the stroke's width, three quarters of
        // the pitch, makes it a bar and leaves a gap.
        bars += fmt::format("M{:.1f} {:.1f}V{:.1f}", x, yOf(0), yOf(reports[i].*column.value));
        if (i % BARS_PER_LABEL == 0 || i + 1 == reports.size())
            svg += label(x, yOf(0) + 14, "text-anchor='middle'", reports[i].number);
    }
    // The bars come last so that they are painted over the grid lines.
    return svg + fmt::format("<path d='{}' stroke='{}' stroke-width='{:.1f}'/>\n", bars, column.colour, 0.75 * pitch);
}

} // namespace

LevelReport summarize(int levelIndex, std::span<const Outcome> outcomes) {
    const std::ptrdiff_t wins = std::ranges::count(outcomes, Outcome::End::Won, &Outcome::end);
    return {.number = levelIndex + 1,
            .wins = percent(wins, std::ssize(outcomes)),
            .noMoves = percent(std::ranges::count(outcomes, Outcome::End::NoMove, &Outcome::end), std::ssize(outcomes)),
            .moves = median(outcomes, &Outcome::moves),
            .seconds = median(outcomes, &Outcome::seconds),
            .timeBonuses = percent(std::ranges::count_if(outcomes, &Outcome::hasTimeBonus), wins)};
}

std::string formatTable(std::span<const LevelReport> reports) {
    std::string table = "level";
    for (const Column& column : COLUMNS)
        table += fmt::format("  {}", column.heading);
    for (const LevelReport& report : reports) {
        table += fmt::format("\n{:5}", report.number);
        for (const Column& column : COLUMNS)
            table += fmt::format("  {:{}.0f}", report.*column.value, column.heading.size());
    }
    return table + '\n';
}

std::string formatPlot(std::span<const LevelReport> reports, std::string_view title) {
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} "
                                  "{1}' font-family='sans-serif' font-size='12' fill='#333'>\n"
                                  "<rect width='{0}' height='{1}' fill='#fff'/>\n",
                                  WIDTH, FIRST_CHART_TOP + CHART_PITCH * COLUMNS.size() - 20);
    svg += label(MARGIN, 26, "font-size='16'", title);
    double top = FIRST_CHART_TOP;
    for (const Column& column : COLUMNS) {
        svg += chart(reports, column, top);
        top += CHART_PITCH;
    }
    return svg + "</svg>\n";
}

} // namespace bot
