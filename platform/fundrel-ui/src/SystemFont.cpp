/*
 * Returns the system font at a given size and weight.
 */
#include "fundrel_ui/SystemFont.h"

namespace fundrel_ui {

ui::Font systemFont(double size, ui::FontWeight weight) {
    return ui::Font::system(size, weight);
}

}  // namespace fundrel_ui
