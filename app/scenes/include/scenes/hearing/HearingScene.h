#pragma once

#include <memory>

#include "kit/BaseViewController.h"
#include "ui/controls/Label.h"

namespace vistrel {

// The hearing tab: hearing tests are announced, not offered. A title, "Coming Soon!" and a short
// message in fixed English; nothing to interact with.
class HearingScene : public BaseViewController {
public:
    explicit HearingScene(ui::MakeKey key);

    const std::shared_ptr<ui::Label>& comingLabel() const { return comingLabel_; }
    const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<ui::Label> comingLabel_;
    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
};

}  // namespace vistrel
