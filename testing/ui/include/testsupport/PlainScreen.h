#pragma once

#include <functional>
#include <utility>

#include "ui/controllers/ViewController.h"
#include "ui/geometry/Color.h"
#include "ui/views/View.h"

namespace testsupport {

// A plain white screen whose view-did-load step is the test's: enough to place a bar or a view on,
// or to present a popup or another screen from.
class PlainScreen : public ui::ViewController {
public:
    explicit PlainScreen(ui::MakeKey key, std::function<void(ui::ViewController&)> build = nullptr)
        : ui::ViewController(key), build_(std::move(build)) {}

protected:
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::white());
        if (build_) build_(*this);
    }

private:
    std::function<void(ui::ViewController&)> build_;
};

}  // namespace testsupport
