#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/AnyProxy.h"
#include "kit/BaseView.h"
#include "ui/controls/ImageView.h"
#include "ui/drawing/Image.h"
#include "ui/input/GestureRecognizerDelegate.h"
#include "ui/input/PanGestureRecognizer.h"
#include "ui/views/View.h"

namespace vistrel {

class VisionTestCompareLabel;

// Normal sight against impaired sight in one picture: both pictures fill the same frame inside a
// 5-point white border; a white divider with a round handle shows the normal one to its left and
// the impaired one to its right, each with its caption centred over its visible part. A drag that
// starts within 30 points of the divider moves it with the finger, from the inner left edge to the
// inner right edge; it stays where it is released. The slider takes touches up to 10 points
// beyond its left and right sides, so the divider can be caught at either end.
// Made only with ui::make<VisionTestCompareSliderView>().
class VisionTestCompareSliderView final : public BaseView, public ui::GestureRecognizerDelegate {
public:
    static constexpr double borderWidth = 5;
    static constexpr double initialProgress = 0.6;
    static constexpr double separatorWidth = 2;
    static constexpr double knotSide = 30;
    static constexpr double grabDistance = 30;
    static constexpr double sideTouchMargin = 10;
    static constexpr double captionTop = 6;
    static constexpr double captionHeight = 25;

    // The captions' texts and the two pictures; each reads and writes its subview's value.
    static const AnyProxy<VisionTestCompareSliderView, std::optional<std::string>> normalTitle;
    static const AnyProxy<VisionTestCompareSliderView, std::optional<std::string>> badTitle;
    static const AnyProxy<VisionTestCompareSliderView, ui::Image> normalImage;
    static const AnyProxy<VisionTestCompareSliderView, ui::Image> badImage;

    explicit VisionTestCompareSliderView(ui::MakeKey key);
    ~VisionTestCompareSliderView() override;

    // The share of the inner width that shows the normal picture, 0 to 1.
    double progress() const { return progress_; }

    const std::shared_ptr<ui::PanGestureRecognizer>& panRecognizer() const { return panRecognizer_; }
    const std::shared_ptr<ui::View>& separator() const { return separator_; }
    const std::shared_ptr<ui::ImageView>& knotView() const { return knotView_; }
    const std::shared_ptr<ui::View>& normalContainer() const { return normalContainer_; }
    const std::shared_ptr<ui::ImageView>& normalImageView() const { return normalImageView_; }
    const std::shared_ptr<VisionTestCompareLabel>& normalTitleLabel() const { return normalTitleLabel_; }
    const std::shared_ptr<ui::View>& badContainer() const { return badContainer_; }
    const std::shared_ptr<ui::ImageView>& badImageView() const { return badImageView_; }
    const std::shared_ptr<VisionTestCompareLabel>& badTitleLabel() const { return badTitleLabel_; }

    // Splits the inner rectangle (the bounds less the border) at `progress` of its width: the
    // normal container to the left, the impaired one to the right.
    void layoutContainers(double progress);
    void onPan(ui::PanGestureRecognizer& recognizer);

    // The bounds widened by 10 points on the left and on the right.
    bool pointInside(ui::Point point, const ui::Event* event) const override;
    // Only the slider's own drag, and only when it starts within 30 points of the divider.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

protected:
    void layoutSubviews() override;
    void setup() override;

private:
    void addPicture(const std::shared_ptr<ui::View>& container,
                    const std::shared_ptr<ui::ImageView>& imageView,
                    const std::shared_ptr<VisionTestCompareLabel>& caption);
    ui::Rect innerRect() const;

    std::shared_ptr<ui::PanGestureRecognizer> panRecognizer_;
    std::shared_ptr<ui::View> separator_;
    std::shared_ptr<ui::ImageView> knotView_;
    double progress_ = initialProgress;
    std::shared_ptr<ui::View> normalContainer_;
    std::shared_ptr<ui::ImageView> normalImageView_;
    std::shared_ptr<VisionTestCompareLabel> normalTitleLabel_;
    std::shared_ptr<ui::View> badContainer_;
    std::shared_ptr<ui::ImageView> badImageView_;
    std::shared_ptr<VisionTestCompareLabel> badTitleLabel_;
};

}  // namespace vistrel
