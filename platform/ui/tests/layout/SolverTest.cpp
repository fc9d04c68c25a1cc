/*
 * Exercises the constraint solver through its public calls. Constraints are added and removed by
 * object, edit variables are added and then given suggested values, and updateVariables runs
 * before each read of a Variable's value. Small fixed cases check exact results for required
 * chains, strength ordering, rejected unsatisfiable constraints, misuse statuses and clearing. A
 * seeded random test then runs long mixes of additions, removals and suggestions and compares the
 * incremental optimum with one from a solver built from scratch. The fixture's helpers assert an
 * ok status and refresh values before each read.
 */
#include "layout/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace ui::layout {
namespace {

// Absolute slack for comparing solved values; the random test scales its own tolerance instead.
constexpr double kTolerance = 1e-6;

// Each builder makes a required constraint unless a strength is passed; the three differ only in
// the relation placed between the two expressions.
Constraint eq(const Expression& a, const Expression& b, double s = strength::required) {
    return {a, Relation::equal, b, s};
}
Constraint le(const Expression& a, const Expression& b, double s = strength::required) {
    return {a, Relation::lessThanOrEqual, b, s};
}
Constraint ge(const Expression& a, const Expression& b, double s = strength::required) {
    return {a, Relation::greaterThanOrEqual, b, s};
}

class SolverTest : public ::testing::Test {
protected:
    Solver solver;
    Variable x{"x"}, y{"y"}, z{"z"};

