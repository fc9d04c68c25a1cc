#pragma once

namespace ui {

class GestureRecognizer;
class Touch;

// Answers a recognizer's questions; held weakly.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    // Whether the recognizer may leave the possible state and begin recognizing.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
    // Whether the recognizer sees a new touch at all.
    virtual bool gestureRecognizerShouldReceive(GestureRecognizer& recognizer, const Touch& touch) {
        (void)recognizer, (void)touch;
        return true;
    }
    // Whether the two may recognize together (else the first to recognize fails the other).
    virtual bool gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer& recognizer,
                                                                GestureRecognizer& other) {
        (void)recognizer, (void)other;
        return false;
    }
};

}  // namespace ui
