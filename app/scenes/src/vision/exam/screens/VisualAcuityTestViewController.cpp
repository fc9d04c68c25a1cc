/*
 * Builds the visual acuity screen: one letter whose cap height matches the point size that the
 * question's acuity calls for at testDistance(). fontSizePerLetterHeight converts a wanted cap
 * height into a font size, and fontSize applies it to VisualAcuityTestQuestion::pointSize. show
 * sets the options, the letter and its font, and records shownAcuity_. viewDidLayoutSubviews then
 * recomputes the size for that acuity after each layout pass.
 */
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"

#include <optional>

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/instruction/TestDistance.h"
#include "scenes/vision/exam/screens/VisualAcuityTestEngine.h"
#include "support/BindWeak.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// The ratio is measured with the same weight the letters are drawn in, so the measurement matches
// what is shown.
constexpr ui::FontWeight letterWeight = ui::FontWeight::bold;

// No font of its own until the first question gives it one.
std::shared_ptr<ui::Label> makeLetterView() {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(Asset::ash().color());
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

VisualAcuityTestViewController::VisualAcuityTestViewController(ui::MakeKey key,
                                                               std::shared_ptr<AppWorld> world)
    : VisualAcuityTestViewController(key, std::move(world), std::make_shared<VisualAcuityTestViewModel>()) {}

VisualAcuityTestViewController::VisualAcuityTestViewController(
    ui::MakeKey key, std::shared_ptr<AppWorld> world, std::shared_ptr<VisualAcuityTestViewModel> viewModel)
    : VisionTestViewController(key, world, std::make_unique<VisualAcuityTestEngine>(viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), true)),
      letterView_(makeLetterView()),
      viewModel_(std::move(viewModel)) {}

// For example, if a 100-point face had a cap height of 70, the ratio would be about 1.43, and a
// wanted cap height of 10 would become a font of about 14.3 points.
double VisualAcuityTestViewController::fontSizePerLetterHeight() {
    // The static local is computed on the first call and reused afterwards.
    static const double ratio = [] {
        // Large enough that the measured height carries no rounding worth speaking of.
        const ui::Font face = appFont(100, letterWeight);
        return face.size() / face.capHeight();
    }();
    return ratio;
}

double VisualAcuityTestViewController::fontSize(double acuity) {
    // The point size from the question is treated as the cap height the letter must have.
    return VisualAcuityTestQuestion::pointSize(acuity, testDistance()) * fontSizePerLetterHeight();
}

void VisualAcuityTestViewController::bindItem() {
    bindWeak(viewModel_->currentQuestion.publisher().compactMap(
                 [](const std::optional<VisualAcuityTestQuestion>& question) { return question; }),
             weakSelf<VisualAcuityTestViewController>(), &VisualAcuityTestViewController::show)
        .store(subscriptions_);
}

void VisualAcuityTestViewController::viewDidLayoutSubviews() {
    VisionTestViewController::viewDidLayoutSubviews();
    // Nothing is resized until the first question has been shown.
    if (!shownAcuity_) return;
    const double size = fontSize(*shownAcuity_);
    // The font is replaced only when the computed size differs from the current one.
    if (letterView_->font().size() != size) letterView_->setFont(appFont(size, letterWeight));
}

void VisualAcuityTestViewController::show(const VisualAcuityTestQuestion& question) {
    answerBar()->setOptions(question.options);
    answerBar()->reloadOptions();
    letterView_->setText(question.letter);
    // A new font for every question, even at the same level: the screen may have
    // changed.
    letterView_->setFont(appFont(fontSize(question.acuity), letterWeight));
    // Remembered so that later layout passes can recompute the size for this acuity.
    shownAcuity_ = question.acuity;
}

}  // namespace vistrel
