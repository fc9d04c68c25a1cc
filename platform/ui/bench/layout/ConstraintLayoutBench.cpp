// Solving a screen-sized constraint set: a title and twelve cards in two columns, each card with an
// icon and two lines of text (49 views, about 230 solver constraints with the intrinsic sizes).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "layout/Constraint.h"
#include "layout/Solver.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/View.h"

namespace {

using namespace ui;

// Reports a fixed intrinsic content size; that is the only View behaviour it changes.
class TextLike : public View {
public:
    explicit TextLike(Size size) : size_(size) {}
    Size intrinsicContentSize() const override { return size_; }

private:
    Size size_;
};

struct Screen {
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 390, 844});
    // Each card's top constraint in creation order; front() is the first card of the left column.
    std::vector<std::shared_ptr<LayoutConstraint>> cardTops;
};

std::shared_ptr<View> add(View& parent, std::shared_ptr<View> view) {
    parent.addSubview(view);
    return view;
}

Screen buildScreen() {
    Screen screen;
    View& root = *screen.root;
    auto r = anchors(root);
    auto title = add(root, std::make_shared<TextLike>(Size{120, 30}));
    auto t = anchors(*title);
    // The title's bottom is 47 + 60 = 107, so each column's first card starts at 122.
    std::vector<std::shared_ptr<LayoutConstraint>> all = {t.top().constraintEqualTo(r.top(), 47),
                                                          t.centerX().constraintEqualTo(r.centerX()),
                                                          t.height().constraintEqualToConstant(60)};
    // The view that each column's next card hangs below; both columns start under the title.
    std::shared_ptr<View> above[2] = {title, title};
    for (int i = 0; i < 12; ++i) {
        int column = i % 2;
        auto card = add(root, std::make_shared<View>());
        auto icon = add(*card, std::make_shared<View>());
        auto name = add(*card, std::make_shared<TextLike>(Size{90, 20}));
        auto detail = add(*card, std::make_shared<TextLike>(Size{110, 16}));
        auto c = anchors(*card);
        auto ic = anchors(*icon);
        auto n = anchors(*name);
        auto d = anchors(*detail);
        auto top = c.top().constraintEqualTo(anchors(*above[column]).bottom(), 15);
        screen.cardTops.push_back(top);
        // Fourteen constraints per card, which with the title's three gives 3 + 12 × 14 = 171
        // activated. On a 390-wide root a card is 0.5 × 390 − 27.5 = 167.5 wide and 209.375 tall.
        // A left card spans 20 to 187.5 and a right one 202.5 to 370, which leaves a gap of 15.
        // Nothing ties the cards to the root's bottom, so each six-card column ends at 1453.25,
        // below 844.
        std::vector<std::shared_ptr<LayoutConstraint>> set = {
            top,
            column == 0 ? c.left().constraintEqualTo(r.left(), 20)
                        : c.right().constraintEqualTo(r.right(), -20),
            c.width().constraintEqualTo(r.width(), Multiplier{0.5}, -27.5),
            c.height().constraintEqualTo(c.width(), Multiplier{1.25}),
            ic.top().constraintEqualTo(c.top(), 12),
            ic.centerX().constraintEqualTo(c.centerX()),
            ic.width().constraintEqualTo(c.width(), Multiplier{0.6}),
            ic.height().constraintEqualTo(ic.width()),
            n.top().constraintEqualTo(ic.bottom(), 8),
            n.left().constraintEqualTo(c.left(), 10),
            n.right().constraintLessThanOrEqualTo(c.right(), -10),
            d.top().constraintEqualTo(n.bottom(), 4),
            d.left().constraintEqualTo(n.left()),
            d.right().constraintLessThanOrEqualTo(c.right(), -10),
        };
        all.insert(all.end(), set.begin(), set.end());
        above[column] = card;
    }
    // Activated in one batch after every view is in the tree.
    LayoutConstraint::activate(all);
    return screen;
}

void BM_LayoutScreenFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen = buildScreen();
        screen.root->layoutIfNeeded();
        // The root's last subview is the last card, whose frame depends on the whole right column.
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
}
BENCHMARK(BM_LayoutScreenFromScratch)->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterOneConstantChange(benchmark::State& state) {
    Screen screen = buildScreen();
    screen.root->layoutIfNeeded();
    double constant = 15;
    for (auto _ : state) {
        // Moves the first left card by 10, which shifts all six cards of that column.
        constant = constant == 15 ? 25 : 15;
        screen.cardTops.front()->setConstant(constant);
        screen.root->layoutIfNeeded();
    }
}
BENCHMARK(BM_RelayoutAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterRootResize(benchmark::State& state) {
    Screen screen = buildScreen();
    screen.root->layoutIfNeeded();
    double width = 390;
    for (auto _ : state) {
        // At 430 each card becomes 0.5 × 430 − 27.5 = 187.5 wide and 234.375 tall.
        width = width == 390 ? 430 : 390;
        screen.root->setFrame({0, 0, width, 844});
        screen.root->layoutIfNeeded();
    }
}
BENCHMARK(BM_RelayoutAfterRootResize)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassWithNothingChanged(benchmark::State& state) {
    Screen screen = buildScreen();
    screen.root->layoutIfNeeded();
    for (auto _ : state) {
        // Forces a layout pass over constraints that have not changed.
        screen.root->setNeedsLayout();
        screen.root->layoutIfNeeded();
    }
}
BENCHMARK(BM_LayoutPassWithNothingChanged)->Unit(benchmark::kMicrosecond);

// The solver alone: a chain of 40 boxes in a 390-point row, then dragging one edge.
void BM_SolverDragAcrossChain(benchmark::State& state) {
    using namespace ui::layout;
    // The box widths prefer 10 only weakly: with all of them at 10 the last box's left edge is 39
    // × 11 = 429 and its right 439, past 390, so the solver must shrink some. With every width at
    // 2, that left edge is 39 × 3 = 117.
    Solver solver;
    std::vector<Variable> left(40), width(40);
    for (std::size_t i = 0; i < left.size(); ++i) {
        (void)solver.addConstraint({width[i], Relation::greaterThanOrEqual, 2.0});
        (void)solver.addConstraint({width[i], Relation::equal, 10.0, strength::weak});
        if (i == 0) {
            (void)solver.addConstraint({left[i], Relation::equal, 0.0});
        } else {
            (void)solver.addConstraint({left[i], Relation::equal, left[i - 1] + width[i - 1] + 1.0});
        }
    }
    Variable end = left.back();
    (void)solver.addConstraint({end + width.back(), Relation::lessThanOrEqual, 390.0});
    (void)solver.addEditVariable(end, strength::strong);
    double x = 100;
    for (auto _ : state) {
        // Sweeps 100, 107, …, 380, then back to 100; suggestions from 100 to 114 lie below the 117
        // that the minimum widths allow.
        x = x >= 380 ? 100 : x + 7;
        (void)solver.suggestValue(end, x);
        solver.updateVariables();
        benchmark::DoNotOptimize(left[20].value());
    }
}
BENCHMARK(BM_SolverDragAcrossChain)->Unit(benchmark::kMicrosecond);

}  // namespace