    // In gtest an ASSERT inside a void helper returns only from the helper on failure, so a failed
    // add is reported but the test body keeps running.
    void add(const Constraint& c) { ASSERT_EQ(solver.addConstraint(c), SolverStatus::ok); }
    void remove(const Constraint& c) { ASSERT_EQ(solver.removeConstraint(c), SolverStatus::ok); }
    // Refreshes the solution into the variables before reading, the same order every direct read
    // of value() in this file follows.
    double value(const Variable& v) {
        solver.updateVariables();
        return v.value();
    }
};

TEST_F(SolverTest, RequiredEqualitiesChainThroughVariables) {
    // Chain: x = 20, then x + 2 = y + 10 gives y = 12, and z = 2 * 12 - 20 / 4 = 19; the last
    // check shows valueOf agrees with the variable after an update.
    add(eq(x, 20));
    add(eq(x + 2, y + 10));
    add(eq(z, 2 * y - x / 4));
    EXPECT_NEAR(value(x), 20, kTolerance);
    EXPECT_NEAR(value(y), 12, kTolerance);
    EXPECT_NEAR(value(z), 19, kTolerance);
    EXPECT_DOUBLE_EQ(solver.valueOf(z), z.value());
}

TEST_F(SolverTest, ClassicMidpointStaysInsideItsBounds) {
    Variable left{"left"}, mid{"mid"}, right{"right"};
    add(eq(mid, (left + right) / 2));
    add(le(left + 10, right));
    add(le(right, 100));
    add(ge(left, 0));
    // The edit is strong, not required, so the required bounds win whenever a suggestion lies
    // outside them.
    ASSERT_EQ(solver.addEditVariable(mid, strength::strong), SolverStatus::ok);

    struct Case {
        double suggested, mid;
    };
    // The bounds fence mid in: left >= 0 and right >= left + 10 give mid >= 5, and right <= 100
    // with left <= 90 gives mid <= 95, so 2 and -40 land on 5, 98 lands on 95, and 50 and 30 are
    // reached exactly.
    for (Case c : {Case{2, 5}, Case{50, 50}, Case{98, 95}, Case{-40, 5}, Case{30, 30}}) {
        SCOPED_TRACE(c.suggested);
        ASSERT_EQ(solver.suggestValue(mid, c.suggested), SolverStatus::ok);
        solver.updateVariables();
        EXPECT_NEAR(mid.value(), c.mid, kTolerance);
        EXPECT_NEAR(mid.value(), (left.value() + right.value()) / 2, kTolerance);
        EXPECT_LE(left.value() + 10, right.value() + kTolerance);
        EXPECT_GE(left.value(), -kTolerance);
        EXPECT_LE(right.value(), 100 + kTolerance);
    }
}

TEST_F(SolverTest, StrongerPreferenceWinsAndRemovalHandsBackToTheWeaker) {
    // Kept as a named object because removal is by that same constraint; of weak 200, strong 100
    // and medium 150 the strong wins, and once it is removed medium's 150 beats weak's 200.
    Constraint strong = eq(x, 100, strength::strong);
    add(eq(x, 200, strength::weak));
    add(strong);
    add(eq(x, 150, strength::medium));
    EXPECT_NEAR(value(x), 100, kTolerance);
    remove(strong);
    EXPECT_NEAR(value(x), 150, kTolerance);
}

TEST(StrengthTest, PrioritiesMapMonotonicallyAndNamedLevelsDominate) {
    // Priorities of 1000 and above map to required; each step from 1 to 999 must give a strictly
    // larger strength still below required, the named levels sit more than a factor of 100 apart,
    // and clip bounds a strength to the range from 0 to required.
    EXPECT_EQ(strength::fromPriority(1000), strength::required);
    EXPECT_EQ(strength::fromPriority(5000), strength::required);
    double previous = 0;
    for (int p = 1; p < 1000; ++p) {
        double s = strength::fromPriority(p);
        ASSERT_GT(s, previous) << p;
        ASSERT_LT(s, strength::required) << p;
        previous = s;
    }
    EXPECT_GT(strength::strong, 100 * strength::medium);
    EXPECT_GT(strength::medium, 100 * strength::weak);
    EXPECT_EQ(strength::clip(-3), 0);
    EXPECT_EQ(strength::clip(2 * strength::required), strength::required);
}

TEST_F(SolverTest, NeighbouringPrioritiesStillOrder) {
    // Even one priority step apart, the stronger of two conflicting equalities decides the value.
    add(eq(x, 10, strength::fromPriority(250)));
    add(eq(x, 20, strength::fromPriority(251)));
    EXPECT_NEAR(value(x), 20, kTolerance);
}

TEST_F(SolverTest, ManyWeakPreferencesDoNotOutvoteOneStrong) {
    // One priority-750 lower bound of 100 against a hundred priority-250 upper bounds of 10: the
    // summed weaker errors must not outweigh the single stronger one.
    add(ge(x, 100, strength::fromPriority(750)));
    for (int i = 0; i < 100; ++i) add(le(x, 10, strength::fromPriority(250)));
    EXPECT_NEAR(value(x), 100, kTolerance);
}

TEST_F(SolverTest, SoftInequalityGivesWayOnlyToStronger) {
    // Strong x <= 10 beats weak x = 20, giving 10; a required x >= 15 then overrides the strong
    // bound, and x moves only as far as 15.
    add(le(x, 10, strength::strong));
    add(eq(x, 20, strength::weak));
    EXPECT_NEAR(value(x), 10, kTolerance);
    add(ge(x, 15));
    EXPECT_NEAR(value(x), 15, kTolerance);
}

TEST_F(SolverTest, UnsatisfiableRequiredConstraintIsRejectedAndChangesNothing) {
    // Baseline: x = 10, y = x + 5 = 15 and a weak z = 3; each case below conflicts with it, e.g. x
    // + y >= 40 against 10 + 15 = 25, and y = x against 15 = 10.
    Constraint first = eq(x, 10);
    add(first);
    add(eq(y, x + 5));
    add(eq(z, 3, strength::weak));

    struct Case {
        const char* name;
        Constraint constraint;
    };
    std::vector<Case> cases = {
        {"contradicting equality", eq(x, 20)},
        {"through another variable", eq(y, 3)},
        {"inequality", ge(x + y, 40)},
        {"cycle", eq(y, x)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After each rejection the constraint must be absent, the count must stay at 3 and every
        // value must be unchanged, so a failed add leaves nothing for the next case to trip over.
        EXPECT_EQ(solver.addConstraint(c.constraint), SolverStatus::unsatisfiableConstraint);
        EXPECT_FALSE(solver.hasConstraint(c.constraint));
        EXPECT_EQ(solver.constraintCount(), 3u);
        EXPECT_NEAR(value(x), 10, kTolerance);
        EXPECT_NEAR(value(y), 15, kTolerance);
        EXPECT_NEAR(value(z), 3, kTolerance);
    }

    // The tableau is still whole: the rejected rows left nothing behind.
    remove(first);
    // With the old x = 10 removed, x = 20 carries through y = x + 5 to give 25.
    add(eq(x, 20));
    EXPECT_NEAR(value(y), 25, kTolerance);
    // A newly built eq object is not the one already held, so adding it raises no duplicate
    // status.
    EXPECT_EQ(solver.addConstraint(eq(x, 20)), SolverStatus::ok);  // implied, and consistent
}

TEST_F(SolverTest, ContradictingRequiredInequalitiesAreReported) {
    // The rejected x <= 5 must leave the lower bound intact: a weak pull to 0 later stops at 10,
    // and x <= 12 is still admitted.
    add(ge(x, 10));
    EXPECT_EQ(solver.addConstraint(le(x, 5)), SolverStatus::unsatisfiableConstraint);
    add(le(x, 12));
    add(eq(x, 0, strength::weak));
    EXPECT_NEAR(value(x), 10, kTolerance);
}

TEST_F(SolverTest, ImpliedEqualityCanBeRemovedInEitherOrder) {
    // b is the same equality scaled by 2, so it is redundant with a; removing either leaves the
    // other holding x at 10, and only after both go does the weak 99 take over.
    Constraint a = eq(x, 10);
    Constraint b = eq(2 * x, 20);
    add(a);
    add(b);
    add(eq(x, 99, strength::weak));
    remove(a);
    EXPECT_NEAR(value(x), 10, kTolerance);
    remove(b);
    EXPECT_NEAR(value(x), 99, kTolerance);
}

TEST_F(SolverTest, MisuseIsReported) {
    Constraint c = eq(x, 1);
    add(c);
    // Constraints are matched by object: re-adding c is a duplicate, while a newly built eq(x, 1)
    // is unknown even though it reads the same.
    EXPECT_EQ(solver.addConstraint(c), SolverStatus::duplicateConstraint);
    EXPECT_EQ(solver.removeConstraint(eq(x, 1)), SolverStatus::unknownConstraint);
    // Edit variables must be soft; suggesting to, or removing, a variable never made an edit
    // variable reports unknownEditVariable.
    EXPECT_EQ(solver.addEditVariable(y, strength::required), SolverStatus::badRequiredStrength);
    EXPECT_EQ(solver.suggestValue(y, 3), SolverStatus::unknownEditVariable);
    EXPECT_EQ(solver.removeEditVariable(y), SolverStatus::unknownEditVariable);
    ASSERT_EQ(solver.addEditVariable(y, strength::strong), SolverStatus::ok);
    EXPECT_EQ(solver.addEditVariable(y, strength::weak), SolverStatus::duplicateEditVariable);
    EXPECT_TRUE(solver.hasEditVariable(y));
    EXPECT_EQ(solver.removeEditVariable(y), SolverStatus::ok);
    EXPECT_FALSE(solver.hasEditVariable(y));
    // After the edit variable is added and removed, the count still shows only the single
    // constraint added.
    EXPECT_EQ(solver.constraintCount(), 1u);
}

TEST_F(SolverTest, EditVariableFollowsSuggestionsWithinRequiredBounds) {
    // x is boxed to [0, 300] and y follows it as 2x + 1, so suggestions are clamped: 400 gives x =
    // 300 and y = 601, and -20 gives x = 0 and y = 1.
    add(ge(x, 0));
    add(le(x, 300));
    add(eq(y, x * 2 + 1));
    ASSERT_EQ(solver.addEditVariable(x, strength::strong), SolverStatus::ok);
    for (double v : {10.0, 250.0, 400.0, -20.0, 120.5}) {
        ASSERT_EQ(solver.suggestValue(x, v), SolverStatus::ok);
        double expected = std::clamp(v, 0.0, 300.0);
        EXPECT_NEAR(value(x), expected, kTolerance) << v;
        EXPECT_NEAR(value(y), 2 * expected + 1, kTolerance) << v;
    }
    ASSERT_EQ(solver.removeEditVariable(x), SolverStatus::ok);
    // Once the edit is removed it no longer pulls x, so a weak equality alone sets it.
    add(eq(x, 7, strength::weak));
    EXPECT_NEAR(value(x), 7, kTolerance);
}

TEST_F(SolverTest, EditAgainstSoftConstraintsWeighsStrengths) {
    // A weak edit loses to the medium x = 50; re-added as strong, the same suggestion of 80 wins.
    add(eq(x, 50, strength::medium));
    ASSERT_EQ(solver.addEditVariable(x, strength::weak), SolverStatus::ok);
    ASSERT_EQ(solver.suggestValue(x, 80), SolverStatus::ok);
    EXPECT_NEAR(value(x), 50, kTolerance);
    ASSERT_EQ(solver.removeEditVariable(x), SolverStatus::ok);
    ASSERT_EQ(solver.addEditVariable(x, strength::strong), SolverStatus::ok);
    ASSERT_EQ(solver.suggestValue(x, 80), SolverStatus::ok);
    EXPECT_NEAR(value(x), 80, kTolerance);
}

TEST_F(SolverTest, RemovingEverythingForgetsEveryVariable) {
    // The four constraints use three variables; removing them all must bring the variable count
    // back to 0, and the solver must still solve afterwards.
    std::vector<Constraint> all = {eq(x, 10), le(y, x, strength::weak), ge(z, y + 3),
                                   eq(z, 40, strength::medium)};
    for (const Constraint& c : all) add(c);
    EXPECT_EQ(solver.variableCount(), 3u);
    for (const Constraint& c : all) remove(c);
    EXPECT_EQ(solver.constraintCount(), 0u);
    EXPECT_EQ(solver.variableCount(), 0u);
    add(eq(x, 3));
    EXPECT_NEAR(value(x), 3, kTolerance);
}

TEST_F(SolverTest, ResetDropsEverything) {
    // reset clears both constraints and edit variables, and the same solver keeps working
    // afterwards.
    add(eq(x, 10));
    ASSERT_EQ(solver.addEditVariable(y, strength::strong), SolverStatus::ok);
    solver.reset();
    EXPECT_EQ(solver.constraintCount(), 0u);
    EXPECT_FALSE(solver.hasEditVariable(y));
    add(eq(x, 4));
    EXPECT_NEAR(value(x), 4, kTolerance);
}

// The weighted error the solver minimises, measured from the solution.
double objectiveOf(const std::vector<Constraint>& constraints) {
    // Required constraints are skipped. An equality errs by |v|, a <= constraint only when v > 0
    // and a >= constraint only when v < 0, each weighted by its strength; e.g. a <= with v = 3 and
    // strength s adds 3s. It reads the variables' current values, so they must be updated first.
    double sum = 0;
    for (const Constraint& c : constraints) {
        if (c.isRequired()) continue;
        double v = c.expression().value();
        double error = c.relation() == Relation::equal             ? std::abs(v)
                       : c.relation() == Relation::lessThanOrEqual ? std::max(0.0, v)
                                                                   : std::max(0.0, -v);
        sum += c.strength() * error;
    }
    return sum;
}

// Random sets of bounded variables under random hard and soft constraints and a dragged edit
// variable: after every incremental step every held required constraint holds, and the optimum
// equals the one found from scratch.
TEST(SolverRandomTest, IncrementalStepsMatchSolvingFromScratch) {
    // The fixed seed makes every round reproducible; number draws an integer in [lo, hi], both
    // ends included.
    std::mt19937 random(12345);
    auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Each round uses eight new variables, each held by required bounds [0, 1000] that stay in
        // the solver for the whole round and are checked after every step.
        std::vector<Variable> vars(8);
        auto pick = [&] { return vars[static_cast<std::size_t>(number(0, 7))]; };
        Solver solver;
        std::vector<Constraint> bounds, held;
        for (const Variable& v : vars) {
            for (const Constraint& c : {ge(v, 0), le(v, 1000)}) {
                ASSERT_EQ(solver.addConstraint(c), SolverStatus::ok);
                bounds.push_back(c);
            }
        }
        const Variable dragged = vars[0];
        // A random priority from 1 to 999, so the edit is always soft.
        const double dragStrength = strength::fromPriority(number(1, 999));
        double suggested = 0;
        ASSERT_EQ(solver.addEditVariable(dragged, dragStrength), SolverStatus::ok);

        for (int step = 0; step < 60; ++step) {
            // Six outcomes: 0 removes a random held constraint, or adds one when none is held; 1
            // suggests a value in [-100, 1100] that may lie outside the bounds; the rest add a
            // constraint.
            int action = number(0, 5);
            if (action == 0 && !held.empty()) {
                auto i = static_cast<std::ptrdiff_t>(number(0, static_cast<int>(held.size()) - 1));
                ASSERT_EQ(solver.removeConstraint(held[static_cast<std::size_t>(i)]), SolverStatus::ok);
                held.erase(held.begin() + i);
            } else if (action == 1) {
                suggested = number(-100, 1100);
                ASSERT_EQ(solver.suggestValue(dragged, suggested), SolverStatus::ok);
            } else {
                // A random linear left side such as 3a - 2b + 150, compared with one more
                // variable; one in five is required, and only those may be rejected.
                Expression lhs = pick() * number(1, 3) - pick() * number(0, 2) + number(-200, 200);
                auto relation = static_cast<Relation>(number(0, 2));
                double s = number(0, 4) == 0 ? strength::required : strength::fromPriority(number(1, 999));
                Constraint c(lhs, relation, pick(), s);
                SolverStatus status = solver.addConstraint(c);
                ASSERT_TRUE(status == SolverStatus::ok ||
                            (status == SolverStatus::unsatisfiableConstraint && c.isRequired()))
                    << toString(status);
                // Only accepted constraints are held, so rejected ones never reach removal or the
                // final comparison.
                if (status == SolverStatus::ok) held.push_back(c);
            }
            solver.updateVariables();
            // Bounds and held required constraints must hold after every step; soft ones may be
            // violated.
            for (const Constraint& c : bounds) ASSERT_TRUE(c.isSatisfied()) << "step " << step;
            for (const Constraint& c : held) {
                if (c.isRequired()) {
                    ASSERT_TRUE(c.isSatisfied()) << "step " << step;
                }
            }
        }

        // The edit counts in the objective as a soft equality to the last suggestion.
        std::vector<Constraint> all = held;
        all.push_back(eq(dragged, suggested, dragStrength));
        solver.updateVariables();
        // objectiveOf reads the variables' current values, so the incremental objective must be
        // taken before fresh.updateVariables runs.
        double incremental = objectiveOf(all);
        Solver fresh;
        // The from-scratch solver gets the same bounds, held constraints, edit strength and last
        // suggestion; the objectives are compared rather than the values, since several solutions
        // can share one optimum.
        for (const Constraint& c : bounds) ASSERT_EQ(fresh.addConstraint(c), SolverStatus::ok);
        for (const Constraint& c : held) ASSERT_EQ(fresh.addConstraint(c), SolverStatus::ok);
        ASSERT_EQ(fresh.addEditVariable(dragged, dragStrength), SolverStatus::ok);
        ASSERT_EQ(fresh.suggestValue(dragged, suggested), SolverStatus::ok);
        fresh.updateVariables();
        double scratch = objectiveOf(all);
        // Relative tolerance: 1e-6 of the optimum once it is larger than 1.
        EXPECT_NEAR(incremental, scratch, 1e-6 * std::max(1.0, scratch));
    }
}

}  // namespace
}  // namespace ui::layout
