/*
 * Tests of two launch paths. One is commandLineURLs, which picks the URLs of declared schemes out
 * of argv and warns through the log about the rest. The other is a shake motion going from the
 * host to the key window and up a view's responder chain. The fixture routes log output into a
 * vector for as long as it lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "hosts/CommandLineURLs.h"
#include "ui/Log.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/ApplicationDelegate.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Window.h"

namespace ui {
namespace {

class CommandLineURLsTest : public ::testing::Test {
protected:
    // Puts the program name in front as argv[0] and ends argv with a null pointer, as main()
    // receives it; argc counts the name but not the null, and the strings stay owned by the local
    // copy until the call returns.
    std::vector<std::string> urls(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "vistrel");
        std::vector<const char*> argv;
        for (const auto& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        return commandLineURLs(int(arguments.size()), argv.data(), {"vistrel"});
    }

    std::vector<std::string> warnings;

private:
    foundation::ScopedReplacement<LogSink> sink_{
        logSinkSlot(), [this](std::string_view message) { warnings.emplace_back(message); }};
};

TEST_F(CommandLineURLsTest, TakesTheURLsOfTheDeclaredSchemesOnly) {
    // Of ten arguments only these two pass, because the scheme match ignores case; the other eight
    // are each refused: another scheme, an option, a bare word, a missing scheme, a longer scheme,
    // a space, a newline and the empty text.
    EXPECT_EQ(urls({"vistrel://home", "VISTREL:open?x=1", "https://example.com", "--verbose", "vistrel", ":x",
                    "vistrelx://home", "vistrel://a b", "vistrel://tab\n", ""}),
              (std::vector<std::string>{"vistrel://home", "VISTREL:open?x=1"}));
    EXPECT_EQ(warnings.size(), 8u);
    // A warning names the argument by position, never by its text.
    for (const auto& warning : warnings) EXPECT_EQ(warning.find("example"), std::string::npos) << warning;
}

TEST_F(CommandLineURLsTest, LengthAndCountAreBounded) {
    // Worked: 10 prefix characters plus maxCommandLineURLLength - 10 letters make a URL of exactly
    // the limit, which passes; one letter more is refused.
    std::string longest = "vistrel://" + std::string(maxCommandLineURLLength - 10, 'a');
    EXPECT_EQ(urls({longest, longest + "a"}), std::vector<std::string>{longest});

    std::vector<std::string> many(maxCommandLineURLs + 3, "vistrel://home");
    // maxCommandLineURLs + 3 copies are cut down to maxCommandLineURLs.
    EXPECT_EQ(urls(many).size(), maxCommandLineURLs);
    EXPECT_TRUE(urls({}).empty());
    // A zero count with no argv yields an empty list.
    EXPECT_TRUE(commandLineURLs(0, nullptr, {"vistrel"}).empty());
}

// Records the motions that reach it.
class ShakeWindow final : public Window {
public:
    using Window::Window;
    void motionEnded(EventSubtype motion) override {
        if (motion == EventSubtype::motionShake) ++shakes;
    }
    int shakes = 0;
};

class ShakeScreen final : public ViewController {
public:
    using ViewController::ViewController;
    void motionEnded(EventSubtype motion) override {
        if (motion == EventSubtype::motionShake) ++shakes;
        ViewController::motionEnded(motion);
    }
    int shakes = 0;
};

class ShakeDelegate final : public ApplicationDelegate {
public:
    bool didFinishLaunching(Application&, const LaunchOptions&) override {
        // The window is made and made key here, inside launch, so host.shake() has a key window to
        // reach.
        window = std::make_shared<ShakeWindow>(Rect{0, 0, 390, 844});
        screen = ui::make<ShakeScreen>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        return true;
    }
    std::shared_ptr<ShakeWindow> window;
    std::shared_ptr<ShakeScreen> screen;
};

TEST(Motion, TheShakeGoesToTheKeyWindowAndAViewsUnhandledMotionGoesUpItsChain) {
    HeadlessHost host;
    auto delegate = std::make_shared<ShakeDelegate>();
    host.launch(delegate);
    host.shake();
    EXPECT_EQ(delegate->window->shakes, 1);
    // The shake reaches the key window and not the window's root controller.
    EXPECT_EQ(delegate->screen->shakes, 0);

    auto label = std::make_shared<View>();
    delegate->screen->view()->addSubview(label);
    // The plain View passes the motion up its chain to the screen's controller, whose override
    // counts it and then calls the base, which hands it on to the window.
    label->motionEnded(EventSubtype::motionShake);
    EXPECT_EQ(delegate->screen->shakes, 1);
    EXPECT_EQ(delegate->window->shakes, 2);  // the screen passed it on to its window
}

}  // namespace
}  // namespace ui
