#include "SolverTableau.h"

#include <algorithm>
#include <limits>

namespace ui::layout {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Objective coefficients are strengths (up to 1e9) times row coefficients; sums that should cancel
// leave residues far above the rows' own tolerance, yet far below any real weight (1 at priority 1).
constexpr double kObjectiveResidue = 1e-4;

}  // namespace

SolverStatus SolverTableau::addConstraint(const Constraint& constraint) {
    if (constraints_.contains(constraint)) return SolverStatus::duplicateConstraint;

    Tag tag;
    Row row = createRow(constraint, tag);
    Symbol subject = chooseSubject(row, tag);

    // Only dummies left: the equality is implied by (or contradicts) required equalities already held.
    if (!subject.isValid() && allDummies(row)) {
        if (!Row::nearZero(row.constant())) {
            dropUnusedVariables(constraint);
            return SolverStatus::unsatisfiableConstraint;
        }
        subject = tag.marker;
    }

    if (subject.isValid()) {
        row.solveFor(subject);
        substitute(subject, row);
        insertRow(subject, std::move(row));
    } else {
        bool failed = false;
        bool satisfied = addWithArtificialVariable(row, tag, failed);
        if (failed) return SolverStatus::internalError;
        if (!satisfied) {
            dropUnusedVariables(constraint);
            // The tableau may have pivoted on the way; put it back at its optimum.
            optimize(objective_);
            return SolverStatus::unsatisfiableConstraint;
        }
    }

    constraints_.emplace(constraint, tag);
    retainVariables(constraint);
    return optimize(objective_) ? SolverStatus::ok : SolverStatus::internalError;
}

SolverStatus SolverTableau::removeConstraint(const Constraint& constraint) {
    auto it = constraints_.find(constraint);
    if (it == constraints_.end()) return SolverStatus::unknownConstraint;
    Tag tag = it->second;
    constraints_.erase(it);

    removeErrorCosts(tag, constraint.strength());
    removeMarker(tag.marker);
    bool optimal = optimize(objective_);
    releaseVariables(constraint);
    return optimal ? SolverStatus::ok : SolverStatus::internalError;
}

SolverStatus SolverTableau::addEditVariable(const Variable& variable, double strength) {
    if (edits_.contains(variable)) return SolverStatus::duplicateEditVariable;
    strength = strength::clip(strength);
    if (strength >= strength::required) return SolverStatus::badRequiredStrength;
    Constraint constraint(variable, Relation::equal, 0.0, strength);
    SolverStatus status = addConstraint(constraint);
    if (status != SolverStatus::ok) return status;
    edits_.emplace(variable, EditInfo{constraint, constraints_.at(constraint), 0});
    return SolverStatus::ok;
}

SolverStatus SolverTableau::removeEditVariable(const Variable& variable) {
    auto it = edits_.find(variable);
    if (it == edits_.end()) return SolverStatus::unknownEditVariable;
    Constraint constraint = it->second.constraint;
    edits_.erase(it);
    return removeConstraint(constraint);
}

SolverStatus SolverTableau::suggestValue(const Variable& variable, double value) {
    auto it = edits_.find(variable);
    if (it == edits_.end()) return SolverStatus::unknownEditVariable;
    EditInfo& info = it->second;
    double delta = value - info.constant;
    info.constant = value;

    // The edit reads `variable - value = plus - minus`. Moving the value by delta shifts whichever
    // error symbol is basic, or else every row through the column of the positive error.
    if (Row* row = rowOf(info.tag.marker)) {
        if (row->add(-delta) < 0) infeasibleRows_.push_back(info.tag.marker);
    } else if (Row* other = rowOf(info.tag.other)) {
        if (other->add(delta) < 0) infeasibleRows_.push_back(info.tag.other);
    } else {
        for (auto& [key, row] : basics_) {
            double coefficient = row.coefficientFor(info.tag.marker);
            if (coefficient != 0 && row.add(delta * coefficient) < 0 && !key.isExternal()) {
                infeasibleRows_.push_back(key);
            }
        }
    }
    return dualOptimize() ? SolverStatus::ok : SolverStatus::internalError;
}

