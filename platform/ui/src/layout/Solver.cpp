/*
 * Forwards every call to a SolverTableau held through a unique_ptr, which keeps the tableau's type
 * out of the header. The special members are defaulted here, where that type is complete.
 */
#include "layout/Solver.h"

#include "SolverTableau.h"

namespace ui::layout {

Solver::Solver() : tableau_(std::make_unique<SolverTableau>()) {}
Solver::~Solver() = default;
// After a move, the source holds no tableau until an assignment gives it one.
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

SolverStatus Solver::addConstraint(const Constraint& constraint) {
    return tableau_->addConstraint(constraint);
}
SolverStatus Solver::removeConstraint(const Constraint& constraint) {
    return tableau_->removeConstraint(constraint);
}
bool Solver::hasConstraint(const Constraint& constraint) const {
    return tableau_->hasConstraint(constraint);
}

SolverStatus Solver::addEditVariable(const Variable& variable, double strength) {
    return tableau_->addEditVariable(variable, strength);
}
SolverStatus Solver::removeEditVariable(const Variable& variable) {
    return tableau_->removeEditVariable(variable);
}
bool Solver::hasEditVariable(const Variable& variable) const {
    return tableau_->hasEditVariable(variable);
}
SolverStatus Solver::suggestValue(const Variable& variable, double value) {
    return tableau_->suggestValue(variable, value);
}

void Solver::updateVariables() {
    tableau_->updateVariables();
}
double Solver::valueOf(const Variable& variable) const {
    return tableau_->valueOf(variable);
}

std::size_t Solver::constraintCount() const {
    return tableau_->constraintCount();
}
std::size_t Solver::variableCount() const {
    return tableau_->variableCount();
}
void Solver::reset() {
    // The tableau is replaced rather than cleared, so no row, symbol or count from before
    // survives.
    tableau_ = std::make_unique<SolverTableau>();
}

}  // namespace ui::layout
