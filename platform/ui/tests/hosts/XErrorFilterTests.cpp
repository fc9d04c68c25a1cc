#include <gtest/gtest.h>

#include <vector>

#include "hosts/XErrorFilter.h"

// Last: Xlib's macros (None, Bool, ...) would clash with the names of the test framework.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace ui {
namespace {

constexpr unsigned long kOwnWindow = 0x400002;
constexpr unsigned long kOtherWindow = 0x600007;
// XInput's major opcode is given by the server; 131 on Xvfb.
constexpr int kInputExtension = 131;

struct Case {
    int request;
    int error;
    unsigned long resource;
    bool dropped;
};

void expectDrops(const std::vector<Case>& cases, const char* when) {
    for (const Case& c : cases)
        EXPECT_EQ(XErrorFilter::drops({c.request, c.error, c.resource}), c.dropped)
            << when << ": request " << c.request << ", error " << c.error << ", resource " << std::hex
            << c.resource;
}

// The filter keeps its window for the process: each test that sets one puts none back.
class XErrorFilterWindows : public ::testing::Test {
protected:
    ~XErrorFilterWindows() override {
        XErrorFilter::watchWindow(0);
        XErrorFilter::windowGone(0);
    }
};

TEST_F(XErrorFilterWindows, DropsOnlyWhatSaysAWindowIsGone) {
    expectDrops({{X_SendEvent, BadWindow, kOtherWindow, true},
                 {X_SendEvent, BadValue, kOtherWindow, false},
                 {X_ChangeProperty, BadWindow, kOtherWindow, false},
                 {X_PutImage, BadDrawable, kOtherWindow, false},
                 {X_CreatePixmap, BadAlloc, 0, false},
                 {kInputExtension, BadWindow, kOwnWindow, false}},
                "no window of its own");

    // Its own window, destroyed by another client: SDL's input grabs, drawing and its own
    // destruction of the window name it, and fail.
    XErrorFilter::watchWindow(kOwnWindow);
    expectDrops({{kInputExtension, BadWindow, kOwnWindow, true},
                 {X_ChangeWindowAttributes, BadWindow, kOwnWindow, true},
                 {X_DestroyWindow, BadWindow, kOwnWindow, true},
                 {X_PutImage, BadDrawable, kOwnWindow, true},
                 {X_SendEvent, BadWindow, kOtherWindow, true},
                 // Anything else about it, or any such error about another window, is a fault.
                 {X_ChangeProperty, BadAtom, kOwnWindow, false},
                 {X_ConfigureWindow, BadMatch, kOwnWindow, false},
                 {X_ConfigureWindow, BadValue, kOwnWindow, false},
                 {kInputExtension, BadWindow, kOtherWindow, false},
                 {X_PutImage, BadDrawable, kOtherWindow, false},
                 {X_CreatePixmap, BadAlloc, 0, false}},
                "its window watched");

    // Once it is known gone, nothing about it matters; a value or an atom that merely equals its
    // number is not about it.
    XErrorFilter::windowGone(kOwnWindow);
    expectDrops({{X_ConfigureWindow, BadMatch, kOwnWindow, true},
                 {kInputExtension, BadWindow, kOwnWindow, true},
                 {X_ConfigureWindow, BadValue, kOwnWindow, false},
                 {X_ChangeProperty, BadAtom, kOwnWindow, false},
                 {X_ConfigureWindow, BadMatch, kOtherWindow, false}},
                "its window gone");
}

std::vector<unsigned char> passedOn;
int recordError(Display*, XErrorEvent* error) {
    passedOn.push_back(error->request_code);
    return 0;
}

XErrorEvent errorOf(int request, int error, unsigned long resource = 0) {
    XErrorEvent event{};
    event.type = 0;
    event.request_code = static_cast<unsigned char>(request);
    event.error_code = static_cast<unsigned char>(error);
    event.resourceid = resource;
    return event;
}

// The handler that was there before (Xlib's default one ends the process) still hears every other
// error, and the filter stays in front of it however often it is installed.
TEST_F(XErrorFilterWindows, PassesEveryOtherErrorToTheHandlerBeforeIt) {
    XSetErrorHandler(recordError);
    XErrorFilter::install();
    XErrorFilter::install();
    XErrorHandler filter = XSetErrorHandler(nullptr);
    ASSERT_NE(filter, recordError);
    ASSERT_NE(filter, nullptr);

    XErrorFilter::watchWindow(kOwnWindow);
    auto goneWindow = errorOf(X_SendEvent, BadWindow, kOtherWindow);
    auto ownWindowGone = errorOf(kInputExtension, BadWindow, kOwnWindow);
    auto noMemory = errorOf(X_CreatePixmap, BadAlloc);
    auto badProperty = errorOf(X_ChangeProperty, BadWindow, kOtherWindow);
    EXPECT_EQ(filter(nullptr, &goneWindow), 0);
    EXPECT_EQ(filter(nullptr, &ownWindowGone), 0);
    EXPECT_TRUE(passedOn.empty());
    filter(nullptr, &noMemory);
    filter(nullptr, &badProperty);
    EXPECT_EQ(passedOn, (std::vector<unsigned char>{X_CreatePixmap, X_ChangeProperty}));
}

}  // namespace
}  // namespace ui
