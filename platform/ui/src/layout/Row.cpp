#include "Row.h"

#include <algorithm>

namespace ui::layout {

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
        if (nearZero(it->second)) cells_.erase(it);
    } else if (!nearZero(coefficient)) {
        cells_.insert(it, Cell{symbol, coefficient});
    }
}

void Row::insert(const Row& other, double coefficient) {
    constant_ += other.constant_ * coefficient;
    if (other.cells_.size() <= 4) {
        for (const Cell& c : other.cells_) insert(c.first, c.second * coefficient);
        return;
    }
    // Both sides sorted: one merge instead of a search per cell.
    std::vector<Cell> merged;
    merged.reserve(cells_.size() + other.cells_.size());
    auto a = cells_.begin();
    auto b = other.cells_.begin();
    while (a != cells_.end() || b != other.cells_.end()) {
        if (b == other.cells_.end() || (a != cells_.end() && a->first < b->first)) {
            merged.push_back(*a++);
        } else if (a == cells_.end() || b->first < a->first) {
            double v = b->second * coefficient;
            if (!nearZero(v)) merged.emplace_back(b->first, v);
            ++b;
        } else {
            double v = a->second + b->second * coefficient;
            if (!nearZero(v)) merged.emplace_back(a->first, v);
            ++a;
            ++b;
        }
    }
    cells_.swap(merged);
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
    double factor = -1.0 / it->second;
    cells_.erase(it);
    constant_ *= factor;
    for (Cell& c : cells_) c.second *= factor;
}

void Row::solveFor(Symbol lhs, Symbol rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
}

double Row::coefficientFor(Symbol symbol) const {
    auto it = find(symbol);
    return it != cells_.end() && it->first == symbol ? it->second : 0.0;
}

bool Row::substitute(Symbol symbol, const Row& row) {
    auto it = find(symbol);
    if (it == cells_.end() || !(it->first == symbol)) return false;
    double coefficient = it->second;
    cells_.erase(it);
    insert(row, coefficient);
    return true;
}

}  // namespace ui::layout
