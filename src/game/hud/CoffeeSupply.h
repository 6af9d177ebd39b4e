#pragma once

namespace game {

/// The two numbers that decide a loss: the coffee in the dispenser, and the warnings run up while it was empty.
struct CoffeeSupply {
    static constexpr double EMPTY = 0.001;

    /// The share of a full dispenser, at most 1.
    double percent = 0;
    double warningLevel = 0;

    bool isEmpty() const { return percent <= EMPTY; }

    void penalizePercent(double hundredths);
    /// Pays off warnings first and pours in the rest. Returns whether the amount got as far as the dispenser.
    bool updatePercent(double amount);
};

/// The refill that one run earns for the cells that it clears for the first time, in whole hundredths.
double refillFor(double freshCells, double multiplier, double tilesPerLevel, double difficulty);

} // namespace game
