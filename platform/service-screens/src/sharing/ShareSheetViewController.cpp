/*
 * Builds the share sheet and carries its result back. viewDidLoad places Cancel at the bottom of
 * the source rectangle, capped above the safe area, and stacks the card on top of it; the Copy row
 * is added only when offers allows copying. Copy, Cancel, Escape and a veil tap all end in finish,
 * which runs once. It sets finished_, which turns later requests away, and disables both buttons.
 * The completion is then moved out and passed to dismiss, so it runs after the sheet is gone.
 */
#include "service_screens/sharing/ShareSheetViewController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/Pasteboard.h"
#include "ui/input/TapGestureRecognizer.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/views/View.h"

namespace services {
namespace {

const ui::Color veilColor = ui::Color::black().withAlpha(0.4);
const ui::Color secondaryTextColor = ui::Color::hex(0x8E8E93);
const ui::Color textBoxColor = ui::Color::hex(0xF2F2F7);
const ui::Color separatorColor = ui::Color::rgba(0.24, 0.24, 0.26, 0.29);
const ui::Color highlightColor = ui::Color::white(0.9);
constexpr double hairline = 0.5;
constexpr double textInset = 16;

std::shared_ptr<ui::Button> makeRowButton(const std::string& title, ui::FontWeight weight) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title);
    button->setTitleColor(ui::Color::systemBlue());
    button->titleLabel()->setFont(ui::Font::system(20, weight));
    // A one-by-one image filled with highlightColor serves as the highlighted background, so a
    // pressed row shows that fill.
    button->setBackgroundImage(ui::Image::filled(highlightColor, {1, 1}), ui::ControlState::highlighted);
    return button;
}

const std::string& emptyText() {
    // Static, so the reference that sharedText returns stays valid after the call.
    static const std::string empty;
    return empty;
}

}  // namespace

ShareSheetViewController::ShareSheetViewController(ui::MakeKey key, ShareContent content, ui::Rect sourceRect,
                                                   ShareActivityProvider::Completion completion)
    : ui::ViewController(key),
      content_(std::move(content)),
      sourceRect_(sourceRect),
      completion_(std::move(completion)) {
    // Over-full-screen presentation leaves the presenting screen drawn under the semi-transparent
    // veil.
    setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
    setModalInPresentation(true);
}

const std::string& ShareSheetViewController::sharedText() const {
    const auto* text = content_.item.asText();
    return text ? *text : emptyText();
}

bool ShareSheetViewController::offers(const ActivityType& activity) const {
    // With no exclusion list, every activity is offered; otherwise an activity is offered unless
    // it appears in the list.
    if (!content_.excludedActivityTypes) return true;
    const auto& excluded = *content_.excludedActivityTypes;
    return std::find(excluded.begin(), excluded.end(), activity) == excluded.end();
}

void ShareSheetViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(veilColor);
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The sheet's width is the source width less an 8-point margin on each side, never negative: a
    // 375-wide source gives 359, and a 10-wide one gives 0.
    const double width = std::max(0.0, sourceRect_.width() - 2 * margin);
    std::weak_ptr<ShareSheetViewController> weak =
        std::static_pointer_cast<ShareSheetViewController>(shared());

    cancel_ = makeRowButton("Cancel", ui::FontWeight::semibold);
    cancel_->setBackgroundColor(ui::Color::white());
    cancel_->layer().setCornerRadius(cornerRadius);
    cancel_->setClipsToBounds(true);
    cancelTap_ = cancel_->addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control&, const ui::Event*) {
        if (auto sheet = weak.lock()) sheet->cancel();
    });
    root.addSubview(cancel_);
    auto cancel = ui::anchors(*cancel_);
    // At the bottom of the source rectangle, but never below the safe area.
    auto atSource = cancel.bottom().constraintEqualTo(screen.top(), sourceRect_.maxY() - margin);
    // This is below required priority, so when maxY - 8 would fall under safe bottom - 8 the
    // required cap wins. With maxY 812 and a safe bottom at 778, the Cancel row ends at 770, not
    // 804.
    atSource->setPriority(ui::LayoutPriority::defaultHigh);
    ui::LayoutConstraint::activate({
        cancel.leading().constraintEqualTo(screen.leading(), sourceRect_.minX() + margin),
        cancel.width().constraintEqualToConstant(width),
        cancel.height().constraintEqualToConstant(rowHeight),
        cancel.bottom().constraintLessThanOrEqualTo(safe.bottom(), -margin),
        atSource,
    });

    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(ui::Color::white());
    card_->layer().setCornerRadius(cornerRadius);
    card_->setClipsToBounds(true);
    root.addSubview(card_);
    auto card = ui::anchors(*card_);
    // The card gets no height or top constraint: its contents fix its height, and since it is
    // pinned 8 above Cancel it grows upward.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> constraints{
        card.leading().constraintEqualTo(cancel.leading()),
        card.width().constraintEqualTo(cancel.width()),
        card.bottom().constraintEqualTo(cancel.top(), -margin),
    };

    // The content's subject titles the card when it has one.
    heading_ = std::make_shared<ui::Label>(content_.subject.value_or("Share"));
    heading_->setFont(ui::Font::system(13, ui::FontWeight::semibold));
    heading_->setTextColor(secondaryTextColor);
    heading_->setTextAlignment(ui::TextAlignment::center);
    card_->addSubview(heading_);
    auto heading = ui::anchors(*heading_);
    constraints.push_back(heading.top().constraintEqualTo(card.top(), 14));
    constraints.push_back(heading.leading().constraintEqualTo(card.leading(), textInset));
    constraints.push_back(heading.trailing().constraintEqualTo(card.trailing(), -textInset));

    auto box = std::make_shared<ui::View>();
    box->setBackgroundColor(textBoxColor);
    box->layer().setCornerRadius(8);
    card_->addSubview(box);
    text_ = std::make_shared<ui::Label>(sharedText());
    text_->setFont(ui::Font::system(15));
    text_->setNumberOfLines(3);
    text_->setLineBreakMode(ui::LineBreakMode::byCharWrapping);
    // This matches the text's real width. The box is inset 16 from each side of the card and the
    // text 10 inside the box, 52 in all, so a width of 359 gives 307.
    text_->setPreferredMaxLayoutWidth(std::max(0.0, width - 2 * textInset - 20));
    box->addSubview(text_);
    auto boxAnchors = ui::anchors(*box), text = ui::anchors(*text_);
    constraints.push_back(boxAnchors.top().constraintEqualTo(heading.bottom(), 10));
    constraints.push_back(boxAnchors.leading().constraintEqualTo(card.leading(), textInset));
    constraints.push_back(boxAnchors.trailing().constraintEqualTo(card.trailing(), -textInset));
    constraints.push_back(text.top().constraintEqualTo(boxAnchors.top(), 10));
    constraints.push_back(text.bottom().constraintEqualTo(boxAnchors.bottom(), -10));
    constraints.push_back(text.leading().constraintEqualTo(boxAnchors.leading(), 10));
    constraints.push_back(text.trailing().constraintEqualTo(boxAnchors.trailing(), -10));

    // When copying is not offered, copy_ stays null, and copyText and finish both check for that.
    if (offers(ActivityType::copyToPasteboard())) {
        auto separator = std::make_shared<ui::View>();
        separator->setBackgroundColor(separatorColor);
        card_->addSubview(separator);
        copy_ = makeRowButton("Copy", ui::FontWeight::regular);
        copyTap_ = copy_->addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control&, const ui::Event*) {
            if (auto sheet = weak.lock()) sheet->copyText();
        });
        card_->addSubview(copy_);
        auto line = ui::anchors(*separator), copy = ui::anchors(*copy_);
        constraints.push_back(line.top().constraintEqualTo(boxAnchors.bottom(), 16));
        constraints.push_back(line.leading().constraintEqualTo(card.leading()));
        constraints.push_back(line.trailing().constraintEqualTo(card.trailing()));
        constraints.push_back(line.height().constraintEqualToConstant(hairline));
        constraints.push_back(copy.top().constraintEqualTo(line.bottom()));
        constraints.push_back(copy.leading().constraintEqualTo(card.leading()));
        constraints.push_back(copy.trailing().constraintEqualTo(card.trailing()));
        constraints.push_back(copy.height().constraintEqualToConstant(rowHeight));
        constraints.push_back(copy.bottom().constraintEqualTo(card.bottom()));
    } else {
        // Without the Copy row, the box itself closes the card, 16 above its bottom.
        constraints.push_back(boxAnchors.bottom().constraintEqualTo(card.bottom(), -textInset));
    }
    ui::LayoutConstraint::activate(constraints);

    // The buttons still get their own taps.
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->setCancelsTouchesInView(false);
    tap->addTarget(std::static_pointer_cast<ShareSheetViewController>(shared()),
                   &ShareSheetViewController::veilTapped);
    root.addGestureRecognizer(tap);
}

void ShareSheetViewController::pressesBegan(ui::KeyboardHIDUsage key) {
    if (key != ui::KeyboardHIDUsage::keyboardEscape) return ui::ViewController::pressesBegan(key);
    cancel();
}

void ShareSheetViewController::veilTapped(ui::TapGestureRecognizer& recognizer) {
    // Only a finished tap counts; the recognizer's earlier states are ignored.
    if (recognizer.state() != ui::GestureRecognizer::State::ended) return;
    auto location = recognizer.location(view().get());
    // card_ and cancel_ are both subviews of the root, so their frames share the tap location's
    // coordinates; a tap on either is left to the buttons.
    if (!card_->frame().contains(location) && !cancel_->frame().contains(location)) cancel();
}

void ShareSheetViewController::copyText() {
    // The method is public, so it checks for itself that the sheet is still open and that copying
    // was offered.
    if (finished_ || !copy_) return;
    // An item without text copies an empty string.
    ui::Pasteboard::general()->setString(sharedText());
    finish(true, ActivityType::copyToPasteboard());
}

void ShareSheetViewController::cancel() {
    if (finished_) return;
    finish(false, std::nullopt);
}

void ShareSheetViewController::finish(bool shared, std::optional<ActivityType> activity) {
    // Set first, so an Escape or veil tap arriving during the dismiss animation is turned away by
    // copyText and cancel.
    finished_ = true;
    if (copy_) copy_->setEnabled(false);
    if (cancel_) cancel_->setEnabled(false);
    // Moving the completion out leaves completion_ empty; the lambda's copy runs only when dismiss
    // calls it, after the sheet is gone.
    auto completion = std::move(completion_);
    dismiss(true, [completion, shared, activity] {
        // Guarded because the caller may have passed an empty function.
        if (completion) completion(shared, activity);
    });
}

}  // namespace services
