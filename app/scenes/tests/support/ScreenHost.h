#pragma once

#include <functional>
#include <memory>

#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/View.h"

namespace vistrel::testing {

// A plain white screen whose view-did-load step is the test's: enough to place a bar or to
// present a popup or a result screen from.
class PlainScreen : public ui::ViewController {
public:
    explicit PlainScreen(std::function<void(ui::ViewController&)> build = nullptr)
        : build_(std::move(build)) {}
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::white());
        if (build_) build_(*this);
    }

private:
    std::function<void(ui::ViewController&)> build_;
};

// The phone profile of the tests: 390 x 844 at scale 3, safe-area insets 47 at the top and 34 at
// the bottom.
inline ui::DeviceProfile phoneProfile() {
    return ui::DeviceProfile::phone();
}

// A view's frame in window coordinates.
inline ui::Rect windowFrame(const ui::View& view) {
    return view.convert(view.bounds(), nullptr);
}

}  // namespace vistrel::testing
