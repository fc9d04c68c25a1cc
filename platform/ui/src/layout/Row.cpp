/*
 * Keeps a tableau row as a cell vector sorted by symbol, so lookups use binary search and large
 * merges take one linear pass. Every added cell sets its signature bit, and removals leave the bit
 * set. coefficientFor and substitute check the signature first and search only when the bit is
 * set.
 */
#include "Row.h"

#include <algorithm>

namespace ui::layout {

// lower_bound relies on the cells being sorted; the result is where the symbol is, or where it
// would be inserted.
std::vector<Row::Cell>::iterator Row::find(Symbol symbol) {
    return std::lower_bound(cells_.begin(), cells_.end(), symbol,
                            [](const Cell& c, Symbol s) { return c.first < s; });
}

std::vector<Row::Cell>::const_iterator Row::find(Symbol symbol) const {
    return std::lower_bound(cells_.begin(), cells_.end(), symbol,
                            [](const Cell& c, Symbol s) { return c.first < s; });
}

void Row::insert(Symbol symbol, double coefficient) {
    auto it = find(symbol);
    if (it != cells_.end() && it->first == symbol) {
        it->second += coefficient;
        // A sum that cancels to within 1e-8 is erased, so no near-zero cell survives; its
        // signature bit stays set.
        if (nearZero(it->second)) cells_.erase(it);
    } else if (!nearZero(coefficient)) {
        cells_.insert(it, Cell{symbol, coefficient});
        signature_ |= bit(symbol);
    }
}

void Row::insert(const Row& other, double coefficient) {
    constant_ += other.constant_ * coefficient;
    // Up to four cells are added one by one through insert(symbol); larger rows take the merge
    // below.
    if (other.cells_.size() <= 4) {
        for (const Cell& c : other.cells_) insert(c.first, c.second * coefficient);
        return;
    }
    // Both sides sorted: one merge instead of a search per cell, into a buffer that keeps its
    // capacity from one merge to the next.
    static thread_local std::vector<Cell> merged;
    merged.clear();
    merged.reserve(cells_.size() + other.cells_.size());
    // The signature is rebuilt from the kept cells only, so a merge also clears the bits of
    // symbols that are gone.
    std::uint64_t signature = 0;
    auto a = cells_.begin();
    auto b = other.cells_.begin();
    auto keep = [&](Symbol s, double v) {
        if (nearZero(v)) return;
        merged.emplace_back(s, v);
        signature |= bit(s);
    };
    while (a != cells_.end() || b != other.cells_.end()) {
        if (b == other.cells_.end() || (a != cells_.end() && a->first < b->first)) {
            keep(a->first, a->second);
            ++a;
        } else if (a == cells_.end() || b->first < a->first) {
            keep(b->first, b->second * coefficient);
            ++b;
        } else {
            // When a symbol is on both sides the values are added. For example, 3 plus -1.5 times
            // 2 cancels to 0, and keep drops it.
            keep(a->first, a->second + b->second * coefficient);
            ++a;
            ++b;
        }
    }
    cells_.swap(merged);
    signature_ = signature;
}

void Row::remove(Symbol symbol) {
    auto it = find(symbol);
    if (it != cells_.end() && it->first == symbol) cells_.erase(it);
}

void Row::reverseSign() {
    constant_ = -constant_;
    for (Cell& c : cells_) c.second = -c.second;
}

void Row::solveFor(Symbol symbol) {
    auto it = find(symbol);
    // Dividing by -a moves the symbol to the left side. For example, 0 = 4 - 2s gives a factor of
    // 0.5 and s = 2.
    double factor = -1.0 / it->second;
    cells_.erase(it);
    constant_ *= factor;
    for (Cell& c : cells_) c.second *= factor;
}

void Row::solveFor(Symbol lhs, Symbol rhs) {
    // Subtracting lhs turns lhs = rest into 0 = rest - lhs, which solveFor(rhs) then rearranges
    // around rhs.
    insert(lhs, -1.0);
    solveFor(rhs);
}

double Row::lookup(Symbol symbol) const {
    auto it = find(symbol);
    return it != cells_.end() && it->first == symbol ? it->second : 0.0;
}

bool Row::substituteHeld(Symbol symbol, const Row& row) {
    auto it = find(symbol);
    if (it == cells_.end() || !(it->first == symbol)) return false;
    // The coefficient is read before the erase, and the other row, including its constant, is
    // added at that scale.
    double coefficient = it->second;
    cells_.erase(it);
    insert(row, coefficient);
    return true;
}

}  // namespace ui::layout
