#include "ui/rendering/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "rendering/BackdropBlur.h"
#include "rendering/BackdropBlurs.h"
#include "rendering/DamageTracker.h"
#include "rendering/FramePlan.h"
#include "rendering/LayerPainter.h"
#include "rendering/RegionPainter.h"
#include "rendering/ShadowMaskCache.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

namespace {

std::shared_ptr<cairo_surface_t> makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

}  // namespace

Renderer::Renderer()
    : tracker_(std::make_unique<DamageTracker>()),
      blurs_(std::make_unique<BackdropBlurs>()),
      masks_(std::make_unique<ShadowMaskCache>()) {}
Renderer::~Renderer() = default;

void Renderer::drawView(GraphicsContext& context, const View& view) {
    LayerPainter().drawView(context, view);
}

void Renderer::drawLayer(GraphicsContext& context, const Layer& layer) {
    LayerPainter().drawLayer(context, layer);
}

void Renderer::invalidate() {
    invalid_ = true;
}

Size Renderer::pixelSize(Size size, double scale) {
    // A product that should be whole may come out a hair below it.
    auto whole = [](double pixels) { return std::max(1.0, std::floor(pixels + 1e-6)); };
    return {whole(size.width * scale), whole(size.height * scale)};
}

void Renderer::render(const View& root, Size size, double scale, Color background) {
    if (scale <= 0) scale = 1;
    bool everything = beginFrame(root, size, scale, background);
    const Transform toDevice = rootToDevice(root, scale);
    if (everything) tracker_->reset();
    tracker_->collect(root, toDevice, scale, pixelWidth(), pixelHeight());
    blurs_->keepDrawn(tracker_->blurs(), everything);
    const FramePlan plan = FramePlan::make(
        *tracker_, root, {everything, backdrop_ != nullptr, pixelWidth(), pixelHeight(), background.a >= 1});
    // What lies under the split blur is kept as a picture of its own.
    if (plan.splits() && !backdrop_) backdrop_ = makeSurface(pixelWidth(), pixelHeight());
    setBlurSources(plan);
    const RegionPainter painter(root, toDevice, scale, background, *blurs_, *masks_);
    if (plan.splits())
        paintSplit(plan, painter);
    else
        paintWhole(plan, painter);
    damage_ = plan.damage().rects();
}

bool Renderer::beginFrame(const View& root, Size size, double scale, Color background) {
    bool everything = invalid_ || root_ != &root || !(background_ == background);
    if (!surface_ || size_ != size || scale_ != scale) {
        Size pixels = pixelSize(size, scale);
        surface_ = makeSurface(int(pixels.width), int(pixels.height));
        backdrop_.reset();
        size_ = size;
        scale_ = scale;
        everything = true;
    }
    invalid_ = false;
    root_ = &root;
    background_ = background;
    return everything;
}

Transform Renderer::rootToDevice(const View& root, double scale) {
    const auto& s = root.layer().presentation();
    return Transform::translation(-(s.position.x - s.bounds.x() - s.anchorPoint.x * s.bounds.width()),
                                  -(s.position.y - s.bounds.y() - s.anchorPoint.y * s.bounds.height()))
        .concatenating(Transform::scale(scale));
}

void Renderer::setBlurSources(const FramePlan& plan) {
    // The blurs read the surface they are painted on, but for the split blur, which reads the
    // kept backdrop.
    for (const auto& read : plan.blurReads()) {
        BackdropBlur& blur = blurs_->at(read.layer);
        if (read.all)
            blur.setSourceAllChanged(nullptr);
        else
            blur.setSource(nullptr, {});
    }
    if (!plan.splits()) return;
    BackdropBlur& split = blurs_->at(plan.split().layer);
    if (plan.splitReadsAll())
        split.setSourceAllChanged(backdrop_.get());
    else
        split.setSource(backdrop_.get(), plan.below());
}

void Renderer::paintWhole(const FramePlan& plan, const RegionPainter& painter) {
    if (backdrop_) RegionPainter::copy(surface_.get(), backdrop_.get(), plan.restored());
    painter.paint(surface_.get(), plan.walked(), WalkPlan{});
    backdrop_.reset();
    tracker_->setSplit(nullptr, -1);
}

void Renderer::paintSplit(const FramePlan& plan, const RegionPainter& painter) {
    if (plan.backdropFromFrame()) {
        PixelRegion all;
        all.add({0, 0, double(pixelWidth()), double(pixelHeight())});
        RegionPainter::copy(backdrop_.get(), surface_.get(), all);
    }
    painter.paint(backdrop_.get(), plan.below(), plan.belowWalk());
    painter.paintFromSplit(surface_.get(), plan.damage(), plan.fromSplitWalk(backdrop_.get()),
                           blurs_->at(plan.split().layer));
    tracker_->setSplit(plan.split().layer, plan.split().order);
}

void Renderer::render(const Window& window) {
    render(window, window.bounds().size, window.scale());
}
int Renderer::pixelWidth() const {
    return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0;
}
int Renderer::pixelHeight() const {
    return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0;
}

Image Renderer::snapshot() const {
    if (!surface_) return {};
    int w = pixelWidth(), h = pixelHeight();
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, surface_.get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    Image image = Image::fromSurface(copy, scale_);
    cairo_surface_destroy(copy);
    return image;
}

bool Renderer::writePng(const std::filesystem::path& path) const {
    return surface_ && cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui
