#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "ui/geometry/Color.h"

namespace vistrel {

// A named colour of the bundle's colour catalogue (colors.json). Read on first use and kept in
// the object; shared by reference (the constants of Asset are single objects).
class ColorAsset {
public:
    explicit ColorAsset(std::string name) : name_(std::move(name)) {}
    ColorAsset(const ColorAsset&) = delete;
    ColorAsset& operator=(const ColorAsset&) = delete;

    const std::string& name() const { return name_; }
    // Stops the program when the catalogue has no colour of this name.
    ui::Color color() const;

private:
    std::string name_;
    mutable std::once_flag loaded_;
    mutable ui::Color color_;
};

}  // namespace vistrel
