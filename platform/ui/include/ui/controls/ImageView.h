#pragma once

#include <optional>

#include "ui/drawing/ContentMode.h"
#include "ui/drawing/Image.h"
#include "ui/views/View.h"

namespace ui {

// Shows an image fitted by its content mode; a template image is drawn in the tint colour.
// Its intrinsic size is the image's size.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(Image image);

    const Image& image() const { return image_; }
    void setImage(Image image);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;

    void draw(GraphicsContext& context) const override;
    Rect contentExtent() const override;
    bool hasContent() const override { return static_cast<bool>(image_); }

protected:
    void tintColorDidChange() override;

private:
    // Where the picture is drawn.
    Rect imageTarget() const;

    Image image_;
    ContentMode contentMode_ = ContentMode::scaleToFill;
};

}  // namespace ui
