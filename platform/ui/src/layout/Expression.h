#pragma once

#include <vector>

#include "layout/Term.h"
#include "layout/Variable.h"

namespace ui::layout {

// A linear expression: a sum of terms plus a constant. Converts implicitly from a variable, a term or a
// number, so `2 * x + y - 10` reads as written.
class Expression {
public:
    Expression() = default;
    Expression(double constant) : constant_(constant) {}   // NOLINT(google-explicit-constructor)
    Expression(const Variable& v) : terms_{Term{v, 1}} {}  // NOLINT(google-explicit-constructor)
    Expression(const Term& t) : terms_{t} {}               // NOLINT(google-explicit-constructor)
    Expression(std::vector<Term> terms, double constant) : terms_(std::move(terms)), constant_(constant) {}

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }

    // The value with every variable at its last solved value.
    double value() const;

    // Terms of one variable merged, zero coefficients dropped, in first-appearance order.
    Expression reduced() const;

    Expression& operator+=(const Expression& other);
    Expression& operator-=(const Expression& other);
    Expression& operator*=(double factor);

private:
    std::vector<Term> terms_;
    double constant_ = 0;
};

Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);
Expression operator-(Expression a);
Expression operator*(Expression a, double factor);
Expression operator*(double factor, Expression a);
Expression operator/(Expression a, double divisor);

}  // namespace ui::layout
