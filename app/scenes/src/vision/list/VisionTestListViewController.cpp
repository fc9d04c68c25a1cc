/*
 * Builds the vision test list: a pinned title above a vertically scrolling grid, with one card for
 * each test from allVisionTests(). The constructor makes one VisionTestCellViewModel per test,
 * bound to the world's settings, and sets up the flow layout. viewDidLoad installs the grid, its
 * delegate, the cell type, the layout adapter and a lazily built data source. configure fills each
 * cell and binds the model's accessory and Start color to it. Both the Start button and selecting
 * an item lead to didSelect, which tells the delegate which test was chosen.
 */
#include "scenes/vision/list/VisionTestListViewController.h"

#include "VisionTestCollectionView.h"
#include "fundrel/Assertions.h"
#include "fundrel_ui/Reusable.h"
#include "kit/PinTitle.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/VisionTestImages.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/list/VisionTestTitle.h"
#include "support/BindWeak.h"
#include "support/CollectionLayoutCalculatorType.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"

namespace vistrel {

VisionTestListViewController::VisionTestListViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world)
    : BaseViewController(key),
      world_(std::move(world)),
      titleLabel_(std::make_shared<ui::Label>("Vision Tests")),
      layoutAdapter_(std::make_shared<CollectionLayoutAdapter>(
          CollectionLayoutCalculatorType::aspected(itemRatio, columns, 0))),
      flowLayout_(std::make_shared<ui::CollectionViewFlowLayout>()) {
    titleLabel_->setFont(appFont(24, ui::FontWeight::bold));
    titleLabel_->setTextColor(Asset::ash().color());
    titleLabel_->setNumberOfLines(1);

    // The models are built once, and their order is the order of the cards in the grid.
    for (VisionTest test : allVisionTests())
        models_.push_back(VisionTestCellViewModel::make(test, *world_->settings));

    flowLayout_->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    flowLayout_->setMinimumLineSpacing(spacing);
    flowLayout_->setMinimumInteritemSpacing(spacing);
    // The same inset is used on all four sides.
    flowLayout_->setSectionInset({sectionInset, sectionInset, sectionInset, sectionInset});
    collectionView_ = ui::make<VisionTestCollectionView>(flowLayout_);
    collectionView_->setBackgroundColor(ui::Color::clear());
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
}

// Built on first use from models_. The closure holds the controller only weakly, because a strong
// pointer would make the controller and the data source own each other.
const std::shared_ptr<VisionTestListViewController::DataSource>& VisionTestListViewController::dataSource() {
    if (!dataSource_) {
        std::weak_ptr<VisionTestListViewController> weak =
            std::static_pointer_cast<VisionTestListViewController>(shared());
        dataSource_ = std::make_shared<DataSource>(
            models_, [weak](const std::shared_ptr<VisionTestCellViewModel>& model,
                            VisionTestCollectionViewCell& cell, int) {
                // The item index is ignored. Cells are skipped once the controller is gone.
                if (auto self = weak.lock()) self->configure(cell, model);
            });
    }
    return dataSource_;
}

void VisionTestListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto& root = *view();
    auto screen = ui::anchors(root);

    pinTitle(root, titleLabel_, titleHeight);
    auto title = ui::anchors(*titleLabel_);

    auto self = std::static_pointer_cast<VisionTestListViewController>(shared());
    // The controller acts as the grid's delegate, which is what routes selection to didSelectItem.
    collectionView_->setDelegate(self);
    // The Start buttons react at once; a drag still takes the touch from them (the grid's own rule).
    collectionView_->setDelaysContentTouches(false);
    fundrel_ui::registerCell<VisionTestCollectionViewCell>(*collectionView_);
    root.addSubview(collectionView_);
    auto grid = ui::anchors(*collectionView_);
    ui::LayoutConstraint::activate({
        grid.top().constraintEqualTo(title.bottom()),
        grid.left().constraintEqualTo(screen.left()),
        grid.right().constraintEqualTo(screen.right()),
        grid.bottom().constraintEqualTo(screen.bottom()),
    });
    // The adapter is attached after the grid has been added to the root view and constrained.
    layoutAdapter_->attach(collectionView_);

    // The data source is connected last, once the cell type has been registered.
    const auto& source = dataSource();
    source->setCollectionView(collectionView_);
    collectionView_->setDataSource(source);
}

void VisionTestListViewController::configure(VisionTestCollectionViewCell& cell,
                                             const std::shared_ptr<VisionTestCellViewModel>& model) {
    cell.setTitle(vistrel::title(model->test()));
    cell.setArtwork(artwork(model->test()));
    // Each configure call gives the cell a new WorldFeedback.
    cell.setPressFeedback(WorldFeedback::make(world_));

    std::weak_ptr<VisionTestListViewController> weakSelf =
        std::static_pointer_cast<VisionTestListViewController>(shared());
    // The model is captured strongly and the controller weakly, so a tap after the controller is
    // gone does nothing.
    cell.setOnTap([weakSelf, model] {
        if (auto self = weakSelf.lock()) self->didSelect(*model);
    });

    // Both bindings hold the card weakly and are stored in the cell's own cancellables.
    auto card = std::static_pointer_cast<VisionTestCollectionViewCell>(cell.shared());
    bindWeak(model->accessory.publisher(), card, &VisionTestCollectionViewCell::setAccessoryIcon)
        .store(cell.cancellables());
    bindWeak(model->startColor.publisher(), card, &VisionTestCollectionViewCell::setStartColor)
        .store(cell.cancellables());
}

void VisionTestListViewController::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto& models = dataSource()->models();
    int row = indexPath.row();
    // Out-of-range rows report an assertion failure and select nothing.
    if (row < 0 || std::size_t(row) >= models.size()) {
        fundrel::assertionWrapperFailure("vision tests list no model at index path");
        return;
    }
    auto model = models[std::size_t(row)];
    // Only this path plays the selection haptic. The Start button calls didSelect directly,
    // without it.
    world_->haptics->play(HapticEvent::selection());
    didSelect(*model);
}

void VisionTestListViewController::didSelect(const VisionTestCellViewModel& model) {
    // Does nothing when no delegate is set.
    if (auto d = delegate()) d->visionTestList(*this, model.test());
}

}  // namespace vistrel
