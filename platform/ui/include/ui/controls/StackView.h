#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/geometry/Axis.h"
#include "ui/views/View.h"

namespace ui {

class LayoutConstraint;

// Lays its arranged subviews out in a row or a column with constraints of its own: end to end along
// the axis with `spacing` between them, filling the stack's length (by their intrinsic sizes and
// priorities, or in equal parts), and placed across the axis by the alignment. Without constraints
// of its own the stack takes the size its arranged views need.
class StackView : public View {
public:
    enum class Distribution { fill, fillEqually };
    // Across the axis: stretched, or at the top/leading edge, the centre, the bottom/trailing edge.
    enum class Alignment { fill, leading, center, trailing };
    static constexpr Alignment top = Alignment::leading;
    static constexpr Alignment bottom = Alignment::trailing;

    StackView();
    explicit StackView(std::vector<std::shared_ptr<View>> arrangedSubviews);
    ~StackView() override;

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    // Adds the view as the last arranged view (and as a subview, at the top).
    void addArrangedSubview(std::shared_ptr<View> view);
    void insertArrangedSubview(std::shared_ptr<View> view, std::size_t index);
    // Stops arranging the view; it stays a subview until removed from the stack.
    void removeArrangedSubview(const View& view);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    void didConstruct() override;

protected:
    void didMoveToSuperview() override;
    void willRemoveSubview(View& subview) override;
    void layoutSubviews() override;

private:
    void rebuild();

    std::vector<std::shared_ptr<View>> arranged_;
    Axis axis_ = Axis::horizontal;
    double spacing_ = 0;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<LayoutConstraint>> spacings_;
    bool needsRebuild_ = false;
};

}  // namespace ui
