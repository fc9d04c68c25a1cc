#pragma once

#include <memory>
#include <string>

#include "ui/views/View.h"

namespace ui {

// One item of a collection view. Subclasses put their views into the content view, which fills
// the cell. The collection view reuses cells that scroll away: prepareForReuse runs before a
// cell is handed out again. Made with ui::make<T>() by the collection view.
class CollectionViewCell : public View {
public:
    CollectionViewCell();
    explicit CollectionViewCell(const Rect& frame);

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    // The identifier it was registered and dequeued under.
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

protected:
    // Before the cell is handed out again (by its collection view, the one caller); subclasses
    // drop what belonged to the item it showed.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;

private:
    // The collection view dequeues the cell: it sets the reuse identifier and calls prepareForReuse().
    friend class CollectionView;
    std::shared_ptr<View> contentView_;
    std::string reuseIdentifier_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
