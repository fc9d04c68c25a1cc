/*
 * Scrolls content by moving the view's bounds origin, the content offset, between limits set by
 * the content size and the adjusted inset. A pan recognizer drives dragging, with rubber-band
 * resistance past the edges; releasing starts either a paging animation to a page boundary or a
 * momentum deceleration with a spring back from past the edges. Both kinds are one Motion, stepped
 * by a frame scheduler callback; startMotion replaces any running motion, and stopMotion cancels
 * it and the callback. Scroll wheel input, routed to the innermost scroll view that can still
 * move, and delegate calls go through the same offset setter.
 */
#include "ui/scrolling/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "foundation/MainQueue.h"
#include "ui/animation/FrameScheduler.h"
#include "ui/animation/TimingFunction.h"
#include "ui/controls/Control.h"
#include "ui/views/Touch.h"
#include "ui/views/Window.h"

namespace ui {

namespace {

constexpr double kAnimationDuration = 0.3;
constexpr double kPagingDuration = 0.3;
// Speeds (points per second) below which a release does not decelerate, and a flick that turns
// the page.
constexpr double kMinimumVelocity = 20;
constexpr double kPageFlickVelocity = 250;
// The spring that pulls content back from past its edge: critically damped, about 0.4 s.
constexpr double kBounceOmega = 16;
// Deceleration is integrated in slices of this length, so its course depends little on the frame
// rate.
constexpr double kStep = 1.0 / 240;

// How far content follows a drag `excess` points past its edge in a view `length` long.
double rubberBand(double excess, double length) {
    // Follows a small excess at about 0.55 of its length and never reaches `length`: 100 points
    // past the edge of a view 500 long gives 500·(1 − 1/1.11) ≈ 49.5. A view with no length does
    // not move past its edge.
    if (length <= 0) return 0;
    double sign = excess < 0 ? -1 : 1;
    double x = std::abs(excess);
    return sign * (1 - 1 / (x * 0.55 / length + 1)) * length;
}

}  // namespace

// The scroll view's drag recognizer: begins only when the scroll view may scroll and may take
// the touch from content that is already tracking it.
class ScrollView::Pan final : public PanGestureRecognizer {
public:
    // Content gets its touches only after the delay unless the pan begins first; the action
    // forwards to the scroll view while attached.
    explicit Pan(ScrollView* owner) : owner_(owner) {
        setDelaysTouchesBegan(true);
        panned_ = addAction([this](GestureRecognizer&) {
            if (owner_) owner_->handlePan(*this);
        });
    }
    double touchesBeganDelay() const override { return contentTouchDelay; }
    // The recognizer is shared and can outlive its scroll view, so the destructor clears the back
    // pointer.
    void detach() { owner_ = nullptr; }

protected:
    // Any touch whose hit view already tracks it blocks the pan when content touches may not be
    // cancelled, or when touchesShouldCancel keeps that view's touch.
    bool canBegin() override {
        if (!owner_ || !owner_->scrollEnabled_) return false;
        if (!owner_->scrollsHorizontally() && !owner_->scrollsVertically()) return false;
        for (const auto& touch : touches()) {
            View* content = touch->view().get();
            if (!content || content == owner_ || !hitViewHasTouch(*touch)) continue;
            if (!owner_->canCancelContentTouches_ || !owner_->touchesShouldCancel(*content)) return false;
        }
        return true;
    }

private:
    ScrollView* owner_;
    reactive::AnyCancellable panned_;
};

// Animations use from, to, start, duration and timing; decelerations use velocity and `last`, the
// time integrated up to.
struct ScrollView::Motion {
    enum class Kind { decelerate, animate } kind = Kind::decelerate;
    Point velocity;
    Point from, to;
    double start = 0;
    double duration = 0;
    TimingFunction timing;
    bool isDeceleration = true;  // ends with didEndDecelerating, else didEndScrollingAnimation
    double last = 0;
};

ScrollView::ScrollView() {
    setup();
}

ScrollView::ScrollView(const Rect& frame) : View(frame) {
    setup();
}

ScrollView::~ScrollView() {
    static_cast<Pan&>(*pan_).detach();
}

void ScrollView::setup() {
    setClipsToBounds(true);
    pan_ = std::make_shared<Pan>(this);
    addGestureRecognizer(pan_);
}

// Geometry -------------------------------------------------------------------------------------

void ScrollView::setContentOffset(Point offset) {
    if (offset == contentOffset()) return;
    // The content offset is the bounds origin.
    setBounds({offset, bounds().size});
    notifyScroll();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    stopMotion();
    // Any running motion ends here without its end callback to the delegate; a jump or an
    // animation to the current offset sets it at once.
    if (!animated || offset == contentOffset()) return setContentOffset(offset);
    Motion motion;
    motion.kind = Motion::Kind::animate;
    motion.from = contentOffset();
    motion.to = offset;
    motion.duration = kAnimationDuration;
    motion.timing = TimingFunction::easeInEaseOut();
    motion.isDeceleration = false;
    startMotion(motion);
}

void ScrollView::notifyScroll() {
    contentOffsetDidChange();
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::setContentSize(Size size) {
    if (contentSize_ == size) return;
    contentSize_ = size;
    setNeedsLayout();
}

void ScrollView::setContentInset(EdgeInsets insets) {
    if (contentInset_ == insets) return;
    contentInset_ = insets;
    setNeedsLayout();
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
    adjustment_ = behavior;
    setNeedsLayout();
}

// The content inset plus the safe area as the behaviour asks: scrollableAxes adds it only on axes
// where the content and inset overflow the bounds or bouncing is forced on; automatic adds it like
// always.
EdgeInsets ScrollView::adjustedContentInset() const {
    EdgeInsets safe;
    switch (adjustment_) {
        case ContentInsetAdjustmentBehavior::never:
            break;
        case ContentInsetAdjustmentBehavior::automatic:
        case ContentInsetAdjustmentBehavior::always:
            safe = safeAreaInsets();
            break;
        case ContentInsetAdjustmentBehavior::scrollableAxes: {
            EdgeInsets all = safeAreaInsets();
            Size size = bounds().size;
            if (contentSize_.width + contentInset_.horizontal() > size.width || alwaysBounceHorizontal_)
                safe.left = all.left, safe.right = all.right;
            if (contentSize_.height + contentInset_.vertical() > size.height || alwaysBounceVertical_)
                safe.top = all.top, safe.bottom = all.bottom;
            break;
        }
    }
    return contentInset_ + safe;
}

Point ScrollView::minimumContentOffset() const {
    EdgeInsets inset = adjustedContentInset();
    return {-inset.left, -inset.top};
}

Point ScrollView::maximumContentOffset() const {
    EdgeInsets inset = adjustedContentInset();
    Point min = minimumContentOffset();
    Size size = bounds().size;
    // Never below the minimum, so content shorter than the view has a single resting offset.
    return {std::max(min.x, contentSize_.width + inset.right - size.width),
            std::max(min.y, contentSize_.height + inset.bottom - size.height)};
}

bool ScrollView::scrollsHorizontally() const {
    return alwaysBounceHorizontal_ || maximumContentOffset().x > minimumContentOffset().x;
}

bool ScrollView::scrollsVertically() const {
    return alwaysBounceVertical_ || maximumContentOffset().y > minimumContentOffset().y;
}

Point ScrollView::clampedOffset(Point offset) const {
    Point min = minimumContentOffset(), max = maximumContentOffset();
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

// An axis that does not scroll stays at its minimum; past an edge the offset rubber-bands, or
// stops at the edge when bounces are off.
Point ScrollView::rubberBanded(Point offset) const {
    Point min = minimumContentOffset(), max = maximumContentOffset();
    Size size = bounds().size;
    auto axis = [&](double value, double lo, double hi, double length, bool scrolls) {
        if (!scrolls) return lo;
        if (value < lo) return bounces_ ? lo + rubberBand(value - lo, length) : lo;
        if (value > hi) return bounces_ ? hi + rubberBand(value - hi, length) : hi;
        return value;
    };
    return {axis(offset.x, min.x, max.x, size.width, scrollsHorizontally()),
            axis(offset.y, min.y, max.y, size.height, scrollsVertically())};
}

// A top inset growing from 0 to 44 with the offset at y 0 moves it to −44; offsets elsewhere stay,
// and only an exact match with the old edge counts as resting there.
void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    // Content that rested at the top (or left) stays there when the safe area changes.
    EdgeInsets adjusted = adjustedContentInset();
    if (adjusted != lastAdjustedInset_) {
        Point offset = contentOffset();
        Point next = offset;
        if (offset.y == -lastAdjustedInset_.top) next.y = -adjusted.top;
        if (offset.x == -lastAdjustedInset_.left) next.x = -adjusted.left;
        lastAdjustedInset_ = adjusted;
        setContentOffset(next);
    }
}

// Touches --------------------------------------------------------------------------------------

bool ScrollView::delaysContentTouches() const {
    return pan_->delaysTouchesBegan();
}

void ScrollView::setDelaysContentTouches(bool delays) {
    pan_->setDelaysTouchesBegan(delays);
}

// Controls keep their touches against a drag; any other view may lose them.
bool ScrollView::touchesShouldCancel(View& view) {
    return !dynamic_cast<Control*>(&view);
}

bool ScrollView::isTracking() const {
    // The pan counts as tracking while it holds any touch, before it has begun.
    return pan_->numberOfTouches() > 0;
}

void ScrollView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    // Disabling scroll ends any motion without a delegate call.
    if (!enabled) stopMotion();
}

void ScrollView::handlePan(PanGestureRecognizer& pan) {
    switch (pan.state()) {
        case GestureRecognizer::State::began: {
            // A drag that catches a deceleration ends it, and the delegate is told.
            bool wasDecelerating = decelerating_;
            stopMotion();
            if (wasDecelerating)
                if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
            dragStart_ = contentOffset();
            dragging_ = true;
            if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
            break;
        }
        case GestureRecognizer::State::changed: {
            Point t = pan.translation(this);
            // The content follows the finger, so the offset moves against the translation.
            setContentOffset(rubberBanded(dragStart_ - t));
            break;
        }
        case GestureRecognizer::State::ended:
        case GestureRecognizer::State::cancelled: {
            Point v = pan.velocity(this);
            // The pan's velocity is negated into offset terms; a cancelled drag releases with
            // none, so it only settles back from past an edge.
            releaseDrag(pan.state() == GestureRecognizer::State::ended ? Point{-v.x, -v.y} : Point{});
            break;
        }
        default:
            break;
    }
}

void ScrollView::releaseDrag(Point velocity) {
    dragging_ = false;
    // Axes that cannot scroll carry no velocity.
    if (!scrollsHorizontally()) velocity.x = 0;
    if (!scrollsVertically()) velocity.y = 0;
    Motion motion;
    bool moves = false;
    if (pagingEnabled_) {
        Size page = bounds().size;
        Point offset = contentOffset(), min = minimumContentOffset(), max = maximumContentOffset();
        // Page index counted from the minimum: offset 400 on pages of 320 gives 1.25, which rounds
        // to page 1 (320), while a flick faster than kPageFlickVelocity forward takes page 2
        // (640). The result stays within the offset limits.
        auto target = [&](double value, double speed, double length, double lo, double hi) {
            if (length <= 0) return value;
            double index = (value - lo) / length;
            double pageIndex = std::abs(speed) > kPageFlickVelocity
                                   ? (speed > 0 ? std::ceil(index) : std::floor(index))
                                   : std::round(index);
            return std::clamp(lo + pageIndex * length, lo, hi);
        };
        Point to{scrollsHorizontally() ? target(offset.x, velocity.x, page.width, min.x, max.x) : offset.x,
                 scrollsVertically() ? target(offset.y, velocity.y, page.height, min.y, max.y) : offset.y};
        motion.kind = Motion::Kind::animate;
        motion.from = offset;
        motion.to = to;
        motion.duration = kPagingDuration;
        motion.timing = TimingFunction::easeOut();
        // Paging keeps the default isDeceleration, so it ends with didEndDecelerating.
        moves = to != offset;
    } else {
        motion.velocity = velocity;
        bool outside = clampedOffset(contentOffset()) != contentOffset();
        // Momentum starts when content is past an edge, to spring back, or the release is faster
        // than kMinimumVelocity.
        moves = outside || std::hypot(velocity.x, velocity.y) > kMinimumVelocity;
    }
    // The delegate learns whether motion follows before it starts.
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, moves);
    if (moves) startMotion(motion);
}

