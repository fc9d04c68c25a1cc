#pragma once

#include <memory>
#include <optional>

#include "kit/BaseViewController.h"
#include "kit/BlurView.h"
#include "kit/Feedback.h"
#include "kit/PopupTransitionable.h"
#include "ui/geometry/Size.h"
#include "ui/input/TapGestureRecognizer.h"

namespace vistrel {

// The base of the application's popups: presented over the whole screen, it blurs what lies below
// at a quarter strength and shows a white rounded card of a fixed size in the middle, arriving and
// leaving with the popup transition. Subclasses fill contentView and decide what a tap outside the
// card does (a plain popup stays open). Its whoosh plays through the feedback it is made with. Make
// with ui::make<T>().
class Popup : public BaseViewController, public PopupTransitionable {
public:
    // The card's size: 320 x 400, or a size of its own.
    class ContentSize {
    public:
        static constexpr ui::Size normalSize{320, 400};
        static ContentSize normal() { return ContentSize(std::nullopt); }
        static ContentSize custom(ui::Size size) { return ContentSize(size); }
        ui::Size size() const { return custom_.value_or(normalSize); }
        bool isNormal() const { return !custom_; }
        friend bool operator==(const ContentSize&, const ContentSize&) = default;

    private:
        explicit ContentSize(std::optional<ui::Size> custom) : custom_(custom) {}
        std::optional<ui::Size> custom_;
    };

    static constexpr double blurIntensity = 0.25;
    static constexpr double cornerRadius = 20;

    Popup(ui::MakeKey key, ContentSize contentSize, std::shared_ptr<Feedback> feedback);

    ContentSize contentSize() const { return contentSize_; }
    // The white card; subclasses put their content into it.
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    // Covers the screen above the blur and holds the card.
    std::shared_ptr<ui::View> workspace() const override { return workspace_; }
    const std::shared_ptr<BlurView>& blurView() const { return blurView_; }
    // What the popup's transition and its buttons give besides the picture.
    const std::shared_ptr<Feedback>& feedback() const { return feedback_; }

    bool playsTransitionSound() const override { return true; }
    const std::shared_ptr<ui::View>& view() override { return ui::ViewController::view(); }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // A tap on the popup outside the card; nothing here.
    virtual void didTapOutside() {}

private:
    void onTap(ui::TapGestureRecognizer& recognizer);

    ContentSize contentSize_;
    std::shared_ptr<Feedback> feedback_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::View> workspace_;
    std::shared_ptr<BlurView> blurView_;
};

}  // namespace vistrel
