#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "ui/controllers/ViewController.h"

namespace ui {
class Label;
class View;
}  // namespace ui

namespace fundrel_ui {

class ExtendedButton;

// A modal question: a card with a title, a message and its buttons (in a row while their titles
// fit side by side, else in a column, the first on top), centred over the dimmed screen it is
// presented on (over full screen, so the screen stays visible). A button dismisses the alert and
// then runs its handler, once: the other buttons stop answering at the first tap. It fades in and
// out with a transition of its own.
class AlertController : public ui::ViewController {
public:
    enum class ActionStyle { normal, preferred };
    struct Action {
        std::string title;
        ActionStyle style = ActionStyle::normal;
        std::function<void()> handler;
    };

    static constexpr double cardWidth = 270;
    static constexpr double buttonHeight = 44;

    AlertController(ui::MakeKey key, std::string title, std::string message);

    const std::string& message() const { return message_; }
    // Buttons appear left to right (or top to bottom) in the order their actions were added; add
    // them before the view loads.
    void addAction(Action action);
    const std::vector<Action>& actions() const { return actions_; }

    // The card and its buttons, made with the view.
    const std::shared_ptr<ui::View>& cardView() const { return card_; }
    const std::vector<std::shared_ptr<ExtendedButton>>& buttons() const { return buttons_; }

protected:
    void viewDidLoad() override;

private:
    void choose(std::size_t index);
    std::shared_ptr<ui::Label> makeLabel(const std::string& text, bool title) const;

    std::string message_;
    std::vector<Action> actions_;
    std::shared_ptr<ui::View> card_;
    std::vector<std::shared_ptr<ExtendedButton>> buttons_;
    reactive::CancellableSet buttonActions_;
    std::shared_ptr<ui::TransitioningDelegate> transition_;
    bool chosen_ = false;
};

}  // namespace fundrel_ui
