/*
 * Drives a flow-laid collection view in a headless host and checks the frames the layout gives,
 * cell reuse on scrolling, tap selection, and what dequeuing an unregistered identifier does.
 * Before each test the fixture builds the layout, registers CardCell under "card", makes one
 * Source both data source and delegate, and shows the collection on a screen. Source counts
 * freshly made cells and records selections, while CardCell counts how often it was prepared for
 * reuse. Tests that change the layout or the data run the host until idle before reading frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewFlowLayout.h"

namespace ui {
namespace {

// A cell that counts its reuses and carries a button.
struct CardCell : CollectionViewCell {
    int reuses = 0;
    int item = -1;
    std::shared_ptr<Button> button = std::make_shared<Button>(Rect{10, 10, 60, 30});
    void didConstruct() override { contentView()->addSubview(button); }

protected:
    // With reuses now above zero, resetting item to -1 keeps Source from counting a reused cell as
    // newly made.
    void prepareForReuse() override {
        ++reuses;
        item = -1;
    }
};

struct Source : CollectionViewDataSource, CollectionViewDelegate {
    int count = 5;
    int made = 0;
    std::vector<IndexPath> selections;
    int numberOfItems(CollectionView&, int) override { return count; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& view, const IndexPath& ip) override {
        auto cell = std::static_pointer_cast<CardCell>(view.dequeueReusableCell("card", ip));
        // A cell counts as new only if it has never been prepared for reuse and holds no item yet.
        if (cell->item == -1 && cell->reuses == 0) ++made;
        cell->item = ip.item;
        return cell;
    }
    void didSelectItem(CollectionView&, const IndexPath& ip) override { selections.push_back(ip); }
};

// The vision list's grid: a 390-point-wide collection, section inset 25, spacings 20.
class CollectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        layout = std::make_shared<CollectionViewFlowLayout>();
        layout->setItemSize({160, 200});
        layout->setMinimumLineSpacing(20);
        layout->setMinimumInteritemSpacing(20);
        layout->setSectionInset(EdgeInsets::all(25));
        // The collection sits 100 points down its screen, so a host tap lands 100 points higher in
        // collection coordinates.
        collection = std::make_shared<CollectionView>(Rect{0, 100, 390, 600}, layout);
        collection->registerClass<CardCell>("card");
        collection->setDataSource(source);
        collection->setDelegate(source);
        auto screen = ui::make<ViewController>();
        screen->view()->addSubview(collection);
        host.show(screen);
    }
    Rect frameOf(int item) { return collection->cellForItem({0, item})->frame(); }

    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<CollectionViewFlowLayout> layout;
    std::shared_ptr<CollectionView> collection;
    std::shared_ptr<Source> source = std::make_shared<Source>();
};

TEST_F(CollectionFixture, FiveCellsFillTwoColumns) {
    // The insets leave 340 points, which two 160-point items and one 20-point gap fill exactly: x
    // is 25 and 25 + 160 + 20 = 205, rows step by 220, and content height is 25 + 3 * 200 + 2 * 20
    // + 25 = 690.
    const std::vector<Rect> expected = {
        {25, 25, 160, 200},   {205, 25, 160, 200}, {25, 245, 160, 200},
        {205, 245, 160, 200}, {25, 465, 160, 200},
    };
    ASSERT_EQ(collection->visibleCells().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frameOf(i), expected[std::size_t(i)]) << "item " << i;
    EXPECT_EQ(collection->contentSize(), (Size{390, 690}));
}

TEST_F(CollectionFixture, InvalidatingTheLayoutPlacesTheItemsAgain) {
    layout->setItemSize({100, 100});  // three to a line, spread from edge to edge
    host.runUntilIdle();
    // Three 100-point items and two 20-point gaps take all 340 points, so item 1 sits at 25 + 120
    // = 145, and item 3 starts the next line at y 145.
    EXPECT_EQ(frameOf(1), (Rect{145, 25, 100, 100}));
    EXPECT_EQ(frameOf(3), (Rect{25, 145, 100, 100}));
    layout->setItemSize({300, 100});  // only one fits: centred
    host.runUntilIdle();
    // The single item is centred at (390 - 300) / 2 = 45.
    EXPECT_EQ(frameOf(1), (Rect{45, 145, 300, 100}));
}

TEST_F(CollectionFixture, HorizontalFlowFillsColumns) {
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setItemSize({100, 200});
    host.runUntilIdle();
    // 600 high less the insets takes two items a column, spread to its ends.
    EXPECT_EQ(frameOf(1), (Rect{25, 375, 100, 200}));
    EXPECT_EQ(frameOf(2), (Rect{145, 25, 100, 200}));
    EXPECT_EQ(collection->contentSize(), (Size{25 + 3 * 100 + 2 * 20 + 25, 600}));
}

TEST_F(CollectionFixture, CellsThatScrollAwayAreReusedAfterPreparing) {
    source->count = 60;
    collection->reloadData();
    host.runUntilIdle();
    int firstMade = source->made;
    // A 600-point view with 220-point rows shows parts of at most four rows of two items each, so
    // at most eight cells are made.
    EXPECT_LE(firstMade, 8);
    collection->setContentOffset({0, 2000});
    host.runUntilIdle();
    EXPECT_EQ(source->made, firstMade);  // every new item took a waiting cell
    int reused = 0;
    for (auto& cell : collection->visibleCells()) reused += std::static_pointer_cast<CardCell>(cell)->reuses;
    EXPECT_GT(reused, 0);
    for (auto& ip : collection->indexPathsForVisibleItems()) {
        auto cell = std::static_pointer_cast<CardCell>(collection->cellForItem(ip));
        EXPECT_EQ(cell->item, ip.item);
        EXPECT_TRUE(cell->frame().intersects(collection->bounds()));
    }
}

TEST_F(CollectionFixture, ATapOnACardSelectsItButOneOnItsButtonDoesNot) {
    host.tap({300, 250});  // item 1's body
    host.advance(0.2);
    EXPECT_EQ(source->selections, (std::vector<IndexPath>{IndexPath{0, 1}}));
    EXPECT_TRUE(collection->cellForItem({0, 1})->isSelected());
    bool pressed = false;
    auto press = std::static_pointer_cast<CardCell>(collection->cellForItem({0, 0}))
                     ->button->addAction(ControlEvents::touchUpInside,
                                         [&](Control&, const Event*) { pressed = true; });
    host.tap({25 + 40, 100 + 25 + 25});  // item 0's button
    EXPECT_TRUE(pressed);
    // The button's tap must not select its cell, so the delegate still holds only item 1.
    EXPECT_EQ(source->selections.size(), 1u);
    host.tap({100, 400});  // item 2: the single selection moves
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{IndexPath{0, 2}}));
    EXPECT_FALSE(collection->cellForItem({0, 1})->isSelected());
}

TEST_F(CollectionFixture, AnUnregisteredIdentifierReportsAndGivesAPlainCell) {
    std::vector<std::string> reported;
    std::shared_ptr<CollectionViewCell> cell;
    {
        // Only the dequeue runs while this handler, which records each failure's detail, is in
        // place; the checks come after the block.
        foundation::ScopedReplacement handler(
            fundrel::assertionHandlerSlot(),
            [&](const fundrel::AssertionFailure& failure) { reported.push_back(failure.detail); });
        cell = collection->dequeueReusableCell("nothing", {0, 0});
    }
    ASSERT_TRUE(cell);
    EXPECT_EQ(reported, std::vector<std::string>{"no cell is registered with identifier nothing"});
}

}  // namespace
}  // namespace ui
