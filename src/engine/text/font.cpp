/*
 * Opens a scalable font file with FreeType, shapes text with HarfBuzz and draws glyphs into
 * textures. `shape` yields glyph ids with advances and offsets in ems; `picture` takes such an id
 * with a size and style and answers from a cache. On a miss, `load` prepares the outline,
 * `rasterise` strokes and renders it, and `pictureOf` makes the texture. The handles are shared by
 * all calls, and even const methods change their state, so one font must not be used from several
 * threads at once.
 */
#include "engine/text/font.h"

#include "engine/core/error.h"
#include "engine/render/texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>

#include <array>
#include <unordered_map>

namespace engine {
namespace {

// Checked before a picture is added, so the cache can exceed this by the last one.
constexpr std::size_t kMostCachedPixels = 1'500'000;
/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kUnitsPerStep = 64 / GlyphRequest::kStepsPerPixel;
/// Of the font size.
constexpr float kThickening = 0.028f;
// In 16.16 fixed point, where 0x10000 is 1. 0x3400 is about 0.2, so a point 10 pixels above the
// baseline moves 2 to the right.
constexpr FT_Matrix kSlant{0x10000, 0x3400, 0, 0x10000};
/// Blending without gamma thins light strokes on a dark ground; this gives them their weight back.
constexpr float kCoverageGamma = 0.8f;

// Carries the release function in its type, so an owner is no larger than a bare pointer.
template <auto release>
struct ReleasedBy {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleasedBy<release>>;
using OwnedGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

struct RequestHash {
    std::size_t operator()(const GlyphRequest& r) const {
        // `thicken` and `slant` are left out, so requests that differ in these alone collide and
        // are told apart by comparison.
        return ((std::size_t{r.id} * 1031 + r.size) * 67 + r.outline) * 4 + r.shift;
    }
};

std::uint8_t alphaOf(std::uint8_t coverage) {
    // Filled on first use. Coverage 128 becomes 147, while 0 and 255 stay as they are.
    static const auto kTable = [] {
        std::array<std::uint8_t, 256> table{};
        for (int i = 0; i < countOf(table); ++i)
            table[i] = static_cast<std::uint8_t>(roundToInt(255 * std::pow(i / 255.0f, kCoverageGamma)));
        return table;
    }();
    return kTable[coverage];
}

/// The picture gets a clear rim, so that its edges stay smooth when it is scaled or turned.
GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size{glyph.bitmap.width, glyph.bitmap.rows};
    // A space, for instance, has no pixels and gets an empty picture.
    if (size.x == 0 || size.y == 0) return {};
    Bitmap bitmap(size + 2);
    for (int row = 0; row < size.y; ++row) {
        // Rows are `pitch` bytes apart, which can be more than their width. They come from the top
        // down and are stored from the bottom up: row 0 lands at `size.y`, the last at 1, inside
        // the rim.
        const std::uint8_t* coverage =
            glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph.bitmap.pitch;
        for (int x = 0; x < size.x; ++x)
            bitmap.at(x + 1, size.y - row) = {255, 255, 255, alphaOf(coverage[x])};
    }
    // The lower left corner, rim included, relative to the pen. A glyph 10 rows high with its top
    // at 8 starts at -2, its rim at -3.
    const Vec2 corner{glyph.left - 1, glyph.top - size.y - 1};
    const Rect area = Rect::between(corner, corner + Vec2{bitmap.size});
    return {std::make_shared<Texture>(std::move(bitmap)), area};
}

/// FreeType's conversions replace a glyph through its address, and leave it as it was when they fail.
template <class Conversion>
bool convert(OwnedGlyph& glyph, Conversion conversion) {
    // The conversion may free the old glyph, so ownership is given up first. Whatever the pointer
    // holds afterwards is owned again, on failure too.
    FT_Glyph converted = glyph.release();
    const FT_Error error = conversion(&converted);
    glyph.reset(converted);
    return error == 0;
}

} // namespace

struct Font::Face {
    OwnedGlyph load(const GlyphRequest& request) const;
    GlyphPicture rasterise(const GlyphRequest& request) const;

