#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/layout/LayoutAnchor.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/Relation.h"

namespace ui {

namespace layout {
class ConstraintEngine;
}

// first <relation> second * multiplier + constant, or first <relation> constant for a dimension
// alone. Made inactive by the anchors; activating it hands it to the layout engine, which keeps it
// (and solves it) until it is deactivated or one of its views is gone. Activating a constraint also
// turns off translatesAutoresizingMaskIntoConstraints of the view it places: the first item, or the
// second when the first is its ancestor.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    static std::shared_ptr<LayoutConstraint> make(LayoutAnchor first, layout::Relation relation,
                                                  std::optional<LayoutAnchor> second, double multiplier,
                                                  double constant);

    const LayoutAnchor& firstAnchor() const { return first_; }
    const std::optional<LayoutAnchor>& secondAnchor() const { return second_; }
    layout::Relation relation() const { return relation_; }
    double multiplier() const { return multiplier_; }

    double constant() const { return constant_; }
    void setConstant(double constant);
    // 1 to 1000 (required); values outside are clamped.
    float priority() const { return priority_; }
    void setPriority(float priority);

    bool isActive() const { return active_; }
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

    // For logs: "View(0x…).width == 0.5 * View(0x…).height + 10 @750".
    std::string description() const;

    LayoutConstraint(LayoutAnchor first, layout::Relation relation, std::optional<LayoutAnchor> second,
                     double multiplier, double constant);

private:
    friend class layout::ConstraintEngine;

    LayoutAnchor first_;
    std::optional<LayoutAnchor> second_;
    layout::Relation relation_;
    double multiplier_;
    double constant_;
    float priority_ = LayoutPriority::required;
    bool active_ = false;
};

}  // namespace ui
