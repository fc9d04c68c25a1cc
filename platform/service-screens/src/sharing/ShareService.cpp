/*
 * Presents ShareSheetViewController behind the ShareActivityProvider interface. share converts the
 * anchor rectangle out of the presenter's view, then hands content, anchor and completion to a new
 * sheet that the presenter shows animated.
 */
#include "service_screens/sharing/ShareService.h"

#include "service_screens/sharing/ShareSheetViewController.h"
#include "ui/controllers/ViewController.h"
#include "ui/views/View.h"

namespace services {

const std::shared_ptr<ShareService>& ShareService::shared() {
    // Created on first use and kept for the rest of the program.
    static const auto service = std::make_shared<ShareService>();
    return service;
}

void ShareService::share(const ShareContent& content, ui::ViewController& presenter, ui::Rect sourceRect,
                         Completion completion) {
    // The sheet covers the window, so the anchor goes into window coordinates.
    const auto& view = presenter.view();
    auto anchor = view->convert(sourceRect, nullptr);
    auto sheet = ui::make<ShareSheetViewController>(content, anchor, std::move(completion));
    presenter.present(sheet, true);
}

}  // namespace services
