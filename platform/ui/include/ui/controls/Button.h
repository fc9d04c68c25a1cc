#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/drawing/Image.h"

namespace ui {

// A control with a title, an image and a background image per state. A state without a value
// of its own shows the normal state's. The image sits left of the title; both are centred in
// the bounds less the content insets, each moved by its own insets.
class Button : public Control {
public:
    Button();
    explicit Button(const Rect& frame);

    void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
    std::optional<std::string> title(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state = ControlState::normal);
    std::optional<Color> titleColor(ControlState state) const;
    void setImage(Image image, ControlState state = ControlState::normal);
    Image image(ControlState state) const;
    void setBackgroundImage(Image image, ControlState state = ControlState::normal);
    Image backgroundImage(ControlState state) const;

    // What the current state shows.
    std::optional<std::string> currentTitle() const { return title(state()); }
    Color currentTitleColor() const;
    Image currentImage() const { return image(state()); }

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    EdgeInsets contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(EdgeInsets insets);
    EdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(EdgeInsets insets);
    EdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(EdgeInsets insets);

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;

    void draw(GraphicsContext& context) const override;
    bool hasContent() const override { return static_cast<bool>(backgroundImage(state())); }

protected:
    void layoutSubviews() override;
    void stateDidChange() override;

private:
    template <class T>
    static std::optional<T> lookup(const std::map<ControlState, T>& values, ControlState state);
    void update();

    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, Image> images_;
    std::map<ControlState, Image> backgrounds_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    EdgeInsets contentInsets_;
    EdgeInsets titleInsets_;
    EdgeInsets imageInsets_;
};

}  // namespace ui
