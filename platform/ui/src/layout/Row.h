#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Symbol.h"

namespace ui::layout {

// One row of the tableau: `constant + sum(coefficient * symbol)`. Before it is solved for a symbol a
// row reads as `0 = ...`; once it is the row of a basic symbol it reads as `basic = ...`. Cells stay
// sorted by symbol id and never hold a coefficient near zero. A 64-bit signature (one bit per symbol
// id modulo 64) answers "certainly not here" without a search; it may claim symbols already gone.
class Row {
public:
    using Cell = std::pair<Symbol, double>;

    Row() = default;
    explicit Row(double constant) : constant_(constant) {}

    double constant() const { return constant_; }
    const std::vector<Cell>& cells() const { return cells_; }
    bool isConstant() const { return cells_.empty(); }
    bool mayHold(Symbol symbol) const { return (signature_ & bit(symbol)) != 0; }

    // Adds to the constant and returns the new constant.
    double add(double value) { return constant_ += value; }
    // Adds `coefficient * symbol`, dropping the cell when the sum cancels.
    void insert(Symbol symbol, double coefficient = 1);
    // Adds `coefficient * other`, constant included.
    void insert(const Row& other, double coefficient = 1);
    void remove(Symbol symbol);
    void reverseSign();

    // Turns `0 = ... + a * symbol` into `symbol = ...`; the symbol must be in the row.
    void solveFor(Symbol symbol);
    // Turns `lhs = ... + a * rhs` into `rhs = ... + b * lhs`.
    void solveFor(Symbol lhs, Symbol rhs);

    double coefficientFor(Symbol symbol) const { return mayHold(symbol) ? lookup(symbol) : 0.0; }
    // Replaces `symbol` by the expression `row` stands for; returns whether the row held it.
    bool substitute(Symbol symbol, const Row& row) { return mayHold(symbol) && substituteHeld(symbol, row); }

    static bool nearZero(double value) { return value < 1e-8 && value > -1e-8; }

private:
    double lookup(Symbol symbol) const;
    bool substituteHeld(Symbol symbol, const Row& row);
    static std::uint64_t bit(Symbol symbol) { return std::uint64_t{1} << (symbol.id & 63u); }
    std::vector<Cell>::iterator find(Symbol symbol);
    std::vector<Cell>::const_iterator find(Symbol symbol) const;

    double constant_ = 0;
    std::uint64_t signature_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace ui::layout
