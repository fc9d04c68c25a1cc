/*
 * Checks the kit's collection helpers on a headless host. CollectionLayoutAdapter sets a flow
 * layout's item size from a calculator whenever the collection view takes a new non-empty size.
 * CollectionViewDataSource counts its models and configures cells, and reusing a cell cancels the
 * subscriptions of the item it showed before. A collection view subclass lets a drag that begins
 * on a button scroll the list. The fixture sets up a flow layout with 25-point side insets and
 * 20-point spacing and a collection view over it with NameCell registered; place() sets the frame,
 * adds the view to the shown screen and runs the host until idle, which is when layout and the
 * adapter's work happen.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "fundrel_ui/Reusable.h"
#include "kit/CollectionLayoutAdapter.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/CombineCollectionViewCell.h"
#include "reactive/PassthroughSubject.h"
#include "support/RatioCollectionLayoutCalculator.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

// A cell that shows its model's name and listens to a subject for as long as it shows it.
class NameCell : public CombineCollectionViewCell {
public:
    // Set by the configure closure; the tests read it to tell which model a cell shows now.
    std::string name;
    // Created lazily, only in the drag test, and kept through reuse.
    std::shared_ptr<ui::Button> button;
};

// Counts the sizes it is asked for.
class CountingCalculator : public CollectionLayoutCalculator {
public:
    // Returns the full workspace width: with the fixture's 25-point side insets, a 390-wide view
    // gives 340 and a 300-wide view gives 250. The call count changes inside a const override,
    // hence mutable.
    LayoutSize itemSize(const FlowLayoutMetrics& layout) const override {
        ++calls;
        return {layout.workspaceSize.width, 10};
    }
    mutable int calls = 0;
};

class CollectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host.show(screen);
        screen->view()->setBackgroundColor(ui::Color::white());
        layout->setSectionInset({0, 25, 0, 25});
        layout->setMinimumInteritemSpacing(20);
        layout->setMinimumLineSpacing(20);
        // The collection view is made after the layout is configured, so its first layout pass
        // already uses the insets and spacing.
        collection = ui::make<ui::CollectionView>(layout);
        fundrel_ui::registerCell<NameCell>(*collection);
    }
    // Adding to the screen and running until idle triggers layout, cell creation and the adapter's
    // size observation.
    void place(ui::Rect frame) {
        collection->setFrame(frame);
        screen->view()->addSubview(collection);
        host.runUntilIdle();
    }

    ui::HeadlessHost host{ui::DeviceProfile::flat()};
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<ui::CollectionViewFlowLayout> layout = std::make_shared<ui::CollectionViewFlowLayout>();
    std::shared_ptr<ui::CollectionView> collection;
};

TEST_F(CollectionFixture, FiveCardsInTwoColumnsAre160By200) {
    // Two columns with width over height of 0.8: 390 − 2 × 25 = 340, less one 20-point gap gives
    // 320, so each item is 160 wide and 160 / 0.8 = 200 high.
    auto adapter =
        std::make_shared<CollectionLayoutAdapter>(CollectionLayoutCalculatorType::aspected(0.8, 2, 0));
    auto source = std::make_shared<CollectionViewDataSource<std::string, NameCell>>(
        std::vector<std::string>{"acuity", "contrast", "colour", "amsler", "astigmatism"},
        [](const std::string& model, NameCell& cell, int) { cell.name = model; });
    collection->setDataSource(source);
    adapter->attach(collection);
    place({0, 0, 390, 844});

    EXPECT_EQ(layout->itemSize(), (ui::Size{160, 200}));
    auto cells = collection->visibleCells();
    ASSERT_EQ(cells.size(), 5u);
    std::map<std::string, ui::Rect> frames;
    for (const auto& cell : cells) frames[std::static_pointer_cast<NameCell>(cell)->name] = cell->frame();
    // Columns start at x 25 and 25 + 160 + 20 = 205; rows start at y 0, 220 and 440, so the fifth
    // item opens the third row on the left.
    EXPECT_EQ(frames["acuity"], (ui::Rect{25, 0, 160, 200}));
    EXPECT_EQ(frames["contrast"], (ui::Rect{205, 0, 160, 200}));
    EXPECT_EQ(frames["colour"], (ui::Rect{25, 220, 160, 200}));
    EXPECT_EQ(frames["astigmatism"], (ui::Rect{25, 440, 160, 200}));
}

TEST_F(CollectionFixture, AdapterComputesOncePerDistinctNonEmptySize) {
    auto calculator = std::make_shared<CountingCalculator>();
    auto adapter = std::make_shared<CollectionLayoutAdapter>(calculator);
    // With zero bounds there is nothing to compute, and the recorded size stays empty.
    adapter->attach(collection);  // zero bounds: nothing yet
    EXPECT_EQ(calculator->calls, 0);
    EXPECT_EQ(adapter->invalidatedSize(), ui::Size{});

    // The first non-empty size calls the calculator exactly once and sets the item size to 390 −
    // 50 = 340 by 10.
    place({0, 0, 390, 400});
    EXPECT_EQ(calculator->calls, 1);
    EXPECT_EQ(adapter->invalidatedSize(), (ui::Size{390, 400}));
    EXPECT_EQ(layout->itemSize(), (ui::Size{340, 10}));

    // Moving the view or scrolling it without changing its size calls the calculator no more.
    collection->setFrame({0, 100, 390, 400});  // moved, same size
    collection->setContentOffset({0, 0});
    host.runUntilIdle();
    EXPECT_EQ(calculator->calls, 1);

    adapter->setCalculator(std::make_shared<CountingCalculator>());  // same size: waits
    EXPECT_EQ(calculator->calls, 1);
    EXPECT_EQ(layout->itemSize(), (ui::Size{340, 10}));

    auto replacement = std::make_shared<CountingCalculator>();
    adapter->setCalculator(replacement);
    // A new width of 300 is what makes the replacement calculator run, giving 300 − 50 = 250.
    collection->setFrame({0, 0, 300, 400});
    host.runUntilIdle();
    EXPECT_EQ(replacement->calls, 1);
    EXPECT_EQ(layout->itemSize(), (ui::Size{250, 10}));

    // Attaching the same view again keeps the same observation object (its address is unchanged)
    // and computes nothing.
    adapter->attach(collection);  // the same view again keeps its observations
    const auto* frameObservation = &*adapter->frameObservation();
    adapter->attach(collection);
    EXPECT_EQ(&*adapter->frameObservation(), frameObservation);
    EXPECT_EQ(replacement->calls, 1);
}

TEST_F(CollectionFixture, AReleasedAdapterStopsObserving) {
    auto calculator = std::make_shared<CountingCalculator>();
    auto adapter = std::make_shared<CollectionLayoutAdapter>(calculator);
    adapter->attach(collection);
    place({0, 0, 390, 400});
    // The test still holds the calculator, so its count stays readable after the adapter is gone;
    // a later resize must not reach it.
    adapter.reset();
    collection->setFrame({0, 0, 200, 200});
    host.runUntilIdle();
    EXPECT_EQ(calculator->calls, 1);
}

TEST_F(CollectionFixture, AdapterWithoutAFlowLayoutOrCalculatorDoesNothing) {
    // With no calculator there is nothing to compute, even on an explicit update(), and the flow
    // layout keeps the 50 by 50 item size the test expects.
    auto adapter = std::make_shared<CollectionLayoutAdapter>(nullptr);
    adapter->attach(collection);
    place({0, 0, 390, 400});
    EXPECT_EQ(adapter->invalidatedSize(), ui::Size{});
    adapter->update();
    EXPECT_EQ(layout->itemSize(), (ui::Size{50, 50}));
}

TEST_F(CollectionFixture, DataSourceCountsAndRowsOutsideTheModelsAreReported) {
    int configured = 0;
    CollectionViewDataSource<int, NameCell> source({1, 2, 3, 4, 5},
                                                   [&](const int&, NameCell&, int) { ++configured; });
    // The count ignores the section index: section 7 also reports all 5 models.
    EXPECT_EQ(source.numberOfItems(*collection, 0), 5);
    EXPECT_EQ(source.numberOfItems(*collection, 7), 5);

    std::vector<std::string> failures;
    std::shared_ptr<ui::CollectionViewCell> cell, negative;
    {
        // For the length of the block, assertion failures are collected as messages by this
        // handler; the previous handler is put back when the block ends.
        foundation::ScopedReplacement handler(
            fundrel::assertionHandlerSlot(),
            [&](const fundrel::AssertionFailure& f) { failures.push_back(f.message); });
        place({0, 0, 390, 400});
        // Row 5 is one past the five models and row -1 lies below them; each raises an assertion,
        // yet a cell is still returned.
        cell = source.cellForItem(*collection, {0, 5});
        negative = source.cellForItem(*collection, {0, -1});
    }
    EXPECT_TRUE(cell && negative) << "a cell comes back all the same";
    EXPECT_EQ(configured, 0) << "unconfigured";
    EXPECT_EQ(failures, (std::vector<std::string>{"row out of range", "row out of range"}));

    // Row 4, the last model, is configured as usual.
    source.cellForItem(*collection, {0, 4});
    EXPECT_EQ(configured, 1);
}

TEST_F(CollectionFixture, ReuseCancelsTheSubscriptionsOfTheOldItem) {
    std::vector<std::shared_ptr<reactive::PassthroughSubject<int>>> subjects;
    std::vector<std::string> models;
    // One subject per row, indexed by row, so each cell subscribes to its own item's subject.
    for (int i = 0; i < 30; ++i) {
        subjects.push_back(std::make_shared<reactive::PassthroughSubject<int>>());
        models.push_back("item " + std::to_string(i));
    }
    std::map<std::string, int> received;  // by model
    auto source = std::make_shared<CollectionViewDataSource<std::string, NameCell>>(
        models, [&](const std::string& model, NameCell& cell, int row) {
            cell.name = model;
            // The subscription is stored in the cell's cancellables, which must be cleared when
            // the cell is reused for another item.
            subjects[std::size_t(row)]
                ->eraseToAnyPublisher()
                .sink([&received, model](int) { ++received[model]; })
                .store(cell.cancellables());
        });
    collection->setDataSource(source);
    // Items 100 high with 20-point line spacing fit only a few rows in a 400-high view, so an
    // offset of 2000 pushes item 0 far off screen and its cell can be reused.
    layout->setItemSize({340, 100});
    place({0, 0, 390, 400});
    ASSERT_FALSE(collection->visibleCells().empty());
    auto first = std::static_pointer_cast<NameCell>(collection->cellForItem({0, 0}));
    EXPECT_EQ(first->cancellables().size(), 1u);

    collection->setContentOffset({0, 2000});  // item 0 leaves, its cell is reused further down
    host.runUntilIdle();
    EXPECT_EQ(collection->cellForItem({0, 0}), nullptr);
    EXPECT_NE(first->name, "item 0") << "the cell shows another item now";
    EXPECT_EQ(first->cancellables().size(), 1u) << "only the new item's subscription";
    subjects[0]->send(1);
    EXPECT_EQ(received["item 0"], 0) << "the old item's subscription was cancelled";
    // Model names read "item N", so dropping the five characters "item " leaves the row number.
    int row = std::stoi(first->name.substr(5));
    subjects[std::size_t(row)]->send(1);
    EXPECT_EQ(received[first->name], 1);
}

// A list whose buttons give way to scrolling, as the vision list's does.
class ScrollingList : public ui::CollectionView {
public:
    using ui::CollectionView::CollectionView;
    // Any control under the touch may be cancelled, so a drag that starts on a button becomes a
    // scroll instead of staying with the button.
    bool touchesShouldCancel(ui::View& view) override {
        return dynamic_cast<ui::Control*>(&view) || ui::CollectionView::touchesShouldCancel(view);
    }
};

TEST_F(CollectionFixture, ADragThatStartsOnAButtonScrollsAndCancelsTheButton) {
    collection.reset();  // the fixture's plain collection view lets go of the layout
    // The subclass gets the same layout and cell registration as the fixture's view.
    collection = ui::make<ScrollingList>(layout);
    fundrel_ui::registerCell<NameCell>(*collection);
    std::vector<std::string> events;
    reactive::CancellableSet buttonActions;
    auto source = std::make_shared<CollectionViewDataSource<int, NameCell>>(
        std::vector<int>(20, 0), [&](const int&, NameCell& cell, int row) {
            if (!cell.button) {
                cell.button = std::make_shared<ui::Button>(ui::Rect{10, 10, 100, 60});
                cell.contentView()->addSubview(cell.button);
            }
            cell.button
                ->addAction(ui::ControlEvents::touchUpInside,
                            [&events, row](ui::Control&, const ui::Event*) {
                                events.push_back("up " + std::to_string(row));
                            })
                .store(buttonActions);
            cell.button
                ->addAction(ui::ControlEvents::touchCancel,
                            [&events, row](ui::Control&, const ui::Event*) {
                                events.push_back("cancel " + std::to_string(row));
                            })
                .store(buttonActions);
        });
    collection->setDataSource(source);
    collection->setDelaysContentTouches(false);  // the button reacts at once, as the vision list does
    layout->setItemSize({340, 100});
    // An 800-high view with 100-high items keeps row 1 on screen, so its cell and button exist.
    place({0, 0, 390, 800});
    auto cell = std::static_pointer_cast<NameCell>(collection->cellForItem({0, 1}));
    ASSERT_TRUE(cell);
    auto button = cell->button;
    auto start = ui::HeadlessHost::centerOf(*button);
    // A 200-point upward drag from the button's centre, more than enough for the list to take it
    // over as a scroll.
    host.drag(start, {start.x, start.y - 200});
    EXPECT_GT(collection->contentOffset().y, 100) << "the drag scrolls";
    EXPECT_EQ(events, std::vector<std::string>{"cancel 1"}) << "and the button lets go without its action";
}

}  // namespace
}  // namespace vistrel
