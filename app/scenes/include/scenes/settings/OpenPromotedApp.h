#pragma once

#include "scenes/settings/PromotedApp.h"

namespace vistrel {

// Opens a promoted application outside this one (UIApplication.open(promotedApp:)): through its
// own link when the shared application says it can open it, else through its install source (the
// web page, or the store page with the campaign of the link settings). Nothing happens when there
// is no fallback link. Main thread.
void openPromotedApp(const PromotedApp& app);

}  // namespace vistrel