void ScrollView::scrollWheel(Point delta) {
    if (!scrollEnabled_) return;
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    if (delta == Point{}) return;
    if (pagingEnabled_) {
        // A notch turns one page.
        Size page = bounds().size;
        // Paging from a running animation's target makes quick notches add up instead of each
        // starting from mid-flight.
        Point base = motion_ && motion_->kind == Motion::Kind::animate ? motion_->to : contentOffset();
        // One page per notch, whatever the delta's size.
        Point to{base.x + (delta.x > 0   ? page.width
                           : delta.x < 0 ? -page.width
                                         : 0),
                 base.y + (delta.y > 0   ? page.height
                           : delta.y < 0 ? -page.height
                                         : 0)};
        setContentOffset(clampedOffset(to), true);
        return;
    }
    // Without paging the wheel moves the offset at once, clamped, ending any motion.
    stopMotion();
    setContentOffset(clampedOffset(contentOffset() + delta));
}

// From the hit view upward, the first enabled scroll view that can still move in the delta's
// direction on some axis takes the whole delta, so nested scroll views hand over at their edges.
// Returns false when none can.
bool ScrollView::routeScrollWheel(Window& window, Point location, Point delta) {
    auto hit = window.hitTest(location, nullptr);
    for (View* v = hit.get(); v; v = v->superview()) {
        auto* scroll = dynamic_cast<ScrollView*>(v);
        if (!scroll || !scroll->isScrollEnabled()) continue;
        Point min = scroll->minimumContentOffset(), max = scroll->maximumContentOffset();
        Point offset = scroll->contentOffset();
        bool canX = delta.x != 0 && max.x > min.x && (delta.x < 0 ? offset.x > min.x : offset.x < max.x);
        bool canY = delta.y != 0 && max.y > min.y && (delta.y < 0 ? offset.y > min.y : offset.y < max.y);
        if (!canX && !canY) continue;
        scroll->scrollWheel(delta);
        return true;
    }
    return false;
}

