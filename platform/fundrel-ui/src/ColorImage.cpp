/*
 * Makes an image filled with one colour, with optional rounded corners, at the main screen's
 * scale.
 */
#include "fundrel_ui/ColorImage.h"

#include "ui/hosts/Screen.h"

namespace fundrel_ui {

ui::Image image(ui::Color color, ui::Size size, double cornerRadius) {
    // An empty size gives an empty image.
    if (size.isEmpty()) return {};
    return ui::Image::filled(color, size, cornerRadius, ui::Screen::main()->scale());
}

}  // namespace fundrel_ui
