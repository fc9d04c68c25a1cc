#pragma once

#include <memory>
#include <optional>
#include <string>

#include "reactive/AnyCancellable.h"
#include "ui/controllers/ViewController.h"
#include "ui/geometry/Color.h"

namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

namespace services {

// The in-app web page on the desktop, where no web engine is embedded: a full-screen view with a
// bar holding "Done" and the page's address, and a body that offers to open the page in the
// desktop's web browser through the application's URL opener; when no browser could be opened, a
// line under the button says so. "Done" and Escape dismiss it. Only web links (http, https) can be
// shown: any other URL is a programming error, reported, and the view then offers nothing to open.
// Main thread.
class DocumentViewController : public ui::ViewController {
public:
    static constexpr double barHeight = 44;

    DocumentViewController(ui::MakeKey key, std::string url);

    const std::string& url() const { return url_; }
    // The colour of the view's controls ("Done", the open button); the system blue when none.
    std::optional<ui::Color> preferredControlTintColor() const { return tint_; }
    void setPreferredControlTintColor(std::optional<ui::Color> color);

    // Made with the view.
    const std::shared_ptr<ui::View>& barView() const { return bar_; }
    const std::shared_ptr<ui::Button>& doneButton() const { return done_; }
    const std::shared_ptr<ui::Label>& addressLabel() const { return address_; }
    const std::shared_ptr<ui::Label>& messageLabel() const { return message_; }
    const std::shared_ptr<ui::Button>& openButton() const { return open_; }
    // Under the button, shown while the last attempt to open the page failed.
    const std::shared_ptr<ui::Label>& openFailureLabel() const { return openFailure_; }

    void pressesBegan(ui::KeyboardHIDUsage key) override;

    // The two buttons' actions.
    void done();
    void openInBrowser();

protected:
    void viewDidLoad() override;

private:
    void applyTint();
    void showOpenFailure(bool failed);

    std::string url_;
    bool isWebPage_;
    std::optional<ui::Color> tint_;
    std::shared_ptr<ui::View> bar_;
    std::shared_ptr<ui::Button> done_;
    std::shared_ptr<ui::Label> address_;
    std::shared_ptr<ui::Label> message_;
    std::shared_ptr<ui::Button> open_;
    std::shared_ptr<ui::Label> openFailure_;
    reactive::AnyCancellable doneTap_;
    reactive::AnyCancellable openTap_;
};

}  // namespace services
