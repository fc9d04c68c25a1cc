#include "scenes/vision/about/VisionTestAboutText.h"

namespace vistrel {

// Three characters outside ASCII are spelled as escapes so that they cannot be mistaken for their
// look-alikes: the right single quotation mark in the colour text's "That’s" (the other texts use
// the plain apostrophe), the zero-width non-joiner after the blank that ends the acuity text's
// first paragraph, and the en dash of the astigmatism text.
std::string aboutText(VisionTest test) {
    switch (test) {
        case VisionTest::colorBlindness:
            return "Color blindness is where an individual sees colors in a different way. For example, this "
                   "may result in reds, greens, browns, oranges, blues, purples, pinks, and yellows being "
                   "difficult to distinguish between.\nIt is thought that color blindness affects between "
                   "five to ten percent of the entire population of the United States. That\u2019s anywhere "
                   "from "
                   "1.6 million to 3.2 million people.";
        case VisionTest::visualAcuity:
            return "Acuity of vision is a term used to describe the clearness or sharpness of your vision. "
                   "\u200C\nVisual acuity is the most common clinical measurement of how your eyes function. "
                   "It's "
                   "usually one of the first tests taken during a comprehensive eye exam to determine how "
                   "sharp your vision is.";
        case VisionTest::contrastVision:
            return "Contrast vision (the ability to detect different shades of grey) is important for many "
                   "reasons, incluing good night vision. It can change gradually, which means you may not "
                   "notice small changes in your vision. That's why it's important to check your eyes at "
                   "regular intervals. You can do this with our screenings and follow up with an optometrist "
                   "for a full test.";
        case VisionTest::visualField:
            return "The visual field is described as the space in which we perceive light and detect "
                   "objects. This space can be reduced by certain eye diseases or neurological causes and "
                   "can worsen over time. A normal central field of vision is important to many everyday "
                   "tasks such as reading and working in the office, whereas our peripheral field of vision "
                   "provides us with important information whilst viewing things further afield and driving "
                   "a car.";
        case VisionTest::astigmatism:
            return "Astigmatism means your eye is shaped more like a rugby ball than a football, so light is "
                   "focused at more than 1 place in the eye. This can cause: blurred vision. headaches. eye "
                   "strain (you may notice this after concentrating for a long time \u2013 on a computer, "
                   "for "
                   "example)";
    }
    return {};
}

}  // namespace vistrel
