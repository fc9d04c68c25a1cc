#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/BaseView.h"
#include "ui/controls/Label.h"

namespace vistrel {

// The base of the instruction pages: a message of up to two lines along the top. Make with
// ui::make<T>().
class VisionTestInstructionPageView : public BaseView {
public:
    explicit VisionTestInstructionPageView(ui::MakeKey key);

    // The message label's text (no value when it is empty).
    std::optional<std::string> message() const;
    void setMessage(std::optional<std::string> message);

    const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }

protected:
    void setup() override;

private:
    std::shared_ptr<ui::Label> messageLabel_;
};

}  // namespace vistrel
