#pragma once

namespace testsupport {

// Whether outside code can call one of a controller's hooks, which are the toolkit's to call as the view
// loads, lays out and its appearance changes. A subclass that overrides a hook in a public section opens it
// again.
template <class C>
concept OpensControllerHooks = requires(C& c) {
    c.loadView();
}
|| requires(C& c) {
    c.viewDidLoad();
}
|| requires(C& c) {
    c.viewWillAppear(false);
}
|| requires(C& c) {
    c.viewDidAppear(false);
}
|| requires(C& c) {
    c.viewWillDisappear(false);
}
|| requires(C& c) {
    c.viewDidDisappear(false);
}
|| requires(C& c) {
    c.viewDidLayoutSubviews();
};

}  // namespace testsupport
