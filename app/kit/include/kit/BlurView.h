#pragma once

#include <memory>

#include "ui/animation/PropertyAnimator.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/drawing/BlurEffect.h"

namespace vistrel {

// A blur whose strength is a fraction of its style's full blur. It starts without an effect; its
// animator (made on first use, never started) moves the effect in over one second, and the
// intensity scrubs it to that fraction of the way. Held in a shared_ptr.
class BlurView : public ui::VisualEffectView {
public:
    explicit BlurView(ui::BlurEffect::Style style);
    ~BlurView() override;

    // 0 shows no blur, 1 the full blur.
    virtual double intensity() const { return intensity_; }
    virtual void setIntensity(double intensity);
    virtual const std::shared_ptr<ui::PropertyAnimator>& animator();
    virtual ui::BlurEffect::Style style() const { return style_; }

private:
    double intensity_ = 0;
    std::shared_ptr<ui::PropertyAnimator> animator_;
    ui::BlurEffect::Style style_;
};

}  // namespace vistrel
