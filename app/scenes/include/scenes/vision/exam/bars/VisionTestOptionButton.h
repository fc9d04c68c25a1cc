#pragma once

#include <memory>
#include <string>

#include "kit/Feedback.h"
#include "kit/Pressable.h"
#include "reactive/AnyCancellable.h"
#include "ui/controls/Control.h"
#include "ui/controls/Label.h"
#include "ui/drawing/Font.h"
#include "ui/views/Make.h"
#include "ui/views/View.h"

namespace vistrel {

// One answer card of a test: a sky-blue rounded card with a white title. Touch-down gives the
// press feedback (light tap, click) and the whole card shrinks a little while pressed; the
// test screen colours the card after an answer. Made only with ui::make<VisionTestOptionButton>().
class VisionTestOptionButton : public ui::Control, public Pressable {
public:
    VisionTestOptionButton(ui::MakeKey, std::shared_ptr<Feedback> feedback, std::string value,
                           std::string title, ui::Font font);

    // What the card reports when chosen; empty for the "Nothing" card.
    const std::string& value() const { return value_; }
    const std::string& title() const { return title_; }
    const ui::Font& font() const { return font_; }
    // Made on first use and kept.
    const std::shared_ptr<ui::Label>& titleLabel();
    // The visible card behind the title; its background is the card's state colour.
    const std::shared_ptr<ui::View>& cardView() const { return cardView_; }

    double pressScale() const override { return 0.975; }
    double pressDuration() const override { return 0.15; }
    bool isPressed() const override { return isHighlighted(); }

    void didConstruct() override;
    void setHighlighted(bool highlighted) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<Feedback> feedback_;
    std::string value_;
    std::string title_;
    ui::Font font_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> cardView_;
    reactive::AnyCancellable pressFeedback_;
};

}  // namespace vistrel
