#pragma once

#include <memory>

#include "reactive/AnyCancellable.h"
#include "ui/input/PanGestureRecognizer.h"
#include "ui/scrolling/ScrollViewDelegate.h"
#include "ui/views/View.h"

namespace ui {

class Window;

// How the safe area adds to a scroll view's content inset.
enum class ContentInsetAdjustmentBehavior {
    automatic,       // as always
    scrollableAxes,  // only along the axes that scroll
    never,
    always,  // the safe-area insets on every edge
};

// A view whose content (its subviews) is larger than itself and moves under it: the content
// offset is the bounds origin. A drag scrolls it (rubber-banding past the edges when it bounces),
// a release decelerates or, with paging, snaps to a page, and the mouse wheel steps it, all on
// the run loop's clock. Touches on the content wait briefly (delaysContentTouches) so a drag can
// become a scroll before any control sees it; a drag that starts on content that already has the
// touch cancels that touch when touchesShouldCancel allows it. The scroll indicators are not
// drawn; their flags are kept for the screens that switch them off.
class ScrollView : public View {
public:
    // How long a touch on the content waits for a drag before the content gets it.
    static constexpr double contentTouchDelay = 0.15;
    static constexpr double decelerationRateNormal = 0.998;
    static constexpr double decelerationRateFast = 0.99;
    // Points one notch of the mouse wheel scrolls.
    static constexpr double wheelStep = 40;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    Point contentOffset() const { return bounds().origin; }
    void setContentOffset(Point offset);
    // Animated: moves there in 0.3 s and tells the delegate when it ends.
    void setContentOffset(Point offset, bool animated);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets insets);
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustment_; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior);
    // The content inset plus the safe area, as the adjustment behaviour says.
    EdgeInsets adjustedContentInset() const;
    // The range of the content offset without rubber-banding.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
    // The fraction of its speed a decelerating scroll keeps per millisecond.
    double decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(double rate) { decelerationRate_ = rate; }

    bool delaysContentTouches() const;
    void setDelaysContentTouches(bool delays);
    bool canCancelContentTouches() const { return canCancelContentTouches_; }
    void setCanCancelContentTouches(bool can) { canCancelContentTouches_ = can; }
    // Whether a scroll may take the touch from `view`, part of the content that is tracking it;
    // the base lets every view but a control go.
    virtual bool touchesShouldCancel(View& view);

    bool isTracking() const;
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

    // One step of the mouse wheel (in points, positive to the right and down).
    void scrollWheel(Point delta);
    // Gives a wheel step at `location` (window coordinates) to the innermost scroll view there
    // that can move that way; false when none can.
    static bool routeScrollWheel(Window& window, Point location, Point delta);

protected:
    void layoutSubviews() override;
    // After every change of the content offset, before the delegate hears of it.
    virtual void contentOffsetDidChange() {}

private:
    class Pan;
    struct Motion;

    void setup();
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    bool panCanBegin();
    void handlePan(PanGestureRecognizer& pan);
    Point clampedOffset(Point offset) const;
    Point rubberBanded(Point offset) const;
    void releaseDrag(Point velocity);
    void startMotion(Motion motion);
    void stopMotion();
    void stepMotion(double now);
    void notifyScroll();

    Size contentSize_;
    EdgeInsets contentInset_;
    EdgeInsets lastAdjustedInset_;
    ContentInsetAdjustmentBehavior adjustment_ = ContentInsetAdjustmentBehavior::automatic;
    std::weak_ptr<ScrollViewDelegate> delegate_;
    std::shared_ptr<PanGestureRecognizer> pan_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    bool canCancelContentTouches_ = true;
    bool dragging_ = false;
    bool decelerating_ = false;
    double decelerationRate_ = decelerationRateNormal;
    Point dragStart_;
    std::unique_ptr<Motion> motion_;
    reactive::AnyCancellable frames_;
};

}  // namespace ui
