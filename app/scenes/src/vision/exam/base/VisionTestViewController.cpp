/*
 * The test screen puts a navigation bar at the top, an answer bar at the bottom and the content
 * view between them. Each answer is graded against the engine's right answer and flashed on its
 * card with haptics. While the answer bar is disabled, the answer is passed to the engine after
 * the answerIdle delay. Engine publishers drive the bar's progress and covered eye and open an
 * instruction popup when the eye switches. Once the engine is finished, the result is built and
 * presented on top of the screen, and the finished test is recorded. closing_ and isGone stop late
 * steps once the user has left.
 */
#include "scenes/vision/exam/base/VisionTestViewController.h"

#include <utility>
#include <vector>

#include "core/Tweaks.h"
#include "fundrel/After.h"
#include "fundrel_ui/Option.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "kit/EnableUserInteraction.h"
#include "resources/Asset.h"
#include "resources/LocalizedStrings.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/base/RecordFinishedTest.h"
#include "scenes/vision/exam/base/RequestReviewIfNeeded.h"
#include "scenes/vision/exam/base/VisionLossColor.h"
#include "scenes/vision/exam/instruction/VisionTestInstruction.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "support/BindWeak.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"
#include "ui/views/Window.h"

namespace vistrel {
namespace {

// Presents on the topmost presented controller, so the popup still appears while another popup or
// alert is showing.
void presentInstructions(const std::shared_ptr<AppWorld>& world, ui::ViewController& screen,
                         std::vector<VisionTestInstruction> instructions, bool closable) {
    auto popup =
        ui::make<VisionTestInstructionPopup>(WorldFeedback::make(world), std::move(instructions), closable);
    fundrel_ui::topPresentedViewController(screen)->present(popup, true, [] {});
}

}  // namespace

VisionTestViewController::VisionTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world,
                                                   std::unique_ptr<VisionTestEngine> engine,
                                                   std::shared_ptr<VisionTestAnswerOptionsBar> answerBar)
    : BaseViewController(key),
      world_(std::move(world)),
      bar_(ui::make<VisionTestNavigationBar>(WorldFeedback::make(world_))),
      answerBar_(std::move(answerBar)),
      engine_(std::move(engine)) {}

VisionTestViewController::~VisionTestViewController() = default;

void VisionTestViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    layoutFrame();
    setupContent();
    bindItem();
    bindEngine();
}

void VisionTestViewController::layoutFrame() {
    auto& root = *view();
    root.setBackgroundColor(ui::Color::white());
    auto self = weakSelf<VisionTestViewController>();

    bar_->setDelegate(self.lock());
    root.addSubview(bar_);
    bar_->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    auto nav = ui::anchors(*bar_);
    // The bar keeps a fixed navigationBarHeight and is pinned to the top of the safe area, across
    // its full width.
    ui::LayoutConstraint::activate({
        nav.height().constraintEqualToConstant(navigationBarHeight),
        nav.top().constraintEqualTo(safe.top()),
        nav.centerX().constraintEqualTo(safe.centerX()),
        nav.width().constraintEqualTo(safe.width()),
    });

    answerBar_->setDelegate(self.lock());
    root.addSubview(answerBar_);
    answerBar_->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto answers = ui::anchors(*answerBar_);
    ui::LayoutConstraint::activate({
        answers.height().constraintEqualToConstant(answerBarHeight),
        answers.bottom().constraintEqualTo(safe.bottom()),
        answers.width().constraintEqualTo(safe.width()),
        answers.centerX().constraintEqualTo(safe.centerX()),
    });

    auto content = contentView();
    root.addSubview(content);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto edges = ui::anchors(root);
    auto box = ui::anchors(*content);
    // The content fills the gap between the two bars, inset by contentMargin on every side. The
    // bottom and right constants are negative to move those edges inward.
    ui::LayoutConstraint::activate({
        box.top().constraintEqualTo(nav.bottom(), contentMargin),
        box.bottom().constraintEqualTo(answers.top(), -contentMargin),
        box.left().constraintEqualTo(edges.left(), contentMargin),
        box.right().constraintEqualTo(edges.right(), -contentMargin),
    });
}

void VisionTestViewController::bindEngine() {
    auto self = weakSelf<VisionTestViewController>();
    // The subscriptions are kept in subscriptions_ and so last as long as the screen.
    bindWeak(engine_->progressPublisher(), self,
             [](VisionTestViewController& screen, const fundrel::Percent& progress) {
                 screen.bar_->setProgress(progress);
                 screen.bar_->updateLayout();
             })
        .store(subscriptions_);
    auto eyes = engine_->eyePublisher();
    // An engine without an eye publisher skips both eye bindings, and the bar's covered eye is
    // never set from it.
    if (!eyes) return;
    bindWeak(*eyes, self, [](VisionTestViewController& screen, const Eye& eye) {
        screen.bar_->setClosedEye(otherEye(eye));
        screen.bar_->updateLayout();
    }).store(subscriptions_);
    // The first eye is covered by the opening instructions, and a repeated eye is filtered out.
    // For example, the values left, left, right show one popup, for right, asking to cover the
    // left eye.
    bindWeak(eyes->removeDuplicates().dropFirst(1), self, &VisionTestViewController::showEyeSwitch)
        .store(subscriptions_);
}

void VisionTestViewController::viewDidFirstAppear(bool animated) {
    BaseViewController::viewDidFirstAppear(animated);
    auto eye = engine_->eye();
    // With no current eye, covered stays empty and the instruction reads "Keep both eyes open".
    std::optional<Eye> covered = eye ? std::optional<Eye>(otherEye(*eye)) : std::nullopt;
    // The opening popup is not closable, so a tap outside does not dismiss it; the eye-switch and
    // eye-tap popups are.
    presentInstructions(world_, *this,
                        {VisionTestInstruction::keepAwayCM(), VisionTestInstruction::close(covered)}, false);
}

