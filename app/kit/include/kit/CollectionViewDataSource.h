#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fundrel/Assertions.h"
#include "fundrel_ui/Reusable.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewDataSource.h"

namespace vistrel {

// Turns a list of models into cells of one class: one item per model in every section, each
// cell dequeued under the class's identifier (registered with fundrel_ui::registerCell<Cell>) and
// handed with its model and row to the configurator.
template <class Model, fundrel_ui::Reusable Cell>
class CollectionViewDataSource : public ui::CollectionViewDataSource {
public:
    using CellConfigurator = std::function<void(const Model& model, Cell& cell, int row)>;

    CollectionViewDataSource(std::vector<Model> models, CellConfigurator cellConfigurator)
        : models_(std::move(models)), cellConfigurator_(std::move(cellConfigurator)) {}

    virtual const std::vector<Model>& models() const { return models_; }
    virtual void setModels(std::vector<Model> models) { models_ = std::move(models); }
    // Kept for the owner; the data source answers for the collection view that asks.
    virtual const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    virtual void setCollectionView(std::shared_ptr<ui::CollectionView> view) {
        collectionView_ = std::move(view);
    }

    int numberOfItems(ui::CollectionView&, int) override { return int(models_.size()); }

    // The dequeued cell, configured when it is a Cell. A row outside the models is a caller's
    // error: it is reported and the cell comes back unconfigured.
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view,
                                                        const ui::IndexPath& indexPath) override {
        auto cell = view.dequeueReusableCell(fundrel_ui::reusableIdentifier<Cell>(), indexPath);
        int row = indexPath.row();
        if (row < 0 || std::size_t(row) >= models_.size()) {
            fundrel::assertionWrapperFailure(
                "row out of range",
                "row " + std::to_string(row) + " of " + std::to_string(models_.size()) + " models");
            return cell;
        }
        if (auto typed = std::dynamic_pointer_cast<Cell>(cell); typed && cellConfigurator_)
            cellConfigurator_(models_[std::size_t(row)], *typed, row);
        return cell;
    }

private:
    std::vector<Model> models_;
    CellConfigurator cellConfigurator_;
    std::shared_ptr<ui::CollectionView> collectionView_;
};

}  // namespace vistrel
