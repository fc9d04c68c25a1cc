#pragma once

#include <memory>
#include <vector>

#include "kit/BaseViewController.h"
#include "kit/CollectionLayoutAdapter.h"
#include "kit/CollectionViewDataSource.h"
#include "scenes/vision/list/VisionTestCellViewModel.h"
#include "scenes/vision/list/VisionTestCollectionViewCell.h"
#include "scenes/vision/list/VisionTestListViewControllerDelegate.h"
#include "ui/controls/Label.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewDelegate.h"
#include "ui/scrolling/CollectionViewFlowLayout.h"
#include "world/AppWorld.h"

namespace vistrel {

// "Vision Tests" above a grid of one card per test, two a row, each 1.25 times as high as it is
// wide. The cards follow their models; the grid is never reloaded. A tap on a card body (with the
// selection haptic while vibration is on) or on its Start button tells the delegate which test
// was chosen.
class VisionTestListViewController : public BaseViewController, public ui::CollectionViewDelegate {
public:
    using DataSource =
        CollectionViewDataSource<std::shared_ptr<VisionTestCellViewModel>, VisionTestCollectionViewCell>;

    static constexpr double titleHeight = 60;
    static constexpr double itemRatio = 0.8;
    static constexpr int columns = 2;
    static constexpr double spacing = 20;
    static constexpr double sectionInset = 25;

    // Makes one model per test, in the order of the tests; each follows the finished tests of the
    // world's settings from here on.
    VisionTestListViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world);

    std::shared_ptr<VisionTestListViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VisionTestListViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // Made from the models on first use, then kept.
    const std::shared_ptr<DataSource>& dataSource();
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::vector<std::shared_ptr<VisionTestCellViewModel>>& models() const { return models_; }
    const std::shared_ptr<CollectionLayoutAdapter>& layoutAdapter() const { return layoutAdapter_; }
    const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }

    // The data source's configurator: the card shows the model's test and follows its state.
    void configure(VisionTestCollectionViewCell& cell, const std::shared_ptr<VisionTestCellViewModel>& model);
    // A tap on a card body.
    void didSelectItem(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    // Tells the delegate, if there is one, the model's test.
    void didSelect(const VisionTestCellViewModel& model);

protected:
    void viewDidLoad() override;

private:
    std::weak_ptr<VisionTestListViewControllerDelegate> delegate_;
    std::shared_ptr<AppWorld> world_;
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::vector<std::shared_ptr<VisionTestCellViewModel>> models_;
    std::shared_ptr<CollectionLayoutAdapter> layoutAdapter_;
    std::shared_ptr<ui::CollectionViewFlowLayout> flowLayout_;
    std::shared_ptr<ui::CollectionView> collectionView_;
};

}  // namespace vistrel
