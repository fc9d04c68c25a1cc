#pragma once

#include "ui/views/View.h"

namespace testsupport {

// A view whose content wants a given size, like an image view with its image.
class IntrinsicView : public ui::View {
public:
    explicit IntrinsicView(ui::Size size = {noIntrinsicMetric, noIntrinsicMetric}) : size_(size) {}

    ui::Size intrinsicContentSize() const override { return size_; }
    void setIntrinsicSize(ui::Size size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    ui::Size size_;
};

}  // namespace testsupport
