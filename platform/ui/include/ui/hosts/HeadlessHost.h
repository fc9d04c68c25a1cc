#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
#include "ui/drawing/Image.h"
#include "ui/hosts/DeviceProfile.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/Window.h"

namespace ui {

class ApplicationDelegate;
class Screen;
class ViewController;

// Runs the UI without a window: a screen from a device profile, a main queue on a manual clock,
// touches injected by the test, views found by type or text, frames rendered to PNG. Installs
// its screen and main queue for its lifetime and restores the previous ones afterwards.
class HeadlessHost {
public:
    explicit HeadlessHost(DeviceProfile profile = DeviceProfile::phone());
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    const DeviceProfile& profile() const { return profile_; }
    const std::shared_ptr<Window>& window() const { return window_; }
    foundation::ManualClock& clock() const { return *clock_; }
    const std::shared_ptr<foundation::MainQueue>& queue() const { return queue_; }

    // Shows a root controller in the host's window, made key and visible, laid out.
    void show(std::shared_ptr<ViewController> root);
    // Launches an application delegate, which makes its own window; the host then drives the
    // key window instead of its own.
    void launch(std::shared_ptr<ApplicationDelegate> delegate);

    // Runs what is due now, steps frames and lays out.
    void runUntilIdle();
    // Moves the clock forward in frames of 1/60 s, running due blocks, frame callbacks and
    // layout at each step.
    void advance(double seconds);

    // Touches in window coordinates.
    void touchDown(Point point, int finger = 0);
    void touchMove(Point point, int finger = 0);
    void touchUp(Point point, int finger = 0);
    void tap(Point point);
    // Down at `from`, moves in even steps, up at `to`.
    void drag(Point from, Point to, int steps = 10);
    // The shake, handed to the key window as the desktop host does on its key chord.
    void shake();
    // A key pressed, handed to the key window as the desktop host does.
    void keyDown(KeyboardHIDUsage key);
    // The centre of a view in window coordinates.
    static Point centerOf(const View& view);
    void tap(const View& view) { tap(centerOf(view)); }

    // Views of the window's tree, front to back order not implied: depth first from the root.
    template <class T = View>
    std::vector<std::shared_ptr<T>> findAll(const std::function<bool(const T&)>& match = nullptr) const {
        std::vector<std::shared_ptr<T>> found;
        walk(*window_, [&](View& v) {
            if (auto typed = std::dynamic_pointer_cast<T>(v.shared()))
                if (!match || match(*typed)) found.push_back(typed);
        });
        return found;
    }
    template <class T = View>
    std::shared_ptr<T> find(const std::function<bool(const T&)>& match = nullptr) const {
        auto all = findAll<T>(match);
        return all.empty() ? nullptr : all.front();
    }
    // The first visible label with this text, or button with this title.
    std::shared_ptr<View> findText(const std::string& text) const;

    // Lays out and paints the window; the last frame.
    const Renderer& render();
    Image snapshot();
    bool saveSnapshot(const std::filesystem::path& path);

private:
    static void walk(View& view, const std::function<void(View&)>& visit);
    void step();

    DeviceProfile profile_;
    std::shared_ptr<foundation::ManualClock> clock_;
    std::shared_ptr<foundation::MainQueue> queue_;
    // The host's queue and screen are the process's for its life; the previous ones come back
    // after everything else of the host is gone.
    foundation::ScopedReplacement<std::shared_ptr<foundation::MainQueue>> installedQueue_;
    std::shared_ptr<Screen> screen_;
    foundation::ScopedReplacement<std::shared_ptr<Screen>> installedScreen_;
    std::shared_ptr<Window> ownWindow_;
    std::shared_ptr<Window> window_;
    Renderer renderer_;
};

}  // namespace ui
