#pragma once

namespace vistrel {

// Puts the application's live look-ups in their slots, the one place that does:
// - ScreenDensity::lookupSlot(): liveScreenDensity(), the density of ui::Screen::main(), which the
//   acuity test sizes its letters from;
// - VisionTestQuestion::answerWordsSlot(): liveAnswerWords(), the strings table's "yes" and "no";
// - services::StoredTrackingAuthorization::promptSlot(): the tracking question as an alert drawn over
//   the key window (TrackingPrompt);
// - fundrel_ui::Target::slot(): Vistrel's own description, its name (which the share row's link
//   carries) and its "vistrel" scheme (which redirects may open).
//
// The launch calls it once, on the main thread, before it makes the first screen: the question
// tables are built on first use with the words in the slot at that moment. Screens never install
// a look-up themselves. Screen tests call it through their fake world, which puts the previous
// look-ups back when it ends. A live look-up added later belongs here, and in that list.
void installLiveServices();

}  // namespace vistrel
