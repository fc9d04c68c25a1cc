/*
 * Builds a button from a label and an image view, taking the title, title color, image and
 * background image from per-state maps that fall back to the normal state's entry. Every setter
 * and every control-state change goes through update, which pushes the current values into the
 * subviews and hides the empty ones. update invalidates the intrinsic size only when it actually
 * moved. layoutSubviews centers the image and title side by side within the content insets, then
 * nudges each by its own insets, and draw paints the background image over the bounds.
 */
#include "ui/controls/Button.h"

#include <algorithm>

#include "ui/drawing/GraphicsContext.h"

namespace ui {

// Both subviews start hidden and are shown only once update gives them a non-empty title or an
// image.
Button::Button() : titleLabel_(std::make_shared<Label>()), imageView_(std::make_shared<ImageView>()) {
    titleLabel_->setFont(Font::system(15));
    titleLabel_->setTextColor(Color::white());
    titleLabel_->setHidden(true);
    imageView_->setHidden(true);
    imageView_->setContentMode(ContentMode::center);
    addSubview(imageView_);
    addSubview(titleLabel_);
}

Button::Button(const Rect& frame) : Button() {
    setFrame(frame);
}

template <class T>
std::optional<T> Button::lookup(const std::map<ControlState, T>& values, ControlState state) {
    // The exact state is tried first, then normal; e.g. with only a normal title set, a
    // highlighted|selected lookup returns the normal one, and with no normal entry it returns
    // nullopt.
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (auto it = values.find(ControlState::normal); it != values.end()) return it->second;
    return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    // A nullopt title erases the entry, so the state falls back to the normal state's title.
    if (title)
        titles_[state] = std::move(*title);
    else
        titles_.erase(state);
    update();
}

std::optional<std::string> Button::title(ControlState state) const {
    return lookup(titles_, state);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (color)
        titleColors_[state] = *color;
    else
        titleColors_.erase(state);
    update();
}

std::optional<Color> Button::titleColor(ControlState state) const {
    return lookup(titleColors_, state);
}

Color Button::currentTitleColor() const {
    return titleColor(state()).value_or(Color::white());
}

void Button::setImage(Image image, ControlState state) {
    // An empty image erases the entry instead of storing it, so lookup falls through to normal.
    if (image)
        images_[state] = std::move(image);
    else
        images_.erase(state);
    update();
}

Image Button::image(ControlState state) const {
    return lookup(images_, state).value_or(Image{});
}

void Button::setBackgroundImage(Image image, ControlState state) {
    if (image)
        backgrounds_[state] = std::move(image);
    else
        backgrounds_.erase(state);
    update();
}

Image Button::backgroundImage(ControlState state) const {
    return lookup(backgrounds_, state).value_or(Image{});
}

void Button::setContentEdgeInsets(EdgeInsets insets) {
    contentInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(EdgeInsets insets) {
    titleInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(EdgeInsets insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}

void Button::stateDidChange() {
    update();
}

void Button::update() {
    auto title = currentTitle();
    Image image = currentImage();
    // Measured before the subviews change, so the comparison below catches a title or image
    // appearing, vanishing or resizing.
    Size before = intrinsicContentSize();
    titleLabel_->setText(title.value_or(""));
    // An empty string is hidden just like a missing title, so it adds no width.
    titleLabel_->setHidden(!title || title->empty());
    titleLabel_->setTextColor(currentTitleColor());
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    if (intrinsicContentSize() != before) invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

Size Button::intrinsicContentSize() const {
    // Hidden parts count as zero; a zero width asks the label for its unwrapped size.
    Size title = titleLabel_->isHidden() ? Size{} : titleLabel_->sizeThatFits({0, 0});
    Size image = imageView_->isHidden() ? Size{} : imageView_->image().size();
    // E.g. an image 20 wide, a title 60 wide and left and right content insets of 8 each give a
    // width of 96.
    return {image.width + title.width + contentInsets_.horizontal(),
            std::max(image.height, title.height) + contentInsets_.vertical()};
}

Size Button::sizeThatFits(Size) const {
    return intrinsicContentSize();
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    Rect content = bounds().inset(contentInsets_);
    Size image = imageView_->isHidden() ? Size{} : imageView_->image().size();
    Size title = titleLabel_->isHidden() ? Size{} : titleLabel_->sizeThatFits({content.width(), 0});
    // The title gives way to the image when both do not fit.
    title.width = std::clamp(title.width, 0.0,
                             std::max(0.0, content.width() - image.width - titleInsets_.horizontal()));
    title.height = std::min(title.height, std::max(0.0, content.height()));
    double total = image.width + title.width;
    // Image and title are centered together as one block, with the image on the left.
    double x = content.midX() - total / 2;
    Rect imageRect{x, content.midY() - image.height / 2, image.width, image.height};
    Rect titleRect{x + image.width, content.midY() - title.height / 2, title.width, title.height};
    auto shift = [](Rect r, const EdgeInsets& i) {
        // Moves by half the difference of opposite insets without resizing; e.g. left 10, right 0
        // moves the part 5 to the right.
        return r.offsetBy((i.left - i.right) / 2, (i.top - i.bottom) / 2);
    };
    imageView_->setFrame(shift(imageRect, imageInsets_));
    titleLabel_->setFrame(shift(titleRect, titleInsets_));
}

void Button::draw(GraphicsContext& context) const {
    if (Image background = backgroundImage(state())) context.drawImage(background, bounds());
}

}  // namespace ui
