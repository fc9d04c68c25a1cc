/*
 * Hands out the typed anchors of one view or layout guide. Each accessor pairs the stored item
 * with one attribute in a new anchor. The anchor's type (x axis, y axis or dimension) limits what
 * it can be related to, so a top can never be set against a width. Constraints come from the
 * anchors, not from this class.
 */
#pragma once

#include <memory>

#include "ui/layout/DimensionAnchor.h"
#include "ui/layout/LayoutItem.h"
#include "ui/layout/XAxisAnchor.h"
#include "ui/layout/YAxisAnchor.h"

namespace ui {

class View;
class LayoutGuide;

// The anchors of one view or layout guide:
//   anchors(*label).top().constraintEqualTo(anchors(*safeAreaLayoutGuide(*view)).top(), 20)
class LayoutAnchors {
public:
    // LayoutItem keeps its view or guide only weakly, so these anchors do not keep the view alive.
    explicit LayoutAnchors(LayoutItem item) : item_(std::move(item)) {}

    XAxisAnchor leading() const { return {item_, LayoutAttribute::leading}; }
    XAxisAnchor trailing() const { return {item_, LayoutAttribute::trailing}; }
    XAxisAnchor left() const { return {item_, LayoutAttribute::left}; }
    XAxisAnchor right() const { return {item_, LayoutAttribute::right}; }
    XAxisAnchor centerX() const { return {item_, LayoutAttribute::centerX}; }
    YAxisAnchor top() const { return {item_, LayoutAttribute::top}; }
    YAxisAnchor bottom() const { return {item_, LayoutAttribute::bottom}; }
    YAxisAnchor centerY() const { return {item_, LayoutAttribute::centerY}; }
    DimensionAnchor width() const { return {item_, LayoutAttribute::width}; }
    DimensionAnchor height() const { return {item_, LayoutAttribute::height}; }

private:
    LayoutItem item_;
};

LayoutAnchors anchors(View& view);
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide);

}  // namespace ui