// Motion ---------------------------------------------------------------------------------------

void ScrollView::startMotion(Motion motion) {
    double now = foundation::MainQueue::main()->now();
    motion.start = now;
    motion.last = now;
    decelerating_ = motion.isDeceleration;
    motion_ = std::make_unique<Motion>(motion);
    // One frame callback serves every motion; a replaced motion keeps the callback already there.
    if (!frames_) frames_ = FrameScheduler::shared().addCallback([this](double time) { stepMotion(time); });
}

void ScrollView::stopMotion() {
    motion_.reset();
    // Releasing the cancellable removes the frame callback.
    frames_ = reactive::AnyCancellable();
    decelerating_ = false;
}

void ScrollView::stepMotion(double now) {
    if (!motion_) return stopMotion();
    Motion& m = *motion_;
    bool done = false;
    if (m.kind == Motion::Kind::animate) {
        // A motion with no duration lands on its target at once.
        double t = m.duration > 0 ? std::clamp((now - m.start) / m.duration, 0.0, 1.0) : 1;
        double p = m.timing.value(t);
        done = t >= 1;
        setContentOffset({m.from.x + (m.to.x - m.from.x) * p, m.from.y + (m.to.y - m.from.y) * p});
    } else {
        Point min = minimumContentOffset(), max = maximumContentOffset();
        Point offset = contentOffset();
        double x[2] = {offset.x, offset.y}, v[2] = {m.velocity.x, m.velocity.y};
        double lo[2] = {min.x, min.y}, hi[2] = {max.x, max.y};
        // From the last integrated time to now in kStep slices, the last one shorter.
        for (double t = m.last; t < now - 1e-9; t += kStep) {
            double dt = std::min(kStep, now - t);
            for (int axis = 0; axis < 2; ++axis) {
                double edge = std::clamp(x[axis], lo[axis], hi[axis]);
                if (x[axis] != edge) {
                    // Past the edge: a spring pulls it back.
                    double d = x[axis] - edge;
                    // A critically damped spring toward the edge, snapped onto it within 0.25
                    // points below 10 points per second.
                    v[axis] += (-kBounceOmega * kBounceOmega * d - 2 * kBounceOmega * v[axis]) * dt;
                    x[axis] += v[axis] * dt;
                    if (std::abs(x[axis] - edge) < 0.25 && std::abs(v[axis]) < 10)
                        x[axis] = edge, v[axis] = 0;
                } else {
                    // The rate applies per millisecond: a rate of 0.998 over one 1/240 s slice
                    // keeps about 0.9917 of the speed.
                    v[axis] *= std::pow(decelerationRate_, dt * 1000);
                    double next = x[axis] + v[axis] * dt;
                    // Without bounce the content stops dead at the edge.
                    if (!bounces_ && (next < lo[axis] || next > hi[axis])) {
                        next = std::clamp(next, lo[axis], hi[axis]);
                        v[axis] = 0;
                    } else if (next < lo[axis] || next > hi[axis]) {
                        // Running into the edge: overshoot briefly, braked hard.
                        v[axis] *= 0.5;
                    }
                    x[axis] = next;
                    // Speeds under a quarter of kMinimumVelocity, 5 points per second, stop.
                    if (std::abs(v[axis]) < kMinimumVelocity / 4) v[axis] = 0;
                }
            }
        }
        m.last = now;
        m.velocity = {v[0], v[1]};
        Point next{x[0], x[1]};
        // The deceleration ends only at rest and inside the limits.
        done = v[0] == 0 && v[1] == 0 && clampedOffset(next) == next;
        setContentOffset(next);
    }
    // The delegate may have started another motion, or stopped this one, as the offset changed.
    if (!done || motion_.get() != &m) return;
    // Read before stopMotion destroys the motion that `m` refers to.
    bool deceleration = m.isDeceleration;
    stopMotion();
    if (auto d = delegate()) {
        if (deceleration)
            d->scrollViewDidEndDecelerating(*this);
        else
            d->scrollViewDidEndScrollingAnimation(*this);
    }
}

}  // namespace ui
