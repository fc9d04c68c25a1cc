#pragma once

#include <memory>
#include <string>

#include "kit/BaseViewController.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/bars/VisionTestAnswerOptionsBar.h"
#include "scenes/vision/exam/bars/VisionTestAnswerOptionsBarDelegate.h"
#include "scenes/vision/exam/bars/VisionTestNavigationBar.h"
#include "scenes/vision/exam/bars/VisionTestNavigationBarDelegate.h"
#include "scenes/vision/exam/base/VisionTestEngine.h"
#include "scenes/vision/exam/base/VisionTestViewControllerDelegate.h"
#include "ui/views/View.h"
#include "world/AppWorld.h"

namespace vistrel {

class VisionTestResultViewController;

// The frame every eye test runs in, and the one flow they share over their engine: the navigation
// bar at the top and the answer bar at the bottom of the safe area, the screen's content between;
// instructions on first appearance and at the eye switch; feedback on an answer, input blocked for
// the answer delay, then the answer to the engine; the result screen at the end, where the run is
// recorded; the close confirmation. Subclasses give the engine, the content and how an item is
// shown. Make with ui::make<T>().
//
// A run ends once: the result is asked for at most once, goes on top of whatever the screen shows
// at that moment, and the run counts as finished only when the result screen is on screen. Once
// the user confirms closing, or the screen is gone, a pending answer does nothing.
class VisionTestViewController : public BaseViewController,
                                 public VisionTestNavigationBarDelegate,
                                 public VisionTestAnswerOptionsBarDelegate {
public:
    static constexpr double navigationBarHeight = 65;
    static constexpr double answerBarHeight = 200;
    static constexpr double contentMargin = 25;

    ~VisionTestViewController() override;

    // The screen that presented the test; held weakly.
    virtual std::shared_ptr<VisionTestViewControllerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<VisionTestViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }
    // Asks whether to abandon the test; yes removes the test without recording it.
    virtual void close();

    const std::shared_ptr<VisionTestNavigationBar>& bar() const { return bar_; }
    const std::shared_ptr<VisionTestAnswerOptionsBar>& answerBar() const { return answerBar_; }
    VisionTestEngine& engine() const { return *engine_; }
    // The result screen once the run has ended, presented or about to be.
    const std::shared_ptr<VisionTestResultViewController>& resultViewController() const { return result_; }

    void navigationBarDidTapClose(VisionTestNavigationBar& bar) override;
    void navigationBarDidTapEyes(VisionTestNavigationBar& bar) override;
    void answerOptionsBar(VisionTestAnswerOptionsBar& bar, const std::string& value,
                          const std::shared_ptr<VisionTestOptionButton>& button) override;

protected:
    void viewDidLoad() override;
    VisionTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world,
                             std::unique_ptr<VisionTestEngine> engine,
                             std::shared_ptr<VisionTestAnswerOptionsBar> answerBar);

    // The view between the two bars, 25 points inside the screen's edges.
    virtual std::shared_ptr<ui::View> contentView() const = 0;
    // Runs once the content view has its place: what goes inside it.
    virtual void setupContent() {}
    // Binds the engine's shown item to the screen, before the common bindings are made. Each new
    // item starts with answerBar()->setOptions(...) and reloadOptions().
    virtual void bindItem() = 0;

    void viewDidFirstAppear(bool animated) override;

    // The delayed step of an answer: the card back to sky (where the engine says so), the value to
    // the engine, the end check.
    void advance(const std::shared_ptr<VisionTestOptionButton>& button, const std::string& value);
    void finishIfNeeded();
    void showResult();

    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared());
    }

private:
    void layoutFrame();
    void bindEngine();
    void showEyeSwitch(Eye eye);
    void presentResult();
    bool isGone() const;

    std::weak_ptr<VisionTestViewControllerDelegate> delegate_;
    std::shared_ptr<AppWorld> world_;
    std::shared_ptr<VisionTestNavigationBar> bar_;
    std::shared_ptr<VisionTestAnswerOptionsBar> answerBar_;
    std::unique_ptr<VisionTestEngine> engine_;
    std::shared_ptr<VisionTestResultViewController> result_;
    bool closing_ = false;
    bool resultPresented_ = false;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
