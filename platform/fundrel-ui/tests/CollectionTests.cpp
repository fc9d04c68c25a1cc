/*
 * Checks three collection-view helpers in a headless host. The first is the reuse identifier
 * derived from a cell class. The second is registration, which makes dequeued cells come out as
 * that class. The third is the workspace size a flow layout leaves for its items. Each test shows
 * a view controller in the host and reads results only after runUntilIdle, so a layout pass has
 * run first.
 */
#include <gtest/gtest.h>

#include "fundrel_ui/Reusable.h"
#include "fundrel_ui/WorkspaceSize.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewFlowLayout.h"

namespace fundrel_ui {
namespace {

// Two empty cell subclasses that exist only so their identifiers can be told apart.
class PlainCell : public ui::CollectionViewCell {};
class OtherCell : public ui::CollectionViewCell {};

TEST(Reusable, OneIdentifierPerCellClass) {
    EXPECT_EQ(reusableIdentifier<PlainCell>(), reusableIdentifier<PlainCell>());
    EXPECT_NE(reusableIdentifier<PlainCell>(), reusableIdentifier<OtherCell>());
    EXPECT_NE(reusableIdentifier<PlainCell>().find("PlainCell"), std::string::npos);
}

// Reports three items in any section and dequeues each under PlainCell's identifier, so the test
// depends on registerCell having run before the data source is used.
class Items : public ui::CollectionViewDataSource {
public:
    int numberOfItems(ui::CollectionView&, int) override { return 3; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view,
                                                        const ui::IndexPath& path) override {
        return view.dequeueReusableCell(reusableIdentifier<PlainCell>(), path);
    }
};

TEST(RegisterCell, CellsAreMadeAsTheRegisteredClass) {
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    auto collection = ui::make<ui::CollectionView>(ui::Rect{0, 0, 390, 400}, layout);
    registerCell<PlainCell>(*collection);
    auto items = std::make_shared<Items>();
    collection->setDataSource(items);
    screen->view()->addSubview(collection);
    host.runUntilIdle();
    ASSERT_EQ(collection->visibleCells().size(), 3u);
    for (const auto& cell : collection->visibleCells()) {
        EXPECT_TRUE(std::dynamic_pointer_cast<PlainCell>(cell));
        EXPECT_EQ(cell->reuseIdentifier(), reusableIdentifier<PlainCell>());
    }
}

TEST(WorkspaceSize, BoundsLessAdjustedContentInsetAndSectionInset) {
    ui::HeadlessHost host;  // safe area 47 top, 34 bottom
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    EXPECT_EQ(workspaceSize(*layout), ui::Size{}) << "no collection view yet";
    auto collection = ui::make<ui::CollectionView>(ui::Rect{0, 0, 390, 844}, layout);
    screen->view()->addSubview(collection);
    layout->setSectionInset({10, 25, 20, 25});
    host.runUntilIdle();
    // Width is 390 minus the 25-point left and right section insets, giving 340. Height is 844
    // minus the 47 and 34 safe-area insets and the 10 top plus 20 bottom section insets, giving
    // 733.
    EXPECT_EQ(workspaceSize(*layout), (ui::Size{340, 844 - 47 - 34 - 30}));
    collection->setContentInset({0, 200, 0, 200});
    // A content inset of 200 on each side plus 50 of section inset exceeds 390 by 60, and the
    // width comes back as 0 rather than -60.
    EXPECT_EQ(workspaceSize(*layout).width, 0) << "never negative";
}

}  // namespace
}  // namespace fundrel_ui