void SolverTableau::updateVariables() {
    for (auto& [variable, info] : variables_) {
        const Row* row = rowOf(info.symbol);
        info.variable.setValue(row ? row->constant() : 0.0);
    }
}

double SolverTableau::valueOf(const Variable& variable) const {
    auto it = variables_.find(variable);
    if (it == variables_.end()) return 0;
    const Row* row = rowOf(it->second.symbol);
    return row ? row->constant() : 0.0;
}

Symbol SolverTableau::symbolFor(const Variable& variable) {
    auto [it, fresh] = variables_.try_emplace(variable);
    if (fresh) {
        it->second.symbol = newSymbol(Symbol::Type::external);
        it->second.variable = variable;
    }
    return it->second.symbol;
}

void SolverTableau::retainVariables(const Constraint& constraint) {
    for (const Term& term : constraint.expression().terms()) ++variables_.at(term.variable).uses;
}

void SolverTableau::releaseVariables(const Constraint& constraint) {
    for (const Term& term : constraint.expression().terms()) {
        auto it = variables_.find(term.variable);
        if (it != variables_.end() && it->second.uses > 0) --it->second.uses;
    }
    dropUnusedVariables(constraint);
}

// Forgets the constraint's variables that no held constraint mentions. Their columns are empty by then
// (the equations that held them are gone), so only the map entry and a basic row, if any, remain.
void SolverTableau::dropUnusedVariables(const Constraint& constraint) {
    for (const Term& term : constraint.expression().terms()) {
        auto it = variables_.find(term.variable);
        if (it == variables_.end() || it->second.uses > 0) continue;
        Symbol symbol = it->second.symbol;
        variables_.erase(it);
        eraseRow(symbol);
    }
}

Row SolverTableau::createRow(const Constraint& constraint, Tag& tag) {
    const Expression& expression = constraint.expression();
    Row row(expression.constant());
    for (const Term& term : expression.terms()) {
        if (Row::nearZero(term.coefficient)) continue;
        Symbol symbol = symbolFor(term.variable);
        if (const Row* basic = rowOf(symbol)) {
            row.insert(*basic, term.coefficient);
        } else {
            row.insert(symbol, term.coefficient);
        }
    }

    const double strength = constraint.strength();
    const bool required = constraint.isRequired();
    switch (constraint.relation()) {
        case Relation::lessThanOrEqual:
        case Relation::greaterThanOrEqual: {
            // expression + slack = 0 with slack >= 0 (or - slack for >=); a soft one may overshoot by
            // a costed error.
            double sign = constraint.relation() == Relation::lessThanOrEqual ? 1.0 : -1.0;
            tag.marker = newSymbol(Symbol::Type::slack);
            row.insert(tag.marker, sign);
            if (!required) {
                tag.other = newSymbol(Symbol::Type::error);
                row.insert(tag.other, -sign);
                objective_.insert(tag.other, strength);
            }
            break;
        }
        case Relation::equal:
            if (!required) {
                tag.marker = newSymbol(Symbol::Type::error);
                tag.other = newSymbol(Symbol::Type::error);
                row.insert(tag.marker, -1.0);
                row.insert(tag.other, 1.0);
                objective_.insert(tag.marker, strength);
                objective_.insert(tag.other, strength);
            } else {
                tag.marker = newSymbol(Symbol::Type::dummy);
                row.insert(tag.marker);
            }
            break;
    }
    if (row.constant() < 0) row.reverseSign();
    return row;
}

// An external symbol first (unrestricted, it may take any value), else a restricted marker whose
// coefficient lets it enter at a non-negative value.
Symbol SolverTableau::chooseSubject(const Row& row, const Tag& tag) {
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isExternal()) return symbol;
    }
    if (tag.marker.isPivotable() && row.coefficientFor(tag.marker) < 0) return tag.marker;
    if (tag.other.isPivotable() && row.coefficientFor(tag.other) < 0) return tag.other;
    return {};
}

