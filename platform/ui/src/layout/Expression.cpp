/*
 * Implements linear-expression arithmetic. The operators only append, negate or scale terms and
 * never merge them, so one variable can appear in several terms until reduced() folds them
 * together. value() sums each term's value and the constant.
 */
#include "layout/Expression.h"

#include <unordered_map>

namespace ui::layout {

double Expression::value() const {
    double sum = constant_;
    for (const Term& t : terms_) sum += t.value();
    return sum;
}

// An index from each variable to its slot in merged folds repeated variables together. For
// example, 2x + y - 2x gives x a coefficient of 2, then 0, and the erase below leaves only y.
Expression Expression::reduced() const {
    std::vector<Term> merged;
    merged.reserve(terms_.size());
    std::unordered_map<Variable, std::size_t> index;
    for (const Term& t : terms_) {
        auto [it, fresh] = index.try_emplace(t.variable, merged.size());
        if (fresh) {
            merged.push_back(t);
        } else {
            merged[it->second].coefficient += t.coefficient;
        }
    }
    // Only an exact zero is dropped; a coefficient left tiny by rounding stays in the result.
    std::erase_if(merged, [](const Term& t) { return t.coefficient == 0; });
    return Expression(std::move(merged), constant_);
}

Expression& Expression::operator+=(const Expression& other) {
    terms_.insert(terms_.end(), other.terms_.begin(), other.terms_.end());
    constant_ += other.constant_;
    return *this;
}

Expression& Expression::operator-=(const Expression& other) {
    terms_.reserve(terms_.size() + other.terms_.size());
    // Each term is copied with its coefficient negated, so a - b keeps b's terms separate from a's
    // terms of the same variable.
    for (const Term& t : other.terms_) terms_.push_back(Term{t.variable, -t.coefficient});
    constant_ -= other.constant_;
    return *this;
}

Expression& Expression::operator*=(double factor) {
    for (Term& t : terms_) t.coefficient *= factor;
    constant_ *= factor;
    return *this;
}

Expression operator+(Expression a, const Expression& b) {
    return a += b;
}
Expression operator-(Expression a, const Expression& b) {
    return a -= b;
}
Expression operator-(Expression a) {
    return a *= -1;
}
Expression operator*(Expression a, double factor) {
    return a *= factor;
}
Expression operator*(double factor, Expression a) {
    return a *= factor;
}
// The divisor is turned into a reciprocal and multiplied; there is no check for 0.
Expression operator/(Expression a, double divisor) {
    return a *= 1 / divisor;
}

}  // namespace ui::layout
