/*
 * Turns fonts into shared faces (family, name, weight, italic) that each Font pairs with a size
 * and a Pango description built once in the constructor; line metrics are read lazily through the
 * shared TextSystem's Pango context. The system font keeps one face per weight; named fonts are
 * found through fontconfig and cached by name, with a failed lookup retried once the TextSystem
 * generation moves on, which registerFile causes by reporting each newly added file. Copies of a
 * Font share its face, description and metrics.
 */
#include "ui/drawing/Font.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "drawing/TextSystem.h"

namespace ui {

struct Font::Face {
    std::string family;
    std::string name;
    int weight = 400;
    bool italic = false;
};

// Ascender, descender, line height and cap height, in points.
struct Font::Metrics {
    double ascender = 0;
    double descender = 0;
    double lineHeight = 0;
    double capHeight = 0;
};

namespace {

// Index i of this table is FontWeight(i), so numericWeight and nearestWeight are each other's
// inverse for the nine steps.
constexpr int kWeights[] = {100, 200, 300, 400, 500, 600, 700, 800, 900};

// Rounds to the nearest hundred and clamps to the table: 450 gives lround(4.5) = 5, index 4, which
// is 500; 950 clamps to 900 and 40 to 100.
FontWeight nearestWeight(int numeric) {
    int index = std::clamp(int(std::lround(numeric / 100.0)) - 1, 0, 8);
    return FontWeight(index);
}

// Empty when the pattern has no string for `object`, so callers can test with empty().
std::string fcString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) == FcResultMatch && value)
        return reinterpret_cast<const char*>(value);
    return {};
}

// The families the interface font is drawn from, best first.
const std::string& systemFamilies() {
    static const std::string families = "Inter,DejaVu Sans,sans-serif";
    return families;
}

// Tries the PostScript name first, then the full name, and takes the first listed match; weight is
// converted from fontconfig's scale to the OpenType 100–900 scale. Each try frees its set, object
// set and pattern before the next.
std::shared_ptr<const Font::Face> findFace(std::string_view name) {
    for (const char* object : {FC_POSTSCRIPT_NAME, FC_FULLNAME}) {
        FcPattern* pattern = FcPatternCreate();
        std::string key(name);
        FcPatternAddString(pattern, object, reinterpret_cast<const FcChar8*>(key.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_POSTSCRIPT_NAME, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        std::shared_ptr<Font::Face> face;
        if (set && set->nfont > 0) {
            FcPattern* match = set->fonts[0];
            face = std::make_shared<Font::Face>();
            face->family = fcString(match, FC_FAMILY);
            face->name = fcString(match, FC_POSTSCRIPT_NAME);
            // A match without a PostScript name keeps the name that was asked for.
            if (face->name.empty()) face->name = key;
            double weight = FC_WEIGHT_REGULAR;
            FcPatternGetDouble(match, FC_WEIGHT, 0, &weight);
            face->weight = int(std::lround(FcWeightToOpenTypeDouble(weight)));
            int slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(match, FC_SLANT, 0, &slant);
            face->italic = slant != FC_SLANT_ROMAN;
        }
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        if (face) return face;
    }
    return nullptr;
}

}  // namespace

int numericWeight(FontWeight weight) {
    return kWeights[int(weight)];
}

// A negative size is drawn as zero; the description is freed when the last Font copy sharing it
// goes away.
Font::Font(std::shared_ptr<const Face> face, double size) : face_(std::move(face)), size_(size) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, face_->family.c_str());
    pango_font_description_set_weight(d, PangoWeight(face_->weight));
    pango_font_description_set_style(d, face_->italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, std::max(size, 0.0) * PANGO_SCALE);
    description_ = std::shared_ptr<PangoFontDescription>(d, pango_font_description_free);
}

// Faces are made once per weight under the lock and then shared by every system Font of that
// weight; their name stays empty, and the family is the comma list, which Pango takes as fallbacks
// in order.
Font Font::system(double size, FontWeight weight) {
    static std::mutex mutex;
    static std::map<FontWeight, std::shared_ptr<const Face>> faces;
    std::lock_guard lock(mutex);
    auto& face = faces[weight];
    if (!face) face = std::make_shared<Face>(Face{systemFamilies(), {}, ui::numericWeight(weight), false});
    return Font(face, size);
}

