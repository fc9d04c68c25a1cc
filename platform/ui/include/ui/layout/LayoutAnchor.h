#pragma once

#include <memory>

#include "ui/layout/LayoutAttribute.h"
#include "ui/layout/LayoutItem.h"
#include "ui/layout/Relation.h"

namespace ui {

class LayoutConstraint;

// One attribute of a view or layout guide. The typed anchors (x axis, y axis, dimension) make the
// constraints between them; only anchors of one kind can be related.
class LayoutAnchor {
public:
    LayoutAnchor(LayoutItem item, LayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    const LayoutItem& item() const { return item_; }
    LayoutAttribute attribute() const { return attribute_; }

    friend bool operator==(const LayoutAnchor& a, const LayoutAnchor& b) {
        return a.item_ == b.item_ && a.attribute_ == b.attribute_;
    }

protected:
    std::shared_ptr<LayoutConstraint> relate(layout::Relation relation, const LayoutAnchor& other,
                                             double multiplier, double constant) const;

private:
    LayoutItem item_;
    LayoutAttribute attribute_;
};

}  // namespace ui
