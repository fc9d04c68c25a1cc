/*
 * Runs the UI without a display, for tests. A manual clock drives its own main queue, and that
 * queue and the profile's screen are installed in their slots. Each step flushes due blocks, ticks
 * the frame scheduler and lays out the current window. Input calls inject touches, keys or a
 * shake, then run until idle. render() paints into renderer_ for snapshots and PNG files.
 */
#include "ui/hosts/HeadlessHost.h"

#include <cmath>

#include "ui/animation/FrameScheduler.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/Screen.h"

namespace ui {

namespace {
// One 60 Hz frame, the step used by advance() and drag().
constexpr double kFrame = 1.0 / 60;
}

// The queue runs on the manual clock, so time moves only through advance().
HeadlessHost::HeadlessHost(DeviceProfile profile)
    : profile_(std::move(profile)),
      clock_(std::make_shared<foundation::ManualClock>()),
      queue_(std::make_shared<foundation::MainQueue>(clock_)),
      installedQueue_(foundation::MainQueue::slot(), queue_),
      screen_(std::make_shared<Screen>(profile_.size, profile_.scale, profile_.pixelsPerInch)),
      installedScreen_(Screen::slot(), screen_) {
    ownWindow_ = std::make_shared<Window>(Rect{{0, 0}, profile_.size});
    ownWindow_->setScreen(screen_);
    ownWindow_->setSafeAreaInsets(profile_.safeArea);
    window_ = ownWindow_;
}

HeadlessHost::~HeadlessHost() {
    // Touches still down are cancelled so that no gesture is left half-done before the shared
    // application is reset.
    if (window_) window_->cancelAllTouches(clock_->now());
    window_.reset();
    ownWindow_.reset();
    // The next host then starts with no delegate, windows or schemes left over.
    Application::shared().reset();
}

void HeadlessHost::show(std::shared_ptr<ViewController> root) {
    // show() always goes back to the host's own window, even after launch() switched to the
    // delegate's.
    window_ = ownWindow_;
    window_->setRootViewController(std::move(root));
    window_->makeKeyAndVisible();
    runUntilIdle();
}

void HeadlessHost::launch(std::shared_ptr<ApplicationDelegate> delegate) {
    auto& application = Application::shared();
    application.setDelegate(std::move(delegate));
    application.finishLaunching();
    // A key window the delegate made while launching replaces the host's window and takes the
    // profile's screen, insets and size.
    if (auto key = application.keyWindow()) {
        window_ = key;
        window_->setScreen(screen_);
        window_->setSafeAreaInsets(profile_.safeArea);
        if (window_->bounds().size != profile_.size) window_->setFrame({{0, 0}, profile_.size});
    }
    application.becomeActive();
    runUntilIdle();
}

void HeadlessHost::step() {
    queue_->flush(*clock_);
    FrameScheduler::shared().tick(clock_->now());
    if (window_) window_->layoutPass();
}

void HeadlessHost::runUntilIdle() {
    // Blocks scheduled for now may schedule more for now; stop when nothing is due.
    for (int round = 0; round < 100; ++round) {
        step();
        auto next = queue_->nextDeadline();
        // The loop stops when nothing is queued or the next deadline is still in the future.
        if (!next || *next > clock_->now()) break;
    }
}

void HeadlessHost::advance(double seconds) {
    double end = clock_->now() + seconds;
    // The tolerance absorbs rounding; advance(0.04) steps by 1/60, 1/60 and then about 0.0067.
    while (clock_->now() < end - 1e-9) {
        double dt = std::min(kFrame, end - clock_->now());
        queue_->advance(*clock_, dt);
        step();
    }
    runUntilIdle();
}

void HeadlessHost::touchDown(Point point, int finger) {
    window_->touchDown(finger, point, clock_->now());
    runUntilIdle();
}

void HeadlessHost::touchMove(Point point, int finger) {
    window_->touchMove(finger, point, clock_->now());
    runUntilIdle();
}

void HeadlessHost::touchUp(Point point, int finger) {
    window_->touchUp(finger, point, clock_->now());
    runUntilIdle();
}

void HeadlessHost::tap(Point point) {
    touchDown(point);
    touchUp(point);
}

void HeadlessHost::drag(Point from, Point to, int steps) {
    // For example, a drag from (0,0) to (30,0) in 3 steps moves to 10, 20 and 30, advancing one
    // frame after each move, then lifts at (30,0).
    steps = std::max(1, steps);
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        advance(kFrame);
    }
    touchUp(to);
}

void HeadlessHost::shake() {
    if (window_) window_->motionEnded(EventSubtype::motionShake);
    runUntilIdle();
}

void HeadlessHost::keyDown(KeyboardHIDUsage key) {
    if (window_) window_->keyDown(key);
    runUntilIdle();
}

Point HeadlessHost::centerOf(const View& view) {
    Rect b = view.bounds();
    return view.convert(Point{b.midX(), b.midY()}, nullptr);
}

void HeadlessHost::walk(View& view, const std::function<void(View&)>& visit) {
    visit(view);
    auto subviews = view.subviews();
    for (auto& subview : subviews) walk(*subview, visit);
}

std::shared_ptr<View> HeadlessHost::findText(const std::string& text) const {
    auto shown = [](const View& v) {
        // A view counts as shown only if neither it nor any ancestor is hidden or fully
        // transparent.
        for (const View* up = &v; up; up = up->superview())
            if (up->isHidden() || up->alpha() <= 0) return false;
        return true;
    };
    std::shared_ptr<View> found;
    walk(*window_, [&](View& v) {
        // The first match in depth-first pre-order wins.
        if (found || !shown(v)) return;
        if (auto* label = dynamic_cast<Label*>(&v); label && label->text() == text) {
            // A button's own title label answers for the button.
            if (auto* button = dynamic_cast<Button*>(label->superview());
                button && button->titleLabel().get() == label)
                found = button->shared();
            else
                found = label->shared();
        }
    });
    return found;
}

const Renderer& HeadlessHost::render() {
    runUntilIdle();
    renderer_.render(*window_);
    window_->clearNeedsDisplay();
    return renderer_;
}

Image HeadlessHost::snapshot() {
    return render().snapshot();
}

bool HeadlessHost::saveSnapshot(const std::filesystem::path& path) {
    render();
    std::error_code error;
    // Errors from creating the folder are ignored; the result comes from writePng alone.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return renderer_.writePng(path);
}

}  // namespace ui
