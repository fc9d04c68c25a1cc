#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "rendering/BackdropBlur.h"
#include "rendering/DamageTracker.h"

namespace ui {

class Layer;

// The state the renderer keeps for each blur view it paints, from one frame to the next.
class BackdropBlurs {
public:
    // Keeps the state of the blur views drawn this frame and makes one for each new one; a view
    // new here, or every view when the frame is painted anew, keeps nothing of one gone.
    void keepDrawn(const std::vector<DamageTracker::Blur>& drawn, bool everything);
    // The state kept for `layer`, if it is a blur view drawn this frame.
    BackdropBlur* of(const Layer* layer) const {
        auto it = blurs_.find(layer);
        return it == blurs_.end() ? nullptr : it->second.get();
    }
    BackdropBlur& at(const Layer* layer) const { return *blurs_.at(layer); }

private:
    std::unordered_map<const Layer*, std::unique_ptr<BackdropBlur>> blurs_;
};

}  // namespace ui
