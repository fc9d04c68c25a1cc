#pragma once

#include <compare>

namespace ui {

// The place of an item in a collection: its section and its index within the section.
struct IndexPath {
    int section = 0;
    int item = 0;

    int row() const { return item; }
    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

}  // namespace ui