void VisionTestViewController::showEyeSwitch(Eye eye) {
    presentInstructions(world_, *this, {VisionTestInstruction::close(otherEye(eye))}, true);
}

void VisionTestViewController::navigationBarDidTapEyes(VisionTestNavigationBar& bar) {
    // Uses the eye the bar shows, which the eye binding keeps equal to the other eye of the
    // engine's current eye.
    presentInstructions(world_, *this, {VisionTestInstruction::close(bar.closedEye())}, true);
}

void VisionTestViewController::navigationBarDidTapClose(VisionTestNavigationBar&) {
    close();
}

void VisionTestViewController::close() {
    auto self = weakSelf<VisionTestViewController>();
    auto alert =
        fundrel_ui::option(LocalizedStrings::areYouSure(), "You'll lose all progress",
                           LocalizedStrings::yes(), LocalizedStrings::cancel(), [self](bool positive) {
                               // A cancel, a screen already freed or a missing delegate each end
                               // the confirmation without doing anything.
                               if (!positive) return;
                               auto screen = self.lock();
                               if (!screen) return;
                               auto delegate = screen->delegate();
                               if (!delegate) return;
                               // From here on the run is abandoned: an answer still
                               // waiting for its delay must not end it.
                               screen->closing_ = true;
                               // The review request runs as the completion, once the screen has
                               // been dismissed.
                               delegate->dismiss(true, requestReviewIfNeeded);
                           });
    present(alert, true);
}

void VisionTestViewController::answerOptionsBar(VisionTestAnswerOptionsBar&, const std::string& value,
                                                const std::shared_ptr<VisionTestOptionButton>& button) {
    auto rightAnswer = engine_->rightAnswer();
    // When the engine has no right answer, every answer counts as wrong.
    bool right = rightAnswer && *rightAnswer == value;

    world_->haptics->play(HapticEvent::notification(right ? haptics::NotificationType::success
                                                          : haptics::NotificationType::error));
    if (button)
        button->cardView()->setBackgroundColor(right ? Asset::grass().color() : Asset::tomato().color());

    double idle = Tweaks::value(Tweaks::answerIdle());
    // The previous state is restored after the delay rather than forced on, so a bar that was
    // already disabled stays disabled.
    bool wasEnabled = answerBar_->isUserInteractionEnabled();
    answerBar_->setUserInteractionEnabled(false);
    fundrel::after(idle, enableUserInteraction(answerBar_, wasEnabled));

    // Holds the screen: the answer is handed on even if nothing else keeps the
    // screen alive; the step itself checks whether the run is still going.
    auto screen = std::static_pointer_cast<VisionTestViewController>(shared());
    fundrel::after(idle, [screen, button, value] { screen->advance(button, value); });
}

void VisionTestViewController::advance(const std::shared_ptr<VisionTestOptionButton>& button,
                                       const std::string& value) {
    // Drops the answer if the user confirmed closing or the screen has already left.
    if (closing_ || isGone()) return;
    // The card goes back to sky only when the engine asks for it; otherwise it keeps its green or
    // red.
    if (button && engine_->restoresAnsweredCard())
        button->cardView()->setBackgroundColor(Asset::sky().color());
    engine_->answer(value);
    finishIfNeeded();
}

void VisionTestViewController::finishIfNeeded() {
    if (engine_->isFinished()) showResult();
}

void VisionTestViewController::showResult() {
    // The result is built only once, so a later finish does nothing.
    if (result_) return;
    auto self = weakSelf<VisionTestViewController>();
    // Closing the result dismisses this whole screen and then asks for a review.
    result_ = ui::make<VisionTestResultViewController>(WorldFeedback::make(world_), [self] {
        auto screen = self.lock();
        if (!screen) return;
        if (auto delegate = screen->delegate()) delegate->dismiss(true, requestReviewIfNeeded);
    });
    auto grade = engine_->grade();
    result_->setLeftEyeColor(visionLossColor(grade.leftLoss));
    result_->setRightEyeColor(visionLossColor(grade.rightLoss));
    result_->setLeftEyeValue(grade.leftValue);
    result_->setRightEyeValue(grade.rightValue);
    presentResult();
}

void VisionTestViewController::presentResult() {
    // This method can be entered again through afterDismissal, so the guards are checked on every
    // call.
    if (closing_ || isGone() || resultPresented_) return;
    auto self = weakSelf<VisionTestViewController>();

    // Whatever the screen shows at this moment (an instruction, the close
    // confirmation) stays under the result; a screen on its way out cannot carry
    // it, so the result comes once it has left, on whatever is on top then.
    auto top = fundrel_ui::topPresentedViewController(*this);
    if (top->isBeingDismissed()) {
        top->afterDismissal([self] {
            if (auto screen = self.lock()) screen->presentResult();
        });
        return;
    }
    auto grade = engine_->grade();
    auto test = engine_->test();
    // The loss is captured at presentation. recordFinishedTest runs only in the first completion,
    // which sets resultPresented_.
    top->present(result_, true, [self, test, loss = grade.overallLoss()] {
        auto screen = self.lock();
        if (!screen || screen->resultPresented_) return;
        screen->resultPresented_ = true;
        recordFinishedTest(*screen->world_, test, loss);
    });
}

// A screen counts as gone while it is being dismissed, or when it is neither in a window nor
// presenting something. A screen under its own presentation therefore stays live even without a
// window.
bool VisionTestViewController::isGone() const {
    if (isBeingDismissed()) return true;
    return !window() && !presentedViewController();
}

}  // namespace vistrel
