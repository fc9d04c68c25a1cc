#pragma once

namespace vistrel {

// The end of every test, finished or abandoned: while the "ask to rate" tweak is on, asks the store
// for a review in the scene the user works in. Without such a scene nothing happens; whether a
// review sheet is really shown is the store's decision.
void requestReviewIfNeeded();

}  // namespace vistrel
