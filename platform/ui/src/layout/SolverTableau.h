#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Row.h"
#include "Symbol.h"
#include "layout/Constraint.h"
#include "layout/SolverStatus.h"
#include "layout/Variable.h"

namespace ui::layout {

// The state behind `Solver`: the rows of the basic symbols, the objective, and the bookkeeping that
// maps constraints and variables to their symbols.
class SolverTableau {
public:
    SolverStatus addConstraint(const Constraint& constraint);
    SolverStatus removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const { return constraints_.contains(constraint); }

    SolverStatus addEditVariable(const Variable& variable, double strength);
    SolverStatus removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const { return edits_.contains(variable); }
    SolverStatus suggestValue(const Variable& variable, double value);

    void updateVariables();
    double valueOf(const Variable& variable) const;

    std::size_t constraintCount() const { return constraints_.size() - edits_.size(); }
    std::size_t variableCount() const { return variables_.size(); }

private:
    // The symbols a constraint brought into the tableau: `marker` always, `other` for the second error
    // of a non-required equality or the error of a non-required inequality.
    struct Tag {
        Symbol marker;
        Symbol other;
    };
    struct EditInfo {
        Constraint constraint;
        Tag tag;
        double constant = 0;
    };
    struct VariableInfo {
        Symbol symbol;
        Variable variable;
        int uses = 0;
    };
    // A basic symbol and its row. Rows sit side by side so that the walks over all of them (each
    // substitution, each ratio test) stay cheap.
    struct Basic {
        Symbol key;
        Row row;
    };

    Symbol newSymbol(Symbol::Type type) { return Symbol{nextId_++, type}; }
    Symbol symbolFor(const Variable& variable);
    void retainVariables(const Constraint& constraint);
    void releaseVariables(const Constraint& constraint);
    void dropUnusedVariables(const Constraint& constraint);

    Row* rowOf(Symbol symbol);
    const Row* rowOf(Symbol symbol) const;
    void insertRow(Symbol key, Row row);
    Row takeRow(Symbol key);
    bool eraseRow(Symbol key);

    Row createRow(const Constraint& constraint, Tag& tag);
    static Symbol chooseSubject(const Row& row, const Tag& tag);
    static bool allDummies(const Row& row);
    static Symbol anyPivotableSymbol(const Row& row);
    bool addWithArtificialVariable(const Row& row, const Tag& tag, bool& failed);

    void substitute(Symbol symbol, const Row& row);
    void pivot(Symbol leaving, Symbol entering);
    bool optimize(Row& objective);
    bool dualOptimize();
    static Symbol enteringSymbol(const Row& objective);
    Symbol dualEnteringSymbol(const Row& row) const;
    std::optional<Symbol> leavingSymbol(Symbol entering) const;
    std::optional<Symbol> markerLeavingSymbol(Symbol marker) const;
    // Takes a constraint's marker out of the tableau, dropping the equation it stands for.
    void removeMarker(Symbol marker);
    void removeErrorCosts(const Tag& tag, double strength);

    std::unordered_map<Constraint, Tag> constraints_;
    std::vector<Basic> basics_;
    std::vector<std::uint32_t> slots_;  // by symbol id: 1 + index in basics_, 0 when not basic
    std::unordered_map<Variable, VariableInfo> variables_;
    std::unordered_map<Variable, EditInfo> edits_;
    std::vector<Symbol> infeasibleRows_;
    Row objective_;
    std::optional<Row> artificial_;
    std::uint32_t nextId_ = 1;
};

}  // namespace ui::layout
