/*
 * Builds and runs the desktop page that stands in for an in-app browser. The constructor checks
 * the URL once and keeps the result in isWebPage_. That flag later picks the message text, enables
 * the open button and gates openInBrowser. viewDidLoad makes every subview and lays them out with
 * constraints, and a tint set before the view exists is stored and applied when it loads. Taps and
 * Escape reach done, which dismisses, and openInBrowser, which asks the application to open the
 * URL and shows or hides the failure line from the answer.
 */
#include "service_screens/documents/DocumentViewController.h"

#include <vector>

#include "fundrel/Assertions.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/URLScheme.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"

namespace services {
namespace {

const ui::Color barColor = ui::Color::hex(0xF9F9F9);
const ui::Color separatorColor = ui::Color::rgba(0.24, 0.24, 0.26, 0.29);
const ui::Color secondaryTextColor = ui::Color::hex(0x8E8E93);
constexpr double doneInset = 16;
constexpr double doneWidth = 56;
// Room kept on both sides of the address: 16 + 56 + 8 = 80 points, so the centred label never runs
// under "Done" and stays centred in the bar.
constexpr double sideRoom = doneInset + doneWidth + 8;

}  // namespace

DocumentViewController::DocumentViewController(ui::MakeKey key, std::string url)
    : ui::ViewController(key), url_(std::move(url)), isWebPage_(ui::isWebURL(url_)) {
    // Construction goes on after the report, with isWebPage_ false; that disables the open button
    // and picks the not-a-web-page message.
    if (!isWebPage_) fundrel::assertionWrapperFailure("the document view shows web pages only", url_);
}

void DocumentViewController::setPreferredControlTintColor(std::optional<ui::Color> color) {
    tint_ = color;
    applyTint();
}

void DocumentViewController::applyTint() {
    // Either button may still be null when the tint is set before viewDidLoad; the stored tint_ is
    // applied again at load once both exist.
    const auto tint = tint_.value_or(ui::Color::systemBlue());
    if (done_) done_->setTitleColor(tint);
    if (open_) {
        open_->setTitleColor(tint);
        // The open button is disabled for non-web URLs, so the disabled state gets the tint at 35%
        // opacity.
        open_->setTitleColor(tint.withAlpha(0.35), ui::ControlState::disabled);
    }
}

void DocumentViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(ui::Color::white());
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The button actions capture only this weak reference, so they don't keep the controller
    // alive, and a tap after it is gone does nothing.
    std::weak_ptr<DocumentViewController> weak = std::static_pointer_cast<DocumentViewController>(shared());

    // The bar reaches up under the top inset, as a phone's navigation bar does.
    bar_ = std::make_shared<ui::View>();
    bar_->setBackgroundColor(barColor);
    root.addSubview(bar_);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(separatorColor);
    bar_->addSubview(separator);

