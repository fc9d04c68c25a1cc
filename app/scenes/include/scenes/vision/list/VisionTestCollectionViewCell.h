#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/CombineCollectionViewCell.h"
#include "kit/Feedback.h"
#include "kit/PressableButton.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/drawing/Image.h"
#include "ui/geometry/Color.h"
#include "ui/views/Make.h"

namespace vistrel {

// One card of the test list: a white rounded card with a faint shadow, the test's title at the
// top, its artwork in the middle, the Start button at the bottom and, once the test is finished,
// a check mark in the top right corner. Made only with ui::make<T>(), as the collection view does.
class VisionTestCollectionViewCell : public CombineCollectionViewCell {
public:
    static constexpr double cornerRadius = 20;

    explicit VisionTestCollectionViewCell(ui::MakeKey);

    // Runs when Start is pressed; a no-op at first.
    // What the Start button gives on touch-down; the collection view makes the card, the list hands
    // it its feedback when it configures it.
    void setPressFeedback(std::shared_ptr<Feedback> feedback);
    const std::function<void()>& onTap() const { return onTap_; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    // The picture in the top right corner (the check mark), or none.
    const ui::Image& accessoryIcon() const { return accessoryIcon_; }
    void setAccessoryIcon(ui::Image icon);
    const ui::Image& artwork() const { return artwork_; }
    void setArtwork(ui::Image artwork);
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // The colour of the Start button and of its shadow; each change styles the button anew.
    ui::Color startColor() const { return startColor_; }
    void setStartColor(ui::Color color);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PressableButton>& startButton() const { return startButton_; }
    const std::shared_ptr<ui::ImageView>& artworkView() const { return artworkView_; }
    const std::shared_ptr<ui::ImageView>& accessoryView() const { return accessoryView_; }

    // Start's action: runs onTap.
    void startPressed();

    void didConstruct() override;

protected:
    void layoutSubviews() override;

private:
    class StartFeedback;

    void styleStartButton();

    std::function<void()> onTap_ = [] {};
    ui::Image accessoryIcon_;
    ui::Image artwork_;
    std::string title_;
    ui::Color startColor_ = ui::Color::black();
    std::shared_ptr<StartFeedback> startFeedback_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PressableButton> startButton_;
    std::shared_ptr<ui::ImageView> artworkView_;
    std::shared_ptr<ui::ImageView> accessoryView_;
};

}  // namespace vistrel
