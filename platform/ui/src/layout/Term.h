#pragma once

#include "layout/Variable.h"

namespace ui::layout {

// One variable times a coefficient, a summand of an `Expression`.
struct Term {
    Variable variable;
    double coefficient = 1;

    double value() const { return coefficient * variable.value(); }
};

}  // namespace ui::layout
