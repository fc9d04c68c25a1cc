/*
 * Test doubles for the base vision test screen. FakeRun holds a scripted answer sequence and its
 * published state, FakeEngine exposes that run through the VisionTestEngine interface, and
 * FakeTestScreen builds a VisionTestViewController around both. An answer sent to the engine goes
 * to the run, which scores it, moves to the next item or eye, and republishes options, eye and
 * progress. The screen's subscription turns each new options list into a reload of its answer bar.
 * The run is shared, so a test can script it and read answers and scores from the same object the
 * screen uses.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "support/BindWeak.h"
#include "ui/views/Make.h"

namespace testsupport {

// A run of a few two-option items, asked for the left eye and then again for the right one (or
// once with both eyes open), graded by the share of right answers.
class FakeRun {
public:
    FakeRun(std::vector<std::string> answers, bool eyeByEye)
        : answers_(std::move(answers)), eyeByEye_(eyeByEye) {
        // Publishes the first item's options and zero progress at once.
        publish();
    }

    void answer(const std::string& value) {
        // Every answer is kept in given, even one sent after the run has finished, which is
        // otherwise ignored.
        given.push_back(value);
        if (index_ >= answers_.size()) return;
        // A right answer counts for the eye under test. Without eye-by-eye the eye stays left, so
        // every score lands in rightLeft.
        if (value == answers_[index_]) ++(eye.value() == vistrel::Eye::left ? rightLeft : rightRight);
        ++index_;
        // After the last left-eye item, an eye-by-eye run starts over for the right eye. The eye
        // is published before publish() sends the new options and progress.
        if (index_ == answers_.size() && eyeByEye_ && eye.value() == vistrel::Eye::left) {
            eye = vistrel::Eye::right;
            index_ = 0;
        }
        publish();
    }
    bool isFinished() const { return index_ >= answers_.size(); }
    // The expected value of the current item, or nullopt once finished.
    std::optional<std::string> rightAnswer() const {
        if (isFinished()) return std::nullopt;
        return answers_[index_];
    }

    reactive::Published<std::optional<std::vector<std::string>>> options{std::nullopt};
    reactive::Published<vistrel::Eye> eye{vistrel::Eye::left};
    reactive::Published<fundrel::Percent> progress{fundrel::Percent::zero()};
    std::vector<std::string> given;
    int rightLeft = 0;
    int rightRight = 0;
    std::size_t count() const { return answers_.size(); }
    bool eyeByEye() const { return eyeByEye_; }

private:
    void publish() {
        if (isFinished()) {
            // A finished run publishes no options and full progress.
            options = std::nullopt;
            progress = fundrel::Percent{1};
            return;
        }
        const auto& right = answers_[index_];
        // Two options with the right answer first: "A" gives {A, B}, and any other answer gives
        // {B, A}.
        options = std::vector<std::string>{right == "A" ? "A" : "B", right == "A" ? "B" : "A"};
        // The share of items done. An eye-by-eye run puts each eye in one half: with four items,
        // right eye, index 2 gives 2 / 4 / 2 + 0.5 = 0.75.
        double done = double(index_) / double(answers_.size());
        if (eyeByEye_) done = done / 2 + (eye.value() == vistrel::Eye::right ? 0.5 : 0);
        progress = fundrel::Percent{done};
    }

    std::vector<std::string> answers_;
    std::size_t index_ = 0;
    bool eyeByEye_;
};

class FakeEngine final : public vistrel::VisionTestEngine {
public:
    explicit FakeEngine(std::shared_ptr<FakeRun> run) : run_(std::move(run)) {}

    vistrel::VisionTest test() const override { return vistrel::VisionTest::visualField; }
    std::optional<std::string> rightAnswer() const override { return run_->rightAnswer(); }
    void answer(std::string_view value) override { run_->answer(std::string(value)); }
    bool isFinished() const override { return run_->isFinished(); }
    reactive::AnyPublisher<fundrel::Percent> progressPublisher() const override {
        return run_->progress.publisher();
    }
    std::optional<vistrel::Eye> eye() const override {
        // A run with both eyes open reports no eye and no eye publisher.
        if (!run_->eyeByEye()) return std::nullopt;
        return run_->eye.value();
    }
    std::optional<reactive::AnyPublisher<vistrel::Eye>> eyePublisher() const override {
        if (!run_->eyeByEye()) return std::nullopt;
        return run_->eye.publisher();
    }
    // All right: none; anything less: severe.
    vistrel::VisionTestGrade grade() const override {
        // An eye scores none only when every item was right, so even 3 of 4 counts as severe; the
        // text is right answers over item count, such as 3/4.
        auto loss = [&](int right) {
            return right == int(run_->count()) ? vistrel::VisionLoss::none : vistrel::VisionLoss::severe;
        };
        auto text = [&](int right) { return std::to_string(right) + "/" + std::to_string(run_->count()); };
        // With both eyes open, both grades come from the single pass counted in rightLeft.
        if (!run_->eyeByEye())
            return {loss(run_->rightLeft), loss(run_->rightLeft), text(run_->rightLeft),
                    text(run_->rightLeft)};
        return {loss(run_->rightLeft), loss(run_->rightRight), text(run_->rightLeft), text(run_->rightRight)};
    }
    bool restoresAnsweredCard() const override { return run_->eyeByEye(); }

private:
    std::shared_ptr<FakeRun> run_;
};

// A test screen over a fake run: an empty content view, the item's options in the answer bar.
class FakeTestScreen final : public vistrel::VisionTestViewController {
public:
    // The answer bar is built without the Nothing card, and the engine shares this run with the
    // screen.
    FakeTestScreen(ui::MakeKey key, std::shared_ptr<vistrel::AppWorld> world, std::shared_ptr<FakeRun> run)
        : vistrel::VisionTestViewController(
              key, world, std::make_unique<FakeEngine>(run),
              ui::make<vistrel::VisionTestAnswerOptionsBar>(vistrel::WorldFeedback::make(world), false)),
          run(std::move(run)) {}

    using vistrel::VisionTestViewController::advance;
    using vistrel::VisionTestViewController::showResult;

    std::shared_ptr<FakeRun> run;
    // An empty view, returned to the base screen as the test's content.
    std::shared_ptr<ui::View> content = std::make_shared<ui::View>();

protected:
    std::shared_ptr<ui::View> contentView() const override { return content; }
    void bindItem() override {
        // compactMap drops the nullopt a finished run publishes, so the bar keeps its last
        // options. Each list that gets through is stored and then reloaded into the bar, and the
        // cards change only with both steps.
        vistrel::bindWeak(run->options.publisher().compactMap(
                              [](const std::optional<std::vector<std::string>>& options) { return options; }),
                          weakSelf<FakeTestScreen>(),
                          [](FakeTestScreen& screen, const std::vector<std::string>& options) {
                              screen.answerBar()->setOptions(options);
                              screen.answerBar()->reloadOptions();
                          })
            .store(subscriptions_);
    }

private:
    // Keeps the options subscription alive for as long as the screen.
    reactive::CancellableSet subscriptions_;
};

}  // namespace testsupport
