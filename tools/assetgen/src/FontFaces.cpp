#include "FontFaces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <stdexcept>

namespace assetgen {

// Cairo keeps font faces in caches past their last reference, so a FreeType face handed to it
// must live as long as the process. Faces are opened once per file and kept.
cairo_font_face_t* fontFace(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, cairo_font_face_t*> faces;
    static FT_Library library = nullptr;
    const std::lock_guard lock(mutex);
    if (auto found = faces.find(file); found != faces.end()) return found->second;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + file.string());
    cairo_font_face_t* result = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces.emplace(file, result);
    return result;
}

void showCenteredText(cairo_t* cr, const std::filesystem::path& fontFile, const std::string& text,
                      double centerX, double baseline, double size) {
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace(fontFile));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    cairo_move_to(cr, centerX - ink.x_bearing - ink.width / 2, baseline);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace assetgen
