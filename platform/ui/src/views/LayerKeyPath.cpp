/*
 * Reads and writes a LayerState's animatable values by key-path name, converting between each
 * field and the AnimationValue variant. setValue accepts a value only when the variant holds the
 * field's exact kind, clamps opacities to [0, 1], and for transform parts rewrites just the
 * translation or the scale. isValid asks value() about a default state, so the names in value and
 * setValue must stay in step. name maps each LayerProperty to its whole-field key.
 */
#include "views/LayerKeyPath.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

template <class T>
bool assign(T& field, const AnimationValue& value) {
    // Only the exact alternative matches, e.g. a Point is refused for a Size field, and the field
    // is left untouched on failure.
    if (const T* v = std::get_if<T>(&value)) {
        field = *v;
        return true;
    }
    return false;
}

// Opacities stay within [0, 1] when a spring carries them past their end.
bool assignUnit(double& field, const AnimationValue& value) {
    if (!assign(field, value)) return false;
    field = std::clamp(field, 0.0, 1.0);
    return true;
}

// The uniform scale a transform applies along x and y (its columns' lengths).
double scaleX(const Transform& t) {
    // For a rotation by an angle scaled by s, the column is s times a unit vector, so its length
    // is s, e.g. a = 0, b = 3 gives 3.
    return std::hypot(t.a, t.b);
}
double scaleY(const Transform& t) {
    return std::hypot(t.c, t.d);
}

// Rescales the linear part of `t` to scales sx and sy, keeping its rotation and translation.
void setScale(Transform& t, double sx, double sy) {
    double cx = scaleX(t), cy = scaleY(t);
    // A zero-length column has no direction to keep, so the linear part becomes a plain scale and
    // any rotation is lost.
    if (cx == 0 || cy == 0) {
        t.a = sx, t.b = 0, t.c = 0, t.d = sy;
        return;
    }
    // Each column is multiplied by the ratio of new to current length, e.g. a = d = 2 set to scale
    // 3 gives a factor of 1.5 and a = d = 3; tx and ty are untouched.
    t.a *= sx / cx, t.b *= sx / cx;
    t.c *= sy / cy, t.d *= sy / cy;
}

}  // namespace

bool LayerKeyPath::isValid(std::string_view keyPath) {
    return value(LayerState{}, keyPath).has_value();
}

std::optional<AnimationValue> LayerKeyPath::value(const LayerState& s, std::string_view k) {
    if (k == "position") return s.position;
    if (k == "bounds") return s.bounds;
    if (k == "anchorPoint") return s.anchorPoint;
    if (k == "transform") return s.transform;
    if (k == "opacity") return s.opacity;
    if (k == "backgroundColor") return s.backgroundColor;
    if (k == "cornerRadius") return s.cornerRadius;
    if (k == "borderWidth") return s.borderWidth;
    if (k == "borderColor") return s.borderColor;
    if (k == "shadowColor") return s.shadowColor;
    if (k == "shadowOpacity") return s.shadowOpacity;
    if (k == "shadowRadius") return s.shadowRadius;
    if (k == "shadowOffset") return s.shadowOffset;
    if (k == "transform.translation.x") return s.transform.tx;
    if (k == "transform.translation.y") return s.transform.ty;
    if (k == "transform.translation") return Size{s.transform.tx, s.transform.ty};
    // Both names read the x scale alone, so on a non-uniform transform "transform.scale" does not
    // report y.
    if (k == "transform.scale" || k == "transform.scale.x") return scaleX(s.transform);
    if (k == "transform.scale.y") return scaleY(s.transform);
    return std::nullopt;
}

bool LayerKeyPath::setValue(LayerState& s, std::string_view k, const AnimationValue& v) {
    if (k == "position") return assign(s.position, v);
    if (k == "bounds") return assign(s.bounds, v);
    if (k == "anchorPoint") return assign(s.anchorPoint, v);
    if (k == "transform") return assign(s.transform, v);
    if (k == "opacity") return assignUnit(s.opacity, v);
    if (k == "backgroundColor") return assign(s.backgroundColor, v);
    if (k == "cornerRadius") return assign(s.cornerRadius, v);
    if (k == "borderWidth") return assign(s.borderWidth, v);
    if (k == "borderColor") return assign(s.borderColor, v);
    if (k == "shadowColor") return assign(s.shadowColor, v);
    if (k == "shadowOpacity") return assignUnit(s.shadowOpacity, v);
    if (k == "shadowRadius") return assign(s.shadowRadius, v);
    if (k == "shadowOffset") return assign(s.shadowOffset, v);
    if (k == "transform.translation.x") return assign(s.transform.tx, v);
    if (k == "transform.translation.y") return assign(s.transform.ty, v);
    if (k == "transform.translation") {
        Size size;
        if (!assign(size, v)) return false;
        // The size's width becomes tx and its height ty.
        s.transform.tx = size.width, s.transform.ty = size.height;
        return true;
    }
    // Every remaining key takes a number; a non-number fails here before the name is checked, so a
    // wrong kind and an unknown name both return false.
    const double* number = std::get_if<double>(&v);
    if (!number) return false;
    if (k == "transform.scale") {
        setScale(s.transform, *number, *number);
        return true;
    }
    if (k == "transform.scale.x") {
        // The current y scale is passed back in so only x changes.
        setScale(s.transform, *number, scaleY(s.transform));
        return true;
    }
    if (k == "transform.scale.y") {
        setScale(s.transform, scaleX(s.transform), *number);
        return true;
    }
    return false;
}

std::string_view LayerKeyPath::name(LayerProperty property) {
    switch (property) {
        case LayerProperty::bounds:
            return "bounds";
        case LayerProperty::position:
            return "position";
        case LayerProperty::anchorPoint:
            return "anchorPoint";
        case LayerProperty::transform:
            return "transform";
        case LayerProperty::opacity:
            return "opacity";
        case LayerProperty::backgroundColor:
            return "backgroundColor";
        case LayerProperty::cornerRadius:
            return "cornerRadius";
        case LayerProperty::borderWidth:
            return "borderWidth";
        case LayerProperty::borderColor:
            return "borderColor";
        case LayerProperty::shadowColor:
            return "shadowColor";
        case LayerProperty::shadowOpacity:
            return "shadowOpacity";
        case LayerProperty::shadowRadius:
            return "shadowRadius";
        case LayerProperty::shadowOffset:
            return "shadowOffset";
    }
    // Reached only for a value outside the named enumerators; the name is then empty.
    return {};
}

}  // namespace ui
