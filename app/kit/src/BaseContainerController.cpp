#include "kit/BaseContainerController.h"

#include "fundrel/Assertions.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "ui/views/View.h"

namespace vistrel {

namespace {
// The root is never absent: a missing one is replaced by an empty screen.
std::shared_ptr<ui::ViewController> orEmptyScreen(std::shared_ptr<ui::ViewController> root) {
    if (root) return root;
    fundrel::assertionWrapperFailure("missing root view controller", "a container needs a root controller");
    return ui::make<BaseViewController>();
}
}  // namespace

BaseContainerController::BaseContainerController(ui::MakeKey key,
                                                 std::shared_ptr<ui::ViewController> rootViewController)
    : BaseViewController(key), root_(orEmptyScreen(std::move(rootViewController))) {}

void BaseContainerController::setRootViewController(std::shared_ptr<ui::ViewController> root) {
    root_ = orEmptyScreen(std::move(root));
}

void BaseContainerController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::clear());
    // A root that already has a parent stays where it is.
    if (!root_->parent()) fundrel_ui::addFullscreenChild(*this, root_);
}

}  // namespace vistrel