    // Members are destroyed from last to first, so the library must stay ahead of the face and
    // stroker made from it, and the face ahead of the shaper that reads its tables.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::unordered_map<GlyphRequest, GlyphPicture, RequestHash> pictures;
    std::size_t cachedPixels = 0;
};

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    // Each call needs the one before it, and the first failure skips the rest, whose handles stay
    // null.
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0 &&
                        FT_New_Face(library, file.c_str(), 0, &outlines) == 0 && FT_IS_SCALABLE(outlines);
    // Handed over before the throw, so that a failed opening releases whatever it had acquired.
    face_->library.reset(library);
    face_->outlines.reset(outlines);
    face_->stroker.reset(stroker);
    if (!opened) throw FatalError(fmt::format("{} is no font", file.string()));

    // Shaping works in the font's own units, so that a layout is the same at every size.
    const Owned<hb_face_t, hb_face_destroy> tables{hb_ft_face_create(outlines, nullptr)};
    // The shaper holds its own reference to the tables, so the local one may go.
    face_->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

bool Font::has(char32_t character) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(face_->outlines.get(), character) != 0;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view run) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index given with each character comes back as the glyph's cluster and ties it to its
    // place in the run.
    for (int i = 0; i < countOf(run); ++i) hb_buffer_add(buffer.get(), run[i], i);
    // Set before the guess, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature could neither appear letter by letter nor change colour half way.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(face_->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A float, so that the divisions below keep their fractions: an advance of 500 in a font of
    // 1000 units is 0.5 em.
    const float em = face_->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(places[i].x_advance) / em,
                     Vec2{places[i].x_offset, places[i].y_offset} / em};
    }
    return glyphs;
}

// The reference holds until a later call empties the cache, so it should not be kept across calls.
const GlyphPicture& Font::picture(const GlyphRequest& request) const {
    if (const auto found = face_->pictures.find(request); found != face_->pictures.end())
        return found->second;
    if (face_->cachedPixels > kMostCachedPixels) {
        face_->pictures.clear();
        face_->cachedPixels = 0;
    }
    // Glyphs that cannot be drawn are stored too, as empty pictures, and are not tried again.
    const GlyphPicture& made = face_->pictures[request] = face_->rasterise(request);
    // The extra 1 makes empty pictures count, so that they cannot pile up without limit.
    face_->cachedPixels += static_cast<std::size_t>(made.area.width * made.area.height) + 1;
    return made;
}

OwnedGlyph Font::Face::load(const GlyphRequest& request) const {
    const FT_Pos size = request.size * kUnitsPerStep;
    // The face is shared by all sizes, so the size is set for each load. A resolution of 0 means
    // 72 dpi, at which a point is one pixel.
    if (FT_Set_Char_Size(outlines.get(), 0, size, 0, 0) != 0) return nullptr;
    // Light hinting snaps heights to the pixels and leaves widths as they were shaped.
    if (FT_Load_Glyph(outlines.get(), request.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return nullptr;

    FT_Outline* shape = &outlines->glyph->outline;
    // Widens the strokes sideways and leaves heights alone. At 20 pixels, or 1280 units, this adds
    // 36 units, a little over half a pixel.
    if (request.thicken) FT_Outline_EmboldenXY(shape, roundToInt(static_cast<float>(size) * kThickening), 0);
    if (request.slant) FT_Outline_Transform(shape, &kSlant);
    FT_Outline_Translate(shape, request.shift * kUnitsPerStep, 0);
    FT_Glyph glyph = nullptr;
    // Takes a copy, as the next load overwrites the face's own glyph. On failure it stays null,
    // which `rasterise` answers with an empty picture.
    FT_Get_Glyph(outlines->glyph, &glyph);
    return OwnedGlyph{glyph};
}

GlyphPicture Font::Face::rasterise(const GlyphRequest& request) const {
    OwnedGlyph glyph = load(request);
    if (!glyph) return {};
    if (request.outline > 0) {
        FT_Stroker_Set(stroker.get(), request.outline * kUnitsPerStep, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, so the result is the whole glyph grown by the outline, not a
        // hollow ring. If stroking fails, the plain glyph is drawn.
        convert(glyph, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, stroker.get(), false, true); });
    }
    if (!convert(glyph,
                 [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); }))
        return {};
    // The cast holds because the conversion above succeeded and left a bitmap glyph.
    return pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

} // namespace engine