    done_ = std::make_shared<ui::Button>();
    done_->setTitle("Done");
    done_->titleLabel()->setFont(ui::Font::system(17, ui::FontWeight::semibold));
    doneTap_ = done_->addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->done();
    });
    bar_->addSubview(done_);

    address_ = std::make_shared<ui::Label>(url_);
    address_->setFont(ui::Font::system(13));
    address_->setTextColor(ui::Color::black());
    address_->setTextAlignment(ui::TextAlignment::center);
    address_->setLineBreakMode(ui::LineBreakMode::byTruncatingMiddle);
    bar_->addSubview(address_);

    message_ = std::make_shared<ui::Label>(isWebPage_ ? "This page opens in your web browser."
                                                      : "This address is not a web page.");
    message_->setFont(ui::Font::system(17));
    message_->setTextColor(secondaryTextColor);
    message_->setTextAlignment(ui::TextAlignment::center);
    message_->setNumberOfLines(0);
    root.addSubview(message_);

    open_ = std::make_shared<ui::Button>();
    open_->setTitle("Open in Browser");
    open_->titleLabel()->setFont(ui::Font::system(17, ui::FontWeight::semibold));
    open_->setEnabled(isWebPage_);
    openTap_ = open_->addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->openInBrowser();
    });
    root.addSubview(open_);
    applyTint();

    openFailure_ = std::make_shared<ui::Label>("No web browser could be opened.");
    openFailure_->setFont(ui::Font::system(15));
    openFailure_->setTextColor(secondaryTextColor);
    openFailure_->setTextAlignment(ui::TextAlignment::center);
    openFailure_->setNumberOfLines(0);
    // Stays hidden until an attempt to open the page fails.
    openFailure_->setHidden(true);
    root.addSubview(openFailure_);

    auto bar = ui::anchors(*bar_), line = ui::anchors(*separator), done = ui::anchors(*done_);
    auto address = ui::anchors(*address_), message = ui::anchors(*message_), open = ui::anchors(*open_);
    auto failure = ui::anchors(*openFailure_);
    // The bar runs from the screen top to 44 below the safe top, so its height is the top inset
    // plus 44. The message ends 8 above the safe area's centre and the button starts 8 below it,
    // so the pair straddles the middle. The failure line sits 4 under the button, within the
    // message's 40-point side insets.
    ui::LayoutConstraint::activate({
        bar.top().constraintEqualTo(screen.top()),
        bar.leading().constraintEqualTo(screen.leading()),
        bar.trailing().constraintEqualTo(screen.trailing()),
        bar.bottom().constraintEqualTo(safe.top(), barHeight),
        line.leading().constraintEqualTo(bar.leading()),
        line.trailing().constraintEqualTo(bar.trailing()),
        line.bottom().constraintEqualTo(bar.bottom()),
        line.height().constraintEqualToConstant(0.5),
        done.leading().constraintEqualTo(bar.leading(), doneInset),
        done.bottom().constraintEqualTo(bar.bottom()),
        done.height().constraintEqualToConstant(barHeight),
        done.width().constraintEqualToConstant(doneWidth),
        // Centred in the bar, clear of "Done" on either side.
        address.leading().constraintEqualTo(bar.leading(), sideRoom),
        address.trailing().constraintEqualTo(bar.trailing(), -sideRoom),
        address.centerY().constraintEqualTo(done.centerY()),
        message.leading().constraintEqualTo(screen.leading(), 40),
        message.trailing().constraintEqualTo(screen.trailing(), -40),
        message.bottom().constraintEqualTo(safe.centerY(), -8),
        open.centerX().constraintEqualTo(screen.centerX()),
        open.top().constraintEqualTo(safe.centerY(), 8),
        open.height().constraintEqualToConstant(barHeight),
        failure.leading().constraintEqualTo(message.leading()),
        failure.trailing().constraintEqualTo(message.trailing()),
        failure.top().constraintEqualTo(open.bottom(), 4),
    });
}

void DocumentViewController::pressesBegan(ui::KeyboardHIDUsage key) {
    // Other keys go to the base class; only Escape is treated as "Done".
    if (key != ui::KeyboardHIDUsage::keyboardEscape) return ui::ViewController::pressesBegan(key);
    done();
}

void DocumentViewController::done() {
    dismiss(true);
}

void DocumentViewController::openInBrowser() {
    // The method is public, so this check holds even though the button is already disabled for
    // such URLs.
    if (!isWebPage_) return;
    auto& application = ui::Application::shared();
    if (!application.canOpenURL(url_)) {
        // When canOpenURL says no, the failure line shows at once and open is never called.
        showOpenFailure(true);
        return;
    }
    // The answer may come once the desktop's opener has finished, perhaps after the view has gone.
    std::weak_ptr<DocumentViewController> weak = std::static_pointer_cast<DocumentViewController>(shared());
    application.open(url_, [weak](bool opened) {
        // A success also hides a failure line left over from an earlier attempt.
        if (auto page = weak.lock()) page->showOpenFailure(!opened);
    });
}

void DocumentViewController::showOpenFailure(bool failed) {
    // The label is null before the view has loaded, and then there is no line to show.
    if (openFailure_) openFailure_->setHidden(!failed);
}

}  // namespace services
