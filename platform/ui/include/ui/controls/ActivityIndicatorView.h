#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/View.h"

namespace ui {

// A spinner of spokes whose brightness turns round while it animates. Steps on the run loop's
// clock while it animates in a window; hidden while stopped when hidesWhenStopped.
class ActivityIndicatorView : public View {
public:
    enum class Style { medium = 100, large = 101 };
    static constexpr int spokes = 8;
    // One turn of the brightness.
    static constexpr double period = 0.8;

    explicit ActivityIndicatorView(Style style = Style::medium);

    Style style() const { return style_; }
    void setStyle(Style style);
    // The spokes' colour; gray when none is set.
    std::optional<Color> color() const { return color_; }
    void setColor(std::optional<Color> color);
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    // The spoke drawn brightest now.
    int leadingSpoke() const { return phase_; }

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void draw(GraphicsContext& context) const override;
    bool hasContent() const override { return true; }

protected:
    void didMoveToWindow() override;

private:
    void scheduleStep();

    Style style_;
    std::optional<Color> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
    int phase_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace ui
