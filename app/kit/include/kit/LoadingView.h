#pragma once

#include <memory>

#include "ui/controls/ActivityIndicatorView.h"
#include "ui/views/Make.h"
#include "ui/views/View.h"

namespace vistrel {

// A translucent white overlay with a large violet spinner in its middle, turning from creation
// until the view is removed. Made only with ui::make<LoadingView>(), which places the spinner.
class LoadingView : public ui::View {
public:
    explicit LoadingView(ui::MakeKey, const ui::Rect& frame = {});

    void didConstruct() override;

    const std::shared_ptr<ui::ActivityIndicatorView>& loadingView() const { return loadingView_; }

private:
    std::shared_ptr<ui::ActivityIndicatorView> loadingView_;
};

}  // namespace vistrel
