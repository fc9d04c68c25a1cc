/*
 * Builds a centred modal alert card with a title, a message and one button per added action, laid
 * out with constraints when the view loads. Actions must be added before the view loads, since
 * viewDidLoad makes the buttons once from actions_. A button tap calls choose, which accepts only
 * the first choice, disables every button and runs that action's handler in the dismissal's
 * completion, after the alert has gone. The controller owns its AlertTransitioningDelegate, which
 * supplies the fade-and-scale animation for presenting and dismissing.
 */
#include "fundrel_ui/AlertController.h"

#include <algorithm>

#include "fundrel_ui/AlertTransitioningDelegate.h"
#include "fundrel_ui/ColorImage.h"
#include "fundrel_ui/ExtendedButton.h"
#include "fundrel_ui/SystemFont.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace fundrel_ui {
namespace {

// Horizontal room between the card's edges and the title and message labels; makeLabel's wrapping
// width uses it too.
constexpr double textInset = 16;
// The least room kept on each side of a button's title.
constexpr double buttonTextInset = 8;
// Thickness of the separator under the message and of the dividers between buttons.
constexpr double hairline = 0.5;
// Drawn over the whole presenting screen, which stays visible under the alert.
const ui::Color dimColor = ui::Color::black().withAlpha(0.4);
const ui::Color separatorColor = ui::Color::rgba(0.24, 0.24, 0.26, 0.29);
// Shown as a button's background while it is highlighted.
const ui::Color highlightColor = ui::Color::white(0.9);

}  // namespace

// The title goes through the controller's own title, which viewDidLoad reads back for the title
// label.
AlertController::AlertController(ui::MakeKey key, std::string title, std::string message)
    : ui::ViewController(key), message_(std::move(message)) {
    setTitle(std::move(title));
    // Over-full-screen presentation keeps the presenting screen in the window beneath the dimmed
    // view.
    setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
    setModalInPresentation(true);
    // The controller holds its transition; the toolkit's link to it is weak.
    transition_ = std::make_shared<AlertTransitioningDelegate>();
    setTransitioningDelegate(transition_);
}

void AlertController::addAction(Action action) {
    actions_.push_back(std::move(action));
}

// Title labels are 17-point semibold and message labels 13-point regular. Both are centred and
// wrap onto any number of lines. The preferred width equals the room left by the leading and
// trailing constraints set in viewDidLoad.
std::shared_ptr<ui::Label> AlertController::makeLabel(const std::string& text, bool title) const {
    auto label = std::make_shared<ui::Label>(text);
    label->setFont(systemFont(title ? 17 : 13, title ? ui::FontWeight::semibold : ui::FontWeight::regular));
    label->setTextAlignment(ui::TextAlignment::center);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(cardWidth - 2 * textInset);
    return label;
}

void AlertController::viewDidLoad() {
    view()->setBackgroundColor(dimColor);

    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(ui::Color::white());
    card_->layer().setCornerRadius(14);
    card_->setClipsToBounds(true);
    view()->addSubview(card_);
    // The card has a fixed width and sits at the root's centre; its height comes from the vertical
    // chain of labels, separator and buttons.
    auto card = ui::anchors(*card_), root = ui::anchors(*view());
    std::vector<std::shared_ptr<ui::LayoutConstraint>> constraints{
        card.width().constraintEqualToConstant(cardWidth),
        card.centerX().constraintEqualTo(root.centerX()),
        card.centerY().constraintEqualTo(root.centerY()),
    };

    auto titleLabel = makeLabel(title(), true);
    auto messageLabel = makeLabel(message_, false);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(separatorColor);
    // Both labels get the same side insets; the trailing constant is negative because it is
    // measured toward the card's trailing edge.
    for (const auto& v : {titleLabel, messageLabel}) {
        card_->addSubview(v);
        auto a = ui::anchors(*v);
        constraints.push_back(a.leading().constraintEqualTo(card.leading(), textInset));
        constraints.push_back(a.trailing().constraintEqualTo(card.trailing(), -textInset));
    }
    card_->addSubview(separator);
    auto t = ui::anchors(*titleLabel), m = ui::anchors(*messageLabel), s = ui::anchors(*separator);
    // Vertical chain: title 20 below the card's top, message 4 below the title, separator 20 below
    // the message.
    constraints.push_back(t.top().constraintEqualTo(card.top(), 20));
    constraints.push_back(m.top().constraintEqualTo(t.bottom(), 4));
    constraints.push_back(s.top().constraintEqualTo(m.bottom(), 20));
    constraints.push_back(s.leading().constraintEqualTo(card.leading()));
    constraints.push_back(s.trailing().constraintEqualTo(card.trailing()));
    constraints.push_back(s.height().constraintEqualToConstant(hairline));

    // The buttons share one row equally while every title fits its share, and otherwise stand in a
    // column, as the system's alerts do; a hairline between neighbours either way.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(shared());
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const auto& action = actions_[i];
        auto button = std::make_shared<ExtendedButton>();
        button->setTitle(action.title);
        button->setTitleColor(ui::Color::systemBlue());
        button->titleLabel()->setFont(systemFont(
            17, action.style == ActionStyle::preferred ? ui::FontWeight::semibold : ui::FontWeight::regular));
        button->setBackgroundImage(image(highlightColor, {1, 1}), ui::ControlState::highlighted);
        // An alpha of 1 keeps the button opaque while highlighted, so only the highlight
        // background marks the press.
        button->setHightlightAlpha(1);
        button
            ->addAction(ui::ControlEvents::touchUpInside,
                        [weak, i](ui::Control&, const ui::Event*) {
                            if (auto alert = weak.lock()) alert->choose(i);
                        })
            .store(buttonActions_);
        card_->addSubview(button);
        buttons_.push_back(button);
    }
    // At least 1, so an alert without actions does not divide by zero. For two buttons, share is
    // half the card width less a quarter point, because one hairline divider is split between the
    // two.
    auto count = double(std::max<std::size_t>(buttons_.size(), 1));
    double share = (cardWidth - (count - 1) * hairline) / count;
    // More than two buttons always go into a column. Otherwise any title wider than its share less
    // buttonTextInset on each side puts them into a column.
    bool inColumn =
        buttons_.size() > 2 || std::any_of(buttons_.begin(), buttons_.end(), [&](const auto& button) {
            return button->titleLabel()->intrinsicContentSize().width > share - 2 * buttonTextInset;
        });
    std::shared_ptr<ui::View> previous;
    for (const auto& button : buttons_) {
        auto b = ui::anchors(*button);
        constraints.push_back(b.height().constraintEqualToConstant(buttonHeight));
        std::shared_ptr<ui::View> divider;
        if (previous) {
            divider = std::make_shared<ui::View>();
            divider->setBackgroundColor(separatorColor);
            card_->addSubview(divider);
        }
        // In a column the first button hangs from the separator, and each later one hangs from a
        // divider below the one before. Only the last button is pinned to the card's bottom.
        if (inColumn) {
            constraints.push_back(b.leading().constraintEqualTo(card.leading()));
            constraints.push_back(b.trailing().constraintEqualTo(card.trailing()));
            if (divider) {
                auto d = ui::anchors(*divider);
                constraints.push_back(d.top().constraintEqualTo(ui::anchors(*previous).bottom()));
                constraints.push_back(d.height().constraintEqualToConstant(hairline));
                constraints.push_back(d.leading().constraintEqualTo(card.leading()));
                constraints.push_back(d.trailing().constraintEqualTo(card.trailing()));
                constraints.push_back(b.top().constraintEqualTo(d.bottom()));
            } else {
                constraints.push_back(b.top().constraintEqualTo(s.bottom()));
            }
            if (button == buttons_.back()) constraints.push_back(b.bottom().constraintEqualTo(card.bottom()));
        } else {
            // In a row every button spans from the separator to the card's bottom. Each width is
            // 1/count of the card less its part of the dividers, which equals share.
            constraints.push_back(b.top().constraintEqualTo(s.bottom()));
            constraints.push_back(b.bottom().constraintEqualTo(card.bottom()));
            constraints.push_back(b.width().constraintEqualTo(card.width(), ui::Multiplier{1 / count},
                                                              -(count - 1) * hairline / count));
            if (divider) {
                auto d = ui::anchors(*divider);
                constraints.push_back(d.leading().constraintEqualTo(ui::anchors(*previous).trailing()));
                constraints.push_back(d.width().constraintEqualToConstant(hairline));
                constraints.push_back(d.top().constraintEqualTo(b.top()));
                constraints.push_back(d.bottom().constraintEqualTo(b.bottom()));
                constraints.push_back(b.leading().constraintEqualTo(d.trailing()));
            } else {
                constraints.push_back(b.leading().constraintEqualTo(card.leading()));
            }
        }
        previous = button;
    }
    // With no buttons the separator closes the chain, so the card still gets a height.
    if (actions_.empty()) constraints.push_back(s.bottom().constraintEqualTo(card.bottom()));
    ui::LayoutConstraint::activate(constraints);
}

// chosen_ makes every tap after the first one, and any index outside the actions, do nothing. The
// handler is copied out and only called in the dismissal's completion, so it runs once the alert
// is off screen.
void AlertController::choose(std::size_t index) {
    if (chosen_ || index >= actions_.size()) return;
    chosen_ = true;
    for (const auto& button : buttons_) button->setEnabled(false);
    auto handler = actions_[index].handler;
    dismiss(true, [handler] {
        if (handler) handler();
    });
}

}  // namespace fundrel_ui
