#include <gtest/gtest.h>

#include <vector>

#include "ui/hosts/XErrorFilter.h"

// Last: Xlib's macros (None, Bool, ...) would clash with the names of the test framework.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace ui {
namespace {

TEST(XErrorFilter, DropsOnlyAnEventSentToAWindowThatIsGone) {
    struct Case {
        int request;
        int error;
        bool dropped;
    };
    for (const Case& c : std::vector<Case>{{X_SendEvent, BadWindow, true},
                                           {X_SendEvent, BadValue, false},
                                           {X_ChangeProperty, BadWindow, false},
                                           {X_PutImage, BadDrawable, false},
                                           {X_CreatePixmap, BadAlloc, false}})
        EXPECT_EQ(XErrorFilter::drops(c.request, c.error), c.dropped) << c.request << " " << c.error;
}

std::vector<unsigned char> passedOn;
int recordError(Display*, XErrorEvent* error) {
    passedOn.push_back(error->request_code);
    return 0;
}

XErrorEvent errorOf(int request, int error) {
    XErrorEvent event{};
    event.type = 0;
    event.request_code = static_cast<unsigned char>(request);
    event.error_code = static_cast<unsigned char>(error);
    return event;
}

// The handler that was there before (Xlib's default one ends the process) still hears every other
// error, and the filter stays in front of it however often it is installed.
TEST(XErrorFilter, PassesEveryOtherErrorToTheHandlerBeforeIt) {
    XSetErrorHandler(recordError);
    XErrorFilter::install();
    XErrorFilter::install();
    XErrorHandler filter = XSetErrorHandler(nullptr);
    ASSERT_NE(filter, recordError);
    ASSERT_NE(filter, nullptr);

    auto goneWindow = errorOf(X_SendEvent, BadWindow);
    auto noMemory = errorOf(X_CreatePixmap, BadAlloc);
    auto badProperty = errorOf(X_ChangeProperty, BadWindow);
    EXPECT_EQ(filter(nullptr, &goneWindow), 0);
    EXPECT_TRUE(passedOn.empty());
    filter(nullptr, &noMemory);
    filter(nullptr, &badProperty);
    EXPECT_EQ(passedOn, (std::vector<unsigned char>{X_CreatePixmap, X_ChangeProperty}));
}

}  // namespace
}  // namespace ui
