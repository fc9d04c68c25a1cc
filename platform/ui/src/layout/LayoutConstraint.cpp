/*
 * Holds one relation between an anchor and either another anchor or a constant, and reports
 * changes to the shared ConstraintEngine. The setters call the engine only while the constraint is
 * active and only when a value really changes. setActive calls it only when the requested state
 * differs, so the engine does the work of adding and removing. A constraint must be owned by a
 * shared_ptr, as make provides, because activation passes shared_from_this. description() renders
 * the relation as text, naming views by their address.
 */
#include "ui/layout/LayoutConstraint.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "ConstraintEngine.h"
#include "ui/views/View.h"

namespace ui {

namespace {

std::string number(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string attributeName(LayoutAttribute attribute) {
    switch (attribute) {
        case LayoutAttribute::left:
            return "left";
        case LayoutAttribute::right:
            return "right";
        case LayoutAttribute::top:
            return "top";
        case LayoutAttribute::bottom:
            return "bottom";
        case LayoutAttribute::leading:
            return "leading";
        case LayoutAttribute::trailing:
            return "trailing";
        case LayoutAttribute::width:
            return "width";
        case LayoutAttribute::height:
            return "height";
        case LayoutAttribute::centerX:
            return "centerX";
        case LayoutAttribute::centerY:
            return "centerY";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string anchorName(const LayoutAnchor& anchor) {
    // The item holds its view weakly, so a destroyed view comes back null and prints as a null
    // pointer.
    auto view = anchor.item().view();
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(view.get()));
    // A guide is named after its owning view, wrapped in safeArea(...), followed by the attribute.
    std::string name = anchor.item().isGuide() ? std::string("safeArea(View ") + address + ")"
                                               : std::string("View ") + address;
    return name + "." + attributeName(anchor.attribute());
}

}  // namespace

std::shared_ptr<LayoutConstraint> LayoutConstraint::make(LayoutAnchor first, layout::Relation relation,
                                                         std::optional<LayoutAnchor> second,
                                                         double multiplier, double constant) {
    return std::make_shared<LayoutConstraint>(std::move(first), relation, std::move(second), multiplier,
                                              constant);
}

LayoutConstraint::LayoutConstraint(LayoutAnchor first, layout::Relation relation,
                                   std::optional<LayoutAnchor> second, double multiplier, double constant)
    : first_(std::move(first)),
      second_(std::move(second)),
      relation_(relation),
      multiplier_(second_ ? multiplier : 0),
      constant_(constant) {}

void LayoutConstraint::setConstant(double constant) {
    // An unchanged value returns early, so setting the same constant twice causes no engine
    // update.
    if (constant_ == constant) return;
    constant_ = constant;
    if (active_) layout::ConstraintEngine::shared()->constraintDidChange(*this);
}

void LayoutConstraint::setPriority(float priority) {
    // The clamp runs before the comparison, so 0 becomes 1, and setting 0 twice triggers at most
    // one update.
    priority = std::clamp(priority, 1.0f, LayoutPriority::required);
    if (priority_ == priority) return;
    priority_ = priority;
    if (active_) layout::ConstraintEngine::shared()->constraintDidChange(*this);
}

void LayoutConstraint::setActive(bool active) {
    // This method never writes active_ itself; it only asks the engine to activate or deactivate.
    if (active == active_) return;
    if (active) {
        // shared_from_this needs the constraint to be owned by a shared_ptr, as make provides.
        layout::ConstraintEngine::shared()->activate(shared_from_this());
    } else {
        layout::ConstraintEngine::shared()->deactivate(*this);
    }
}

void LayoutConstraint::activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& c : constraints) {
        // Null entries are skipped. Each constraint goes through setActive, so one that is already
        // active is left alone.
        if (c) c->setActive(true);
    }
}

void LayoutConstraint::deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& c : constraints) {
        if (c) c->setActive(false);
    }
}

std::string LayoutConstraint::description() const {
    std::string text = anchorName(first_);
    text += relation_ == layout::Relation::equal             ? " == "
            : relation_ == layout::Relation::lessThanOrEqual ? " <= "
                                                             : " >= ";
    if (second_) {
        // For example, a multiplier of 2 and a constant of -8 print as "A == 2 * B - 8". A
        // multiplier of 1 and a constant of 0 are left out.
        if (multiplier_ != 1) text += number(multiplier_) + " * ";
        text += anchorName(*second_);
        if (constant_ != 0) text += (constant_ > 0 ? " + " : " - ") + number(std::abs(constant_));
    } else {
        text += number(constant_);
    }
    // Priority is shown only below required, for example " @750" for 750.
    if (priority_ < LayoutPriority::required) text += " @" + number(priority_);
    return text;
}

}  // namespace ui
