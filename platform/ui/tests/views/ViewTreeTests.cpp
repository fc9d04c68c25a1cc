/*
 * Checks the View tree: how frame, bounds, center and transform relate, subview ordering and
 * cycles, window and tint propagation with their hooks, layout marking and layout engines,
 * safe-area insets, frame and bounds observers, and the make<> construction hook. Compile-time
 * concepts at the top try calling each hook, draw method and engine accessor from outside the
 * class, and the static_asserts fail the build if any named class lets such a call compile. The
 * run-time tests use local Probe subclasses that override protected hooks and record how often and
 * in what order the tree calls them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/controls/ActivityIndicatorView.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/StackView.h"
#include "ui/controls/Switch.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewCell.h"
#include "ui/views/GradientLayer.h"
#include "ui/views/Layer.h"
#include "ui/views/Make.h"
#include "ui/views/ShapeLayer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {
namespace {

// The tree's hooks are the tree's to call: outside code lays out with layoutIfNeeded() and moves
// views with addSubview() and removeFromSuperview(). A subclass that overrides a hook in a public
// section would open it again, so the toolkit's own subclasses are held to it too.
template <class V>
concept OpensTreeHooks = requires(V& v) {
    v.layoutSubviews();
}
|| requires(V& v, View* superview) {
    v.willMoveToSuperview(superview);
}
|| requires(V& v) {
    v.didMoveToSuperview();
}
|| requires(V& v, Window* window) {
    v.willMoveToWindow(window);
}
|| requires(V& v) {
    v.didMoveToWindow();
}
|| requires(V& v, View& subview) {
    v.didAddSubview(subview);
}
|| requires(V& v, View& subview) {
    v.willRemoveSubview(subview);
}
|| requires(V& v) {
    v.tintColorDidChange();
};
// Each requires-clause is satisfied when its call compiles from here, so a negated concept holds
// only if none of these hooks can be called from outside the class.
static_assert(!OpensTreeHooks<View>);
static_assert(!OpensTreeHooks<Window>);
static_assert(!OpensTreeHooks<Label>);
static_assert(!OpensTreeHooks<Button>);
static_assert(!OpensTreeHooks<ImageView>);
static_assert(!OpensTreeHooks<StackView>);
static_assert(!OpensTreeHooks<ScrollView>);
static_assert(!OpensTreeHooks<CollectionView>);
static_assert(!OpensTreeHooks<CollectionViewCell>);
template <class C>
concept OpensReuseHook = requires(C& cell) {
    cell.prepareForReuse();
};
// The same check for the cell's reuse hook and, below, for the control's state hook.
static_assert(!OpensReuseHook<CollectionViewCell>);
template <class C>
concept OpensStateHook = requires(C& control) {
    control.stateDidChange();
};
static_assert(!OpensStateHook<Control>);
static_assert(!OpensStateHook<Button>);
// Drawing is the compositor's to ask for, in its order and its clip.
template <class V>
concept OpensDrawHook = requires(const V& v, GraphicsContext& context) {
    v.draw(context);
};
static_assert(!OpensDrawHook<View>);
static_assert(!OpensDrawHook<Label>);
static_assert(!OpensDrawHook<Button>);
static_assert(!OpensDrawHook<ImageView>);
static_assert(!OpensDrawHook<Switch>);
static_assert(!OpensDrawHook<PageControl>);
static_assert(!OpensDrawHook<ActivityIndicatorView>);
static_assert(!OpensDrawHook<VisualEffectView>);
template <class L>
concept OpensLayerDrawHook = requires(const L& layer, GraphicsContext& context) {
    layer.drawContent(context);
};
// Layers are checked like views: drawContent must not be callable from outside.
static_assert(!OpensLayerDrawHook<Layer>);
static_assert(!OpensLayerDrawHook<GradientLayer>);
static_assert(!OpensLayerDrawHook<ShapeLayer>);

// An empty braced Rect gives a zero frame for tests that need no geometry.
std::shared_ptr<View> viewAt(Rect frame) {
    return std::make_shared<View>(frame);
}

TEST(ViewGeometry, FrameBoundsAndCenterStayConsistent) {
    auto v = viewAt({10, 20, 100, 50});
    // The center is the frame origin plus half the size: (10 + 50, 20 + 25).
    EXPECT_EQ(v->center(), (Point{60, 45}));
    EXPECT_EQ(v->bounds(), (Rect{0, 0, 100, 50}));
    v->setCenter({0, 0});
    EXPECT_EQ(v->frame(), (Rect{-50, -25, 100, 50}));
    // Changing the bounds keeps the center at (0, 0), so the 20 x 10 frame starts at (−10, −5);
    // the bounds origin (5, 5) does not move the frame.
    v->setBounds({5, 5, 20, 10});
    EXPECT_EQ(v->frame(), (Rect{-10, -5, 20, 10}));
}

TEST(ViewGeometry, TransformScalesAboutTheCentre) {
    auto v = viewAt({0, 0, 100, 100});
    v->setTransform(Transform::scale(0.5));
    // The frame is the transformed box: 100 x 100 halved about the center (50, 50) spans 25..75,
    // while the bounds keep the untransformed size.
    EXPECT_EQ(v->frame(), (Rect{25, 25, 50, 50}));
    EXPECT_EQ(v->bounds(), (Rect{0, 0, 100, 100}));
}

TEST(ViewTree, AddingMovesAViewFromItsOldSuperviewAndKeepsOrder) {
    auto a = viewAt({}), b = viewAt({}), child = viewAt({}), other = viewAt({});
    a->addSubview(child);
    a->addSubview(other);
    // Adding child to b takes it out of a, leaving only `other` there.
    b->addSubview(child);
    EXPECT_EQ(a->subviews().size(), 1u);
    EXPECT_EQ(child->superview(), b.get());
    // insertSubview moves child back into a, at index 0.
    a->insertSubview(child, 0);
    EXPECT_EQ(a->subviews().front(), child);
    a->bringSubviewToFront(*child);
    EXPECT_EQ(a->subviews().back(), child);
    a->sendSubviewToBack(*child);
    EXPECT_EQ(a->subviews().front(), child);
    // The new view goes in without displacing child from index 0.
    a->insertSubview(viewAt({}), *child, true);
    EXPECT_EQ(a->subviews().size(), 3u);
    EXPECT_EQ(a->subviews()[0], child);
}

TEST(ViewTree, RefusesCycles) {
    auto a = viewAt({}), b = viewAt({});
    a->addSubview(b);
    {
        // Both adds below would make a cycle and so trip assertions; the handler is swapped for a
        // no-op inside this block so those failures do not end the test, and the tree is left
        // unchanged.
        foundation::ScopedReplacement silent(fundrel::assertionHandlerSlot(),
                                             [](const fundrel::AssertionFailure&) {});
        b->addSubview(a);
        a->addSubview(a);
    }
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_TRUE(b->subviews().empty());
}

TEST(ViewTree, WindowLinkFollowsTheTreeWithHooks) {
    struct Probe : View {
        std::vector<std::string> log;

    protected:
        // Logs the window passed to the will-hook and the window() seen in the did-hook, so both
        // the order of the calls and the state at each one show.
        void willMoveToWindow(Window* w) override { log.push_back(w ? "will:window" : "will:none"); }
        void didMoveToWindow() override { log.push_back(window() ? "did:window" : "did:none"); }
    };
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto parent = viewAt({});
    auto probe = std::make_shared<Probe>();
    parent->addSubview(probe);
    // Adding the parent to the window reaches the probe below it, and removing the parent clears
    // the link again: four hook calls in all.
    window->addSubview(parent);
    EXPECT_EQ(probe->window(), window.get());
    parent->removeFromSuperview();
    EXPECT_EQ(probe->window(), nullptr);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"will:window", "did:window", "will:none", "did:none"}));
}

TEST(ViewTint, InheritedAndHookRunsWhereTheEffectiveTintChanges) {
    struct Probe : View {
        int changes = 0;

    protected:
        void tintColorDidChange() override { ++changes; }
    };
    auto root = viewAt({});
    auto own = std::make_shared<Probe>(), inherits = std::make_shared<Probe>();
    own->setTintColor(Color::red());
    root->addSubview(own);
    root->addSubview(inherits);
    EXPECT_EQ(own->changes, 1);  // its own tint replaced the default
    // Only `inherits` changes; `own` keeps red, so its hook does not run again.
    root->setTintColor(Color::black());
    EXPECT_EQ(inherits->tintColor(), Color::black());
    EXPECT_EQ(own->tintColor(), Color::red());
    EXPECT_EQ(inherits->changes, 1);
    EXPECT_EQ(own->changes, 1);
    // Without a superview, `inherits` falls back to the default systemBlue, which counts as a
    // second change.
    inherits->removeFromSuperview();
    EXPECT_EQ(inherits->tintColor(), Color::systemBlue());
    EXPECT_EQ(inherits->changes, 2);
}

TEST(ViewLayout, BoundsSizeChangeMarksLayoutAndLayoutRunsOncePerMark) {
    struct Probe : View {
        int layouts = 0;

    protected:
        void layoutSubviews() override {
            View::layoutSubviews();
            ++layouts;
        }
    };
    auto probe = std::make_shared<Probe>();
    // A new view starts marked, so the first call lays out once and the second finds nothing to
    // do.
    probe->layoutIfNeeded();
    EXPECT_EQ(probe->layouts, 1);
    probe->layoutIfNeeded();
    EXPECT_EQ(probe->layouts, 1);
    probe->setCenter({5, 5});  // a move alone needs no layout
    probe->layoutIfNeeded();
    EXPECT_EQ(probe->layouts, 1);
    // The size goes from zero to 10 x 10, which marks layout again.
    probe->setFrame({0, 0, 10, 10});
    probe->layoutIfNeeded();
    EXPECT_EQ(probe->layouts, 2);
}

// The engine's plumbing is no part of a view's interface: without the key that only an engine
// creates, none of it can be called; the layer's change observer is the animation engine's alone.
template <class V>
constexpr bool asksForItsEngine = requires(V& view) {
    view.layoutEngine();
};
template <class V>
constexpr bool setsItsEngine = requires(V& view, std::shared_ptr<LayoutEngine> e) {
    view.setLayoutEngine(e);
};
template <class L>
constexpr bool observesLayers = requires {
    L::setChangeObserver({});
};
// Key cannot be default-constructed, View has no layoutEngine or setLayoutEngine callable without
// one, and Layer::setChangeObserver cannot be called from here.
static_assert(!std::is_default_constructible_v<LayoutEngine::Key>);
static_assert(!asksForItsEngine<View> && !setsItsEngine<View>);
static_assert(!observesLayers<Layer>);

TEST(ViewLayout, EngineOfNearestAncestorLaysOutAndHearsMoves) {
    struct Engine : LayoutEngine {
        using LayoutEngine::key;
        std::vector<View*> laidOut;
        int moves = 0;
        void layoutSubviews(View& view) override { laidOut.push_back(&view); }
        void subtreeDidMove(View&, View*) override { ++moves; }
    };
    auto engine = std::make_shared<Engine>();
    auto root = viewAt({0, 0, 100, 100}), child = viewAt({0, 0, 10, 10});
    root->setLayoutEngine(Engine::key(), engine);
    // The child takes the engine of its nearest ancestor, and the engine hears the move once for
    // each add or remove.
    root->addSubview(child);
    EXPECT_EQ(child->layoutEngine(Engine::key()), engine.get());
    EXPECT_EQ(engine->moves, 1);
    root->layoutIfNeeded();
    // Layout runs through the engine, parent before child.
    EXPECT_EQ(engine->laidOut, (std::vector<View*>{root.get(), child.get()}));
    child->removeFromSuperview();
    EXPECT_EQ(engine->moves, 2);
    // Once detached, the child has no ancestor with an engine.
    EXPECT_EQ(child->layoutEngine(Engine::key()), nullptr);
}

TEST(ViewSafeArea, ReducedToTheOverlapWithTheWindowInsets) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    window->setSafeAreaInsets({47, 0, 34, 0});
    auto full = viewAt({0, 0, 390, 844}), middle = viewAt({0, 200, 390, 600}),
         top = viewAt({0, 20, 390, 100});
    window->addSubview(full);
    full->addSubview(middle);
    full->addSubview(top);
    // Each view gets the part of the window's 47-point top and 34-point bottom insets that its
    // frame overlaps: `top` spans y 20..120, so it gets 47 − 20 = 27, and `middle` spans 200..800,
    // clear of both.
    EXPECT_EQ(full->safeAreaInsets(), (EdgeInsets{47, 0, 34, 0}));
    EXPECT_EQ(middle->safeAreaInsets(), EdgeInsets{});
    EXPECT_EQ(top->safeAreaInsets(), (EdgeInsets{27, 0, 0, 0}));
    // The extra insets on `full` raise its bottom inset to 34 + 70 = 104; middle's bottom edge is
    // 44 above full's, so it gets 104 − 44 = 60.
    full->setAdditionalSafeAreaInsets({0, 0, 70, 0});
    EXPECT_EQ(full->safeAreaInsets(), (EdgeInsets{47, 0, 104, 0}));
    EXPECT_EQ(middle->safeAreaInsets(), (EdgeInsets{0, 0, 60, 0}));
}

TEST(ViewObservers, FrameAndBoundsObserversRunOnChangeUntilTheTokenGoes) {
    auto v = viewAt({0, 0, 10, 10});
    std::vector<Rect> frames, bounds;
    auto frameToken = v->observeFrame([&](const Rect& r) { frames.push_back(r); });
    {
        // Passing true reports the current bounds at once, which is the first entry.
        auto boundsToken = v->observeBounds([&](const Rect& r) { bounds.push_back(r); }, true);
        v->setFrame({5, 5, 20, 10});
        // A center change alters only the frame, so only the frame observer hears (−10, −5, 20,
        // 10).
        v->setCenter({0, 0});
    }
    // boundsToken has gone out of scope, so only the frame observer sees this change.
    v->setFrame({0, 0, 1, 1});
    EXPECT_EQ(bounds, (std::vector<Rect>{{0, 0, 10, 10}, {0, 0, 20, 10}}));
    EXPECT_EQ(frames, (std::vector<Rect>{{5, 5, 20, 10}, {-10, -5, 20, 10}, {0, 0, 1, 1}}));
}

// A bounds observer that lays out or reads the view's place (as a collection layout adapter does)
// must see the view where it ends up, not its new size at its old centre.
TEST(ViewObservers, AMoveAndResizeReachesTheObserversOnceItIsWhole) {
    auto root = viewAt({0, 0, 400, 800});
    auto v = std::make_shared<View>();
    root->addSubview(v);
    std::vector<Rect> framesSeenByBounds, frames;
    auto boundsToken = v->observeBounds([&](const Rect&) { framesSeenByBounds.push_back(v->frame()); });
    auto frameToken = v->observeFrame([&](const Rect& r) { frames.push_back(r); });

    v->setFrame({0, 100, 390, 700});
    LayoutConstraint::activate({
        anchors(*v).left().constraintEqualTo(anchors(*root).left(), 10),
        anchors(*v).top().constraintEqualTo(anchors(*root).top(), 20),
        anchors(*v).width().constraintEqualToConstant(300),
        anchors(*v).height().constraintEqualToConstant(400),
    });
    // Layout moves and resizes v together; each observer hears about it once, and the bounds
    // observer already reads the final frame (10, 20, 300, 400).
    root->layoutIfNeeded();
    v->setSizeAndCenter({300, 400}, {0, 0});  // a move alone tells only the frame observers

    EXPECT_EQ(framesSeenByBounds, (std::vector<Rect>{{0, 100, 390, 700}, {10, 20, 300, 400}}));
    // A center of (0, 0) with size 300 x 400 gives the last frame, (−150, −200, 300, 400).
    EXPECT_EQ(frames, (std::vector<Rect>{{0, 100, 390, 700}, {10, 20, 300, 400}, {-150, -200, 300, 400}}));
}

TEST(ViewMake, HookReachesTheSubclassAfterConstruction) {
    // Base's constructor runs before Derived exists, so setup() is deferred to didConstruct, which
    // make<> calls once the object is complete.
    struct Base : View {
        std::vector<std::string> log;
        Base() { log.push_back("constructed"); }
        void didConstruct() override { setup(); }
        virtual void setup() { log.push_back("base setup"); }
    };
    struct Derived : Base {
        void setup() override { log.push_back("derived setup:" + std::to_string(shared() != nullptr)); }
    };
    auto d = make<Derived>();
    // Only Derived's setup ran, and shared() was already non-null, so the view is owned by the
    // time the hook runs.
    EXPECT_EQ(d->log, (std::vector<std::string>{"constructed", "derived setup:1"}));
}

}  // namespace
}  // namespace ui