bool SolverTableau::allDummies(const Row& row) {
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (!symbol.isDummy()) return false;
    }
    return true;
}

Symbol SolverTableau::anyPivotableSymbol(const Row& row) {
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isPivotable()) return symbol;
    }
    return {};
}

// Phase one for a row with no usable subject: an artificial slack takes the row, and the simplex
// drives it to zero if the required constraints allow. Returns whether they do; on false the tableau
// is left without the new row.
bool SolverTableau::addWithArtificialVariable(const Row& row, const Tag& tag, bool& failed) {
    Symbol art = newSymbol(Symbol::Type::slack);
    insertRow(art, row);
    artificial_ = row;
    if (!optimize(*artificial_)) failed = true;
    bool satisfied = Row::nearZero(artificial_->constant());
    artificial_.reset();
    if (failed) return false;

    if (!satisfied) {
        removeMarker(art);
        return false;
    }

    if (rowOf(art)) {
        Row basic = takeRow(art);
        if (!basic.isConstant()) {
            Symbol entering = anyPivotableSymbol(basic);
            // Only dummies: the row is implied by required equalities; keep it on its own marker.
            if (!entering.isValid() && basic.coefficientFor(tag.marker) != 0) entering = tag.marker;
            if (entering.isValid()) {
                basic.solveFor(art, entering);
                substitute(entering, basic);
                insertRow(entering, std::move(basic));
            }
        }
    }
    for (auto& [key, r] : basics_) r.remove(art);
    objective_.remove(art);
    return true;
}

void SolverTableau::substitute(Symbol symbol, const Row& row) {
    for (auto& [key, r] : basics_) {
        if (r.substitute(symbol, row) && !key.isExternal() && r.constant() < 0)
            infeasibleRows_.push_back(key);
    }
    objective_.substitute(symbol, row);
    if (artificial_) artificial_->substitute(symbol, row);
}

void SolverTableau::pivot(Symbol leaving, Symbol entering) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    insertRow(entering, std::move(row));
}

// Primal simplex with Bland's rule (lowest entering id, ties of the ratio test to the lowest id), so
// it cannot cycle. The objective is a weighted sum of non-negative errors and so bounded below: an
// entering symbol that no row limits only has a rounding residue for a coefficient, which is dropped.
bool SolverTableau::optimize(Row& objective) {
    for (;;) {
        Symbol entering = enteringSymbol(objective);
        if (!entering.isValid()) return true;
        std::optional<Symbol> leaving = leavingSymbol(entering);
        if (!leaving) {
            if (objective.coefficientFor(entering) < -kObjectiveResidue) return false;
            objective.remove(entering);
            continue;
        }
        pivot(*leaving, entering);
    }
}

// Dual simplex: the rows made negative by a suggested value are brought back to feasibility while
// the objective stays optimal.
bool SolverTableau::dualOptimize() {
    bool ok = true;
    while (!infeasibleRows_.empty()) {
        Symbol leaving = infeasibleRows_.back();
        infeasibleRows_.pop_back();
        const Row* row = rowOf(leaving);
        if (!row || Row::nearZero(row->constant()) || row->constant() >= 0) continue;
        Symbol entering = dualEnteringSymbol(*row);
        if (!entering.isValid()) {
            ok = false;
            continue;
        }
        pivot(leaving, entering);
    }
    return ok;
}

Symbol SolverTableau::enteringSymbol(const Row& objective) {
    for (const auto& [symbol, coefficient] : objective.cells()) {
        if (!symbol.isDummy() && coefficient < 0) return symbol;
    }
    return {};
}

Symbol SolverTableau::dualEnteringSymbol(const Row& row) const {
    Symbol entering;
    double best = kInfinity;
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isDummy() || coefficient <= 0) continue;
        double ratio = objective_.coefficientFor(symbol) / coefficient;
        if (ratio < best) {
            best = ratio;
            entering = symbol;
        }
    }
    return entering;
}

