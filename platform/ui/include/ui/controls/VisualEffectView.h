#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/drawing/BlurEffect.h"
#include "ui/views/View.h"

namespace ui {

// Blurs and tints what lies behind it. The content view, which fills it, holds what is drawn
// over the blur. The effect shows at a strength from 0 (none) to 1 (full blur and tint); setting
// the effect inside an animation block or a property animator moves the strength over time, so a
// property animator scrubbed to a fraction holds the blur at that fraction. Drawing copies the
// backdrop at a reduced resolution, blurs it with box passes and paints it back stretched, so
// it stays cheap enough to redraw on every frame of an animation.
class VisualEffectView : public View {
public:
    // The blur of the full effect: the standard deviation, in points.
    static constexpr double fullBlurRadius = 16;

    explicit VisualEffectView(std::optional<BlurEffect> effect = std::nullopt);

    const std::optional<BlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<BlurEffect> effect);
    const std::shared_ptr<View>& contentView() const { return contentView_; }

    // The strength on screen now.
    double strength() const { return strength_; }
    // The tint of a style at full strength.
    static Color tint(BlurEffect::Style style);

    void draw(GraphicsContext& context) const override;
    bool hasContent() const override { return strength_ > 0; }
    Rect contentExtent() const override { return bounds(); }
    double backdropBlurRadius() const override { return strength_ > 0 ? fullBlurRadius * strength_ : 0; }

protected:
    void layoutSubviews() override;

private:
    void setStrength(double strength);

    std::optional<BlurEffect> effect_;
    BlurEffect::Style style_ = BlurEffect::Style::dark;
    double strength_ = 0;
    std::uint64_t change_ = 0;  // the latest setEffect; older animations of the strength stop
    std::shared_ptr<View> contentView_;
};

}  // namespace ui
