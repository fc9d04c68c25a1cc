#pragma once

#include <memory>
#include <optional>

#include "reactive/AnyCancellable.h"
#include "service_screens/sharing/ShareActivityProvider.h"
#include "services/sharing/ShareContent.h"
#include "ui/controllers/ViewController.h"
#include "ui/geometry/Rect.h"

namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
class View;
}  // namespace ui

namespace services {

// The desktop's share sheet. Presented over the screen it shares from, which stays visible under
// a dimmed veil, it stands at the bottom of the source rectangle (kept inside the safe area): a
// card with the heading, the one shared text and "Copy", and apart from it "Cancel". Copy puts
// the text on the general pasteboard; either button dismisses the sheet, and the completion then
// learns whether the text was shared and how. Escape and a tap on the veil outside the sheet act as
// Cancel. Only the first of them counts.
class ShareSheetViewController : public ui::ViewController {
public:
    static constexpr double margin = 8;
    static constexpr double rowHeight = 57;
    static constexpr double cornerRadius = 13;

    // `sourceRect` is in window coordinates.
    ShareSheetViewController(ui::MakeKey key, ShareContent content, ui::Rect sourceRect,
                             ShareActivityProvider::Completion completion);

    const ShareContent& content() const { return content_; }
    ui::Rect sourceRect() const { return sourceRect_; }
    // The text shared: the item's text (empty for an item without one).
    const std::string& sharedText() const;

    // Made with the view. The copy button is absent when the content excludes copying.
    const std::shared_ptr<ui::View>& cardView() const { return card_; }
    const std::shared_ptr<ui::Label>& headingLabel() const { return heading_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return text_; }
    const std::shared_ptr<ui::Button>& copyButton() const { return copy_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancel_; }

    void pressesBegan(ui::KeyboardHIDUsage key) override;

    // The two buttons' actions.
    void copyText();
    void cancel();

protected:
    void viewDidLoad() override;

private:
    bool offers(const ActivityType& activity) const;
    void veilTapped(ui::TapGestureRecognizer& recognizer);
    void finish(bool shared, std::optional<ActivityType> activity);

    ShareContent content_;
    ui::Rect sourceRect_;
    ShareActivityProvider::Completion completion_;
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<ui::Label> heading_;
    std::shared_ptr<ui::Label> text_;
    std::shared_ptr<ui::Button> copy_;
    std::shared_ptr<ui::Button> cancel_;
    reactive::AnyCancellable copyTap_;
    reactive::AnyCancellable cancelTap_;
    bool finished_ = false;
};

}  // namespace services