// The lock is released during findFace, so a slow fontconfig query does not hold up other lookups;
// if two callers miss on the same name, the later insert_or_assign replaces the earlier entry. A
// found face is kept whatever the generation.
std::optional<Font> Font::named(std::string_view name, double size) {
    static std::mutex mutex;
    static std::map<std::string, std::pair<unsigned, std::shared_ptr<const Face>>, std::less<>> cache;
    std::unique_lock lock(mutex);
    auto it = cache.find(name);
    // A miss is remembered only until more fonts are registered.
    if (it == cache.end() || (!it->second.second && it->second.first != generation())) {
        lock.unlock();
        auto face = findFace(name);
        lock.lock();
        it = cache.insert_or_assign(std::string(name), std::pair{generation(), face}).first;
    }
    if (!it->second.second) return std::nullopt;
    return Font(it->second.second, size);
}

// PostScript names of every face in the family, sorted and without duplicates; faces without one
// are left out.
std::vector<std::string> Font::fontNames(std::string_view family) {
    std::vector<std::string> names;
    FcPattern* pattern = FcPatternCreate();
    std::string key(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            std::string name = fcString(set->fonts[i], FC_POSTSCRIPT_NAME);
            if (!name.empty()) names.push_back(std::move(name));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Success is judged by the application font set growing, because the add call alone can succeed
// without adding a face; only then are text users told that fonts changed.
bool Font::registerFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return false;
    // A file that fontconfig cannot scan adds no face.
    FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
    int countBefore = before ? before->nfont : 0;
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) return false;
    FcFontSet* after = FcConfigGetFonts(config, FcSetApplication);
    if (!after || after->nfont <= countBefore) return false;
    TextSystem::shared().fontsChanged();
    return true;
}

unsigned Font::generation() {
    return TextSystem::shared().generation();
}

const std::string& Font::family() const {
    return face_->family;
}
const std::string& Font::name() const {
    return face_->name;
}
FontWeight Font::weight() const {
    return nearestWeight(face_->weight);
}
int Font::numericWeight() const {
    return face_->weight;
}
bool Font::isItalic() const {
    return face_->italic;
}
Font Font::withSize(double size) const {
    return Font(face_, size);
}
const PangoFontDescription* Font::pangoDescription() const {
    return description_.get();
}

// Computed on first use and kept, so later calls reuse the same numbers.
const Font::Metrics& Font::metrics() const {
    if (!metrics_) {
        auto m = std::make_shared<Metrics>();
        PangoContext* context = TextSystem::shared().context();
        PangoFontMetrics* pm = pango_context_get_metrics(context, description_.get(), nullptr);
        m->ascender = pango_font_metrics_get_ascent(pm) / double(PANGO_SCALE);
        m->descender = pango_font_metrics_get_descent(pm) / double(PANGO_SCALE);
        int height = pango_font_metrics_get_height(pm);
        // When Pango reports no height, the line height falls back to ascent plus descent.
        m->lineHeight = height > 0 ? height / double(PANGO_SCALE) : m->ascender + m->descender;
        pango_font_metrics_unref(pm);
        // Cap height from the outline of "H".
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description_.get());
        pango_layout_set_text(layout, "H", 1);
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        m->capHeight = ink.height / double(PANGO_SCALE);
        g_object_unref(layout);
        metrics_ = std::move(m);
    }
    return *metrics_;
}

double Font::ascender() const {
    return metrics().ascender;
}
double Font::descender() const {
    return metrics().descender;
}
double Font::lineHeight() const {
    return metrics().lineHeight;
}
double Font::capHeight() const {
    return metrics().capHeight;
}

// Equal when sizes match and the faces are the same object or agree on family, weight and italic;
// the name is not compared, so two named faces that differ only in name are equal.
bool operator==(const Font& a, const Font& b) {
    return a.size_ == b.size_ &&
           (a.face_ == b.face_ || (a.face_->family == b.face_->family && a.face_->weight == b.face_->weight &&
                                   a.face_->italic == b.face_->italic));
}

}  // namespace ui