std::optional<Symbol> SolverTableau::leavingSymbol(Symbol entering) const {
    std::optional<Symbol> leaving;
    double best = kInfinity;
    for (const auto& [symbol, row] : basics_) {
        if (symbol.isExternal()) continue;
        double coefficient = row.coefficientFor(entering);
        if (coefficient >= 0) continue;
        double ratio = -row.constant() / coefficient;
        if (ratio < best || (ratio == best && symbol < *leaving)) {
            best = ratio;
            leaving = symbol;
        }
    }
    return leaving;
}

// The row to pivot a marker into when it is not basic: the tightest restricted row where the marker
// has a negative coefficient, else the tightest with a positive one, else any external row.
std::optional<Symbol> SolverTableau::markerLeavingSymbol(Symbol marker) const {
    double bestNegative = kInfinity;
    double bestPositive = kInfinity;
    std::optional<Symbol> negative, positive, external;
    for (const auto& [symbol, row] : basics_) {
        double coefficient = row.coefficientFor(marker);
        if (coefficient == 0) continue;
        if (symbol.isExternal()) {
            if (!external || symbol < *external) external = symbol;
        } else if (coefficient < 0) {
            double ratio = -row.constant() / coefficient;
            if (ratio < bestNegative || (ratio == bestNegative && symbol < *negative)) {
                bestNegative = ratio;
                negative = symbol;
            }
        } else {
            double ratio = row.constant() / coefficient;
            if (ratio < bestPositive || (ratio == bestPositive && symbol < *positive)) {
                bestPositive = ratio;
                positive = symbol;
            }
        }
    }
    if (negative) return negative;
    if (positive) return positive;
    return external;
}

void SolverTableau::removeMarker(Symbol marker) {
    if (eraseRow(marker)) return;
    // A marker in no row at all belonged to an implied equation that added nothing.
    std::optional<Symbol> leaving = markerLeavingSymbol(marker);
    if (!leaving) return;
    Row row = takeRow(*leaving);
    row.solveFor(*leaving, marker);
    substitute(marker, row);
}

void SolverTableau::removeErrorCosts(const Tag& tag, double strength) {
    for (Symbol error : {tag.marker, tag.other}) {
        if (error.type != Symbol::Type::error) continue;
        if (const Row* row = rowOf(error)) {
            objective_.insert(*row, -strength);
        } else {
            objective_.insert(error, -strength);
        }
    }
}

Row* SolverTableau::rowOf(Symbol symbol) {
    if (symbol.id >= slots_.size() || slots_[symbol.id] == 0) return nullptr;
    return &basics_[slots_[symbol.id] - 1].row;
}

const Row* SolverTableau::rowOf(Symbol symbol) const {
    if (symbol.id >= slots_.size() || slots_[symbol.id] == 0) return nullptr;
    return &basics_[slots_[symbol.id] - 1].row;
}

void SolverTableau::insertRow(Symbol key, Row row) {
    if (key.id >= slots_.size()) slots_.resize(std::max<std::size_t>(key.id + 1, 2 * slots_.size()), 0);
    if (Row* existing = rowOf(key)) {
        *existing = std::move(row);
        return;
    }
    basics_.push_back({key, std::move(row)});
    slots_[key.id] = static_cast<std::uint32_t>(basics_.size());
}

Row SolverTableau::takeRow(Symbol key) {
    std::size_t index = slots_[key.id] - 1;
    Row row = std::move(basics_[index].row);
    slots_[key.id] = 0;
    if (index + 1 != basics_.size()) {
        basics_[index] = std::move(basics_.back());
        slots_[basics_[index].key.id] = static_cast<std::uint32_t>(index + 1);
    }
    basics_.pop_back();
    return row;
}

bool SolverTableau::eraseRow(Symbol key) {
    if (!rowOf(key)) return false;
    takeRow(key);
    return true;
}

}  // namespace ui::layout
