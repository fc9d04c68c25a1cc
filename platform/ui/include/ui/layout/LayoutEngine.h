#pragma once

namespace ui {

class View;

// A constraint engine plugged into the view tree. A view lays out through the engine of its
// nearest ancestor (or itself) that has one; the engine decides whether it serves a root view or a
// window, and how engines of two trees merge when one joins the other.
class LayoutEngine {
public:
    // The pass key of the engine's plumbing on View (which engine serves it, the state the engine
    // keeps on it): only an engine creates one, so those calls are no part of the views' interface.
    class Key {
        friend class LayoutEngine;
        Key() = default;
    };

    virtual ~LayoutEngine() = default;

    // From View::layoutSubviews(): bring the solution up to date with the current bounds, safe
    // areas and intrinsic sizes, and set the frames of the subviews of `view` that it positions.
    virtual void layoutSubviews(View& view) = 0;

    // `view` reported a new intrinsic content size.
    virtual void intrinsicContentSizeDidChange(View& view) { (void)view; }

    // `subtree` was added under a new superview (or removed, when it has none now). Called on the
    // engine that serves the new superview and, when different, on the one that served the old.
    virtual void subtreeDidMove(View& subtree, View* oldSuperview) { (void)subtree, (void)oldSuperview; }

    // The frame of `view` was set by code (not by this engine).
    virtual void frameDidChange(View& view) { (void)view; }

protected:
    static Key key() { return {}; }
};

// What a layout engine keeps on a view: its variables, the constraints the view holds.
class ViewLayoutState {
public:
    virtual ~ViewLayoutState() = default;
};

}  // namespace ui
