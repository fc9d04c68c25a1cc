#pragma once

#include <memory>
#include <string>

#include "kit/BaseViewController.h"
#include "ui/controls/Label.h"

namespace vistrel {

// TEMPORARY: holds the place of the vision tab, whose screen is not wired into the home screen yet;
// it shows the tab's name. Goes once that screen takes its tab.
class PendingTabScene : public BaseViewController {
public:
    explicit PendingTabScene(std::string name);

    void viewDidLoad() override;

private:
    std::shared_ptr<ui::Label> nameLabel_;
};

}  // namespace vistrel
