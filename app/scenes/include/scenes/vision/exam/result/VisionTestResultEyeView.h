#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/BaseView.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/geometry/Color.h"

namespace vistrel {

// One eye on the result screen: the picture of an eye in the colour of its grade, with the eye's
// value below it. Its natural size is 80 x 110. Make with ui::make<VisionTestResultEyeView>().
class VisionTestResultEyeView : public BaseView {
public:
    static constexpr ui::Size naturalSize{80, 110};

    explicit VisionTestResultEyeView(ui::MakeKey key);

    // The text under the picture (no value when it is empty).
    std::optional<std::string> value() const;
    void setValue(std::optional<std::string> value);
    // The colour the picture is drawn in.
    ui::Color eyeColor() const { return eyeView_->tintColor(); }
    void setEyeColor(ui::Color color) { eyeView_->setTintColor(color); }

    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
    const std::shared_ptr<ui::ImageView>& eyeView() const { return eyeView_; }

    ui::Size intrinsicContentSize() const override { return naturalSize; }

protected:
    void setup() override;

private:
    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::ImageView> eyeView_;
};

}  // namespace vistrel
