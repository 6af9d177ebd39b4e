/*
 * Finds the hint that belongs to a level in one constant table, by the level's index. The table is
 * built at compile time and never changes, so the lookup needs no setup and keeps no state between
 * calls. Some levels have no hint, and the caller learns this from an empty text, not from an
 * error.
 */
#include "game/screens/Hints.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// A plain aggregate, so each row of the table can be written as an index and a text in braces. The
// order of the two members is the order inside those braces.
struct Hint {
    // Counts from zero: the text that celebrates fifty levels stands at 49. A hint meant for the
    // player's tenth level would therefore go under 9.
    int levelIndex;
    // Refers to a string literal, which lives as long as the program, so handing the view out
    // leaves nothing to free and nothing that can dangle.
    std::string_view text;
};

// The rows are sorted for the reader; the search does not rely on it. Indices should be unique,
// because only the first row with a given index is ever found. Gaps are allowed: 3, 9 and 10 have
// no row, for example, while 31 to 70 are all filled. Adjacent literals are joined without a
// separator, so a text split over two source lines needs its space at the end of the first part.
// Some texts depend on their place: Bo's tips are numbered 1 to 10 in level order, and others
// count the levels left or mention the next board.
constexpr auto HINTS = std::to_array<Hint>({
    {0, "Clear every paper tile to win. A match only has to touch a tile once. Dravin has to touch his mug about forty "
        "times a minute."},
    {1, "Only fresh tiles refill the dispenser. Matching on bare chalkboard earns points, but nobody ever got a buzz "
        "off points."},
    {2, "Corners are the hardest tiles to reach, so take them whenever you get the chance. The same goes for the "
        "corner table."},
    {4, "Match near the bottom. Everything above tumbles down and may match all by itself. Gravity is our only unpaid "
        "employee."},
    {5, "Barista Bo's Tip #1: the dispenser starts every level empty, so make your first matches fast. Dravin does not "
        "do \"just a moment\"."},
    {6, "Win before the timer runs out and the time bonus is yours. Miss it and you can still finish. We will simply "
        "sigh at you."},
    {7, "Dravin getting twitchy? Fresh tiles calm him down first and fill the dispenser second. The customer always "
        "comes first. Loudly."},
    {8, "A swap that makes no match slides back and costs you nothing. Try things! It is how we discovered the decaf, "
        "and we are sorry."},
    {11, "Save your espresso until Dravin is really rattling. It calms him completely, however far gone he is. Do not "
         "try this at home."},
    {14, "Barista Bo's Tip #2: look at the paper, not at the pieces. Find a tile that is still covered, then work out "
         "how to get a match onto it."},
    {15, "Win a level and your run is saved: Resume picks it up with your total. Walk out halfway through a level and "
         "we clear your table."},
    {17, "Little-known fact: the coffee bean is really a seed. The muffin is really a cake. Dravin is really fine. He "
         "would like that written down."},
    {18, "Runs of four and five clear more paper in one go, and pour more coffee. This is the only place where a long "
         "line is good news."},
    {22, "There is no move on the board? That is what the shuffle is for. There IS a move and you cannot see it? That "
         "is also what the shuffle is for."},
    {23, "Barista Bo's Tip #3: powerups that you earn stay on your tab. The ones a level lends you go back on the "
         "shelf, so drink up."},
    {24, "No line of three fits on the tips of a star's feet. Save a bomb, and match it with the kind of piece that "
         "stands there."},
    {25, "Lost a level? Retry, and a short clip buys you an espresso on the house. Your run's total goes back to zero. "
         "The house has limits."},
    {26, "Little-known fact: coffee was discovered by a herd of dancing goats. They have never seen a penny of the "
         "royalties."},
    {27, "Hear a double bass? The dispenser has run dry. The louder it plays, the less time you have. We do not know "
         "who keeps letting him in."},
    {31, "Super drag never swaps back. Tow one piece all the way to that last stubborn tile, line it up and let go. "
         "Mind the other customers."},
    {32, "Barista Bo's Tip #4: a bomb matches anything, then takes every piece of that kind with it. Pick the kind "
         "that sits on the most paper."},
    {33, "Steel pieces cannot be matched, but they do fall. Clear what is under them and they will move along, like "
         "any regular at closing time."},
    {34, "An anchor will not budge, but it matches anything. Bring two of a kind to it. It is a very good listener."},
    {35, "A rainbow piece doubles the points of its match, and the coffee too. Spend it on fresh tiles. Rainbows do "
         "not grow on beans."},
    {36, "The super drag's ten seconds keep running while you pause. We thought of that one first."},
    {37, "Only a bomb can destroy steel, and only steel of the kind it was matched with. Our dentist begs you to stop "
         "trying other ways."},
    {38, "Barista Bo's Tip #5: one swap can make two matches at once. That is a combo. Bo once made three, and has "
         "talked of nothing else since."},
    {39, "Little-known fact: a watched pot does boil. It just feels self-conscious the whole time."},
    {40, "One tile left and nothing fits? Match underneath it. New pieces drop into its column, and one of them may be "
         "more cooperative."},
    {41, "\"I can stop whenever I like. I have simply never liked.\"\n- Dravin"},
    {42, "A shuffle can land matches all by itself, and they count like any other. Feel free to take the credit. We "
         "would."},
    {43, "Barista Bo's Tip #6: on a big board, start at the edges. The middle tends to clear itself. The tables, "
         "sadly, do not."},
    {44, "Why did the espresso keep checking the clock? It was pressed for time. We have more of these. Keep winning "
         "and you will hear them."},
    {45, "A full dispenser holds no more, so an espresso poured into it is wasted. Dravin saw you thinking about it. "
         "Dravin is hurt."},
    {46,
     "Little-known fact: Dravin last slept on a Tuesday. He does not recall which one, but he did not care for it."},
    {47, "With super drag you need not let go at the first match. Keep towing, set up two or three, then release. "
         "Latte art, but useful."},
    {48, "Barista Bo's Tip #7: the more kinds of piece there are, the fewer lucky cascades you get. From here on you "
         "may have to be good at this."},
    {49, "Fifty levels! By local law you now count as furniture. Somebody will be along to dust you shortly."},
    {50, "While pieces are still falling, look for your next move. You cannot touch them yet, but staring is free."},
    {51, "\"To bean, or not to bean? Bean. Obviously bean. Who is asking? Is there more?\"\n- Dravin, at the open mic "
         "night"},
    {52, "Anchors fall like everything else. Drop one next to an awkward corner and any pair will do. Finally, a use "
         "for our bakery."},
    {53, "Barista Bo's Tip #8: never trust a quiet Dravin. Glance at the dispenser between moves. Bo did not, and Bo "
         "used to have eyebrows."},
    {54, "Another star, and once again only a bomb can reach its toes. No pressure. Well, nine bars of it."},
    {55, "Any open level can be replayed from the Levels screen, and a level that gave you a powerup gives it again. "
         "You did not hear this from us."},
    {56, "Little-known fact: the chafer is named after what it does to the person who has to carry it upstairs."},
    {57, "Two bombs are not twice as good in one match. Spread them out and sweep two kinds. Please do not read this "
         "sign aloud at an airport."},
    {58, "A customer asked for a coffee without cream. We were out of cream, so he had to have it without milk. He has "
         "not been back."},
    {59, "Barista Bo's Tip #9: when Dravin is frantic, any fresh tile beats a clever plan. Be clever later, when the "
         "cups have stopped rattling."},
    {60, "Still here? Your friends called. We told them you were in a meeting with a muffin."},
    {61, "\"Ask not what your coffee can do for you. There is no time. Pour.\"\n- Dravin"},
    {62, "Hoarding espressos for a special occasion? Count the levels you have left. This is the special occasion."},
    {63, "Little-known fact: nobody has ever seen Dravin pay. We are afraid to bring it up."},
    {64, "Barista Bo's Tip #10: Bo has run out of tips. The jar by the till has been making the same point for years."},
    {65, "That was quite good. We say so only because the owner bet the espresso machine that you would have given up "
         "by now."},
    {66, "Your total only grows while the run lasts, so post it when the run ends. Pull a face for the camera. You "
         "have earned that face."},
    {67, "\"I can hear colours now. The brown one is my favourite.\"\n- Dravin, cup 412"},
    {68, "Three to go. Corners first, edges next, espresso last. And blink once in a while. You are starting to look "
         "like you-know-who."},
    {69, "We have started putting the chairs on the tables. It is not a hint. This is a hint: the next board is the "
         "whole menu, so keep a shuffle handy."},
    {70,
     "Last orders! One more board and Dravin will do something he has not done in years: leave his stool on purpose."},
});

} // namespace

// Any int is accepted. An index without a row, a negative one or one past the last row gives an
// empty view. Such a view has a null data pointer, so test it with empty() before passing data()
// to anything that expects a C string.
std::string_view hintAfterLevel(int levelIndex) {
    // The projection compares only the index, so no whole Hint has to be made up for the search.
    // It walks the rows from the start, which is cheap for a table of this size: 4 stops at the
    // fourth row, while 3 runs through to the end.
    const auto* hint = std::ranges::find(HINTS, levelIndex, &Hint::levelIndex);
    // The end test has to come before the text is read, as end() points at no row. For 3 it yields
    // the empty view, for 4 the hint about matching near the bottom. What is copied is the view, a
    // pointer and a length, not the characters.
    return hint == HINTS.end() ? std::string_view() : hint->text;
}

} // namespace game
