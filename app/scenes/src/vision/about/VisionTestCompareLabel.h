#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/AnyProxy.h"
#include "kit/BaseView.h"
#include "ui/controls/Label.h"

namespace vistrel {

// The caption of one picture of the comparison slider: its text on a translucent white capsule,
// as wide as the text plus 20 and never narrower than 70. The slider gives its place and height.
// Made only with ui::make<VisionTestCompareLabel>().
class VisionTestCompareLabel final : public BaseView {
public:
    static constexpr double padding = 20;
    static constexpr double minimumLabelWidth = 50;

    // The label's text (no value when it is empty).
    static const AnyProxy<VisionTestCompareLabel, std::optional<std::string>> text;

    explicit VisionTestCompareLabel(ui::MakeKey key);

    const std::shared_ptr<ui::Label>& label() const { return label_; }

protected:
    void layoutSubviews() override;
    void setup() override;

private:
    std::shared_ptr<ui::Label> label_;
};

}  // namespace vistrel
