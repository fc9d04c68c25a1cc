#pragma once

#include "ui/views/View.h"

namespace ui::testing {

// A view whose content wants a given size, like an image view with its image.
class IntrinsicView : public View {
public:
    explicit IntrinsicView(Size size = {noIntrinsicMetric, noIntrinsicMetric}) : size_(size) {}

    Size intrinsicContentSize() const override { return size_; }
    void setIntrinsicSize(Size size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    Size size_;
};

}  // namespace ui::testing
