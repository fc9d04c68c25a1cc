#pragma once

#include <string>

namespace vistrel {

// Puts the live form of each replaceable service in place where nothing else is installed: the
// tracking prompt drawn over the key window, the screen density of the acuity letters, the words of
// the question tests. The launch calls it once, before anything reads them; tests that install
// their own keep them.
void installLiveServices(const std::string& applicationName);

}  // namespace vistrel
