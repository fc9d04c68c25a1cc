#pragma once

#include <memory>

#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/drawing/Image.h"
#include "ui/views/Make.h"

namespace vistrel {

// A padded control: a content view of a fixed size inside insets, showing the icon (or, without
// one, the image) fitted into it. Its intrinsic size is the content size plus the insets. Made
// only with ui::make<BubbleView>(...), which builds its subviews.
class BubbleView : public ui::Control {
public:
    BubbleView(ui::MakeKey, ui::Size contentSize, ui::EdgeInsets insets, ui::Image image = {},
               ui::Image icon = {});

    void didConstruct() override;

    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    ui::Size contentSize() const { return contentSize_; }
    const ui::Image& image() const { return image_; }
    const ui::Image& icon() const { return icon_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    ui::EdgeInsets insets() const { return insets_; }

    ui::Size intrinsicContentSize() const override;

private:
    std::shared_ptr<ui::View> contentView_;
    ui::Size contentSize_;
    ui::Image image_;
    ui::Image icon_;
    std::shared_ptr<ui::ImageView> imageView_;
    ui::EdgeInsets insets_;
};

}  // namespace vistrel
