#pragma once

#include <memory>

#include "service_screens/sharing/ShareActivityProvider.h"

namespace services {

// The sharing service: shows the desktop's share sheet (ShareSheetViewController). Main thread.
class ShareService final : public ShareActivityProvider {
public:
    static const std::shared_ptr<ShareService>& shared();

    void share(const ShareContent& content, ui::ViewController& presenter, ui::Rect sourceRect,
               Completion completion) override;
};

}  // namespace services
