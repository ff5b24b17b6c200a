/*
 * Shapes text with Pango at one fixed size and paints it with Cairo. Set, BreakWords and Truncate
 * change one layout in place, and measuring and painting read whatever state they left. The zoom
 * turns shaping units into interface units, and the scale given for painting turns those into
 * pixels. Breaking and truncating are not undone by a later Set, so they belong after the search
 * for a font size.
 */
#include "engine/text/Typesetter.h"

#include <pango/pangocairo.h>

#include "engine/text/Markup.h"

namespace brindlecot {
namespace {

/// The last has the symbols and emoji that players put in world names.
constexpr const char* kFamilies = "Comfortaa,MotoyaLMaru,Noto Sans Arabic,Symbola";
/// For Japanese words, so that the digits and letters among them share the kana's face and line.
constexpr const char* kJapaneseFamilies = "MotoyaLMaru,Comfortaa,Noto Sans Arabic,Symbola";
/// Every size is this one scaled, because matching fonts for a new size takes milliseconds.
constexpr float kShapingSize = 32;
/// Given outright, as the Arabic font asks for lines nearly twice as tall as the others.
constexpr float kLineHeight = kShapingSize * 1.3f;
// The stroke is centred on the letters' edge, so half of it, 3.84 shaping units, shows outside
// them.
constexpr float kOutlineWidth = kShapingSize * 0.24f;
// Widths from here on mean no wrapping at all, which also keeps the largest float out of the
// conversion to int in ToLayoutUnits.
constexpr float kUnlimitedWidth = 1e5f;
constexpr std::uint32_t kChannelMax = 255;

template <typename T, auto kFree>
using Owned = std::unique_ptr<T, decltype([](T* object) { kFree(object); })>;

// Hinting and rounding of glyph positions are off because they would fit the letters to the pixel
// grid of the shaping size, while the result is scaled to other sizes.
PangoContext* MakeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), kFamilies);
    // An absolute size is not subject to the font map's resolution, so the zoom can be worked out
    // as font size over shaping size.
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    pango_context_set_font_description(context, font.get());
    return context;
}

PangoContext* SharedContext() {
    // Made on first use and kept for the whole run, so the fonts matched for one text serve the
    // next.
    static PangoContext* const context = MakeContext();
    return context;
}

// A span with a colour becomes a colour attribute and one without becomes bold, in line with the
// parser, which sets one or the other.
PangoAttribute* ToAttribute(const MarkupSpan& span) {
    const auto channel = [&](int shift) {
        // Widens 8 bits to 16 so that 255 becomes 65535: 128 gives 32896.
        return static_cast<guint16>((*span.rgb >> shift & kChannelMax) * G_MAXUINT16 / kChannelMax);
    };
    PangoAttribute* attribute = span.rgb ? pango_attr_foreground_new(channel(16), channel(8), channel(0))
                                         : pango_attr_weight_new(PANGO_WEIGHT_BOLD);
    attribute->start_index = static_cast<guint>(span.begin);
    attribute->end_index = static_cast<guint>(span.end);
    return attribute;
}

// One kana or Han character anywhere is enough, so text written purely in Han characters counts as
// well.
bool IsJapanese(const char* text) {
    for (const char* at = text; *at != 0; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA ||
            script == G_UNICODE_SCRIPT_HAN)
            return true;
    }
    return false;
}

void SetWords(PangoLayout* layout, const std::string& words, const TextStyle& style) {
    // Pango needs valid UTF-8, and the repair can change the number of bytes. It comes before
    // parsing so that the spans' byte offsets match the very string handed to Pango.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(words.data(), std::ssize(words)));
    const ParsedMarkup parsed = style.markup ? ParseMarkup(valid.get()) : ParsedMarkup{valid.get()};
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    pango_attr_list_insert(list.get(),
                           pango_attr_line_height_new_absolute(pango_units_from_double(kLineHeight)));
    // Words split by BreakWords get no hyphen at the break.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(FALSE));
    if (style.bold) pango_attr_list_insert(list.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (IsJapanese(parsed.plain.c_str()))
        pango_attr_list_insert(list.get(), pango_attr_family_new(kJapaneseFamilies));
    // The list takes ownership of each attribute, so they are not freed here.
    for (const MarkupSpan& span : parsed.spans) pango_attr_list_insert(list.get(), ToAttribute(span));
    pango_layout_set_text(layout, parsed.plain.c_str(), -1);
    pango_layout_set_attributes(layout, list.get());
}

PangoAlignment ToPango(TextAlign align) {
    if (align == TextAlign::Centre) return PANGO_ALIGN_CENTER;
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

Rect ToRect(const PangoRectangle& rect, float factor) {
    const auto scaled = [&](int length) { return static_cast<float>(length) * factor / PANGO_SCALE; };
    return {scaled(rect.x), scaled(rect.y), scaled(rect.width), scaled(rect.height)};
}

void SetSource(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
}

/// Clear pixels take the colour of the text's edge, so that filtering leaves no dark fringe.
Pixel Unpremultiply(std::uint32_t argb, Colour edge) {
    // Cairo stores colours already multiplied by alpha, and this divides it out again: a channel
    // of 64 at alpha 128 becomes 127. Alpha 0 takes the fallback, which also avoids dividing by
    // zero.
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift, float fallback) {
        return static_cast<std::uint8_t>(alpha == 0 ? static_cast<std::uint32_t>(fallback * kChannelMax)
                                                    : (argb >> shift & kChannelMax) * kChannelMax / alpha);
    };
    return {channel(16, edge.r), channel(8, edge.g), channel(0, edge.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

bool IsRightToLeft(const std::string& words, bool markup) {
    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(SharedContext()));
    SetWords(layout.get(), words, {.markup = markup});
    // The direction is the one Pango resolved for the first line from its text.
    return pango_layout_get_line_readonly(layout.get(), 0)->resolved_dir == PANGO_DIRECTION_RTL;
}

// Owns the Pango layout, and keeps Pango's types out of the header.
struct Typesetter::Layout {
    ~Layout() { g_object_unref(pango); }

    PangoLayout* pango = pango_layout_new(SharedContext());
};

Typesetter::Typesetter(const std::string& words, const TextStyle& style)
    : layout(std::make_unique<Layout>()), style(style) {
    SetWords(layout->pango, words, style);
    pango_layout_set_alignment(layout->pango, ToPango(style.align));
}

// Defaulted here, where Layout is complete, because the unique_ptr has to be able to delete it.
Typesetter::~Typesetter() = default;

// Text of size 24 has zoom 0.75, so a width of 300 becomes 400 at the shaping size and lines break
// where they would at 24. The zoom must be set before the width is converted with it.
Vec2 Typesetter::Set(float fontSize, float width) {
    zoom = fontSize / kShapingSize;
    pango_layout_set_width(layout->pango, width < kUnlimitedWidth ? ToLayoutUnits(width) : -1);
    return GetSize();
}

Vec2 Typesetter::BreakWords() {
    pango_layout_set_wrap(layout->pango, PANGO_WRAP_WORD_CHAR);
    return GetSize();
}

// Pango keeps at least one line in each paragraph however small the height is, so a height of 0
// still shows text.
Vec2 Typesetter::Truncate(float height) {
    pango_layout_set_ellipsize(layout->pango, PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout->pango, ToLayoutUnits(height));
    return GetSize();
}

bool Typesetter::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout->pango) > 0;
}

Rect Typesetter::GetPixelBounds(float scale) const {
    PangoRectangle ink;
    pango_layout_get_extents(layout->pango, &ink, nullptr);
    // The outline's outer half is added in pixels: at size 24 and scale 2 it is 3.84 * 0.75 * 2 =
    // 5.76, so the margin is 6.76.
    const float margin = 1 + (style.outline ? kOutlineWidth / 2 * zoom * scale : 0);
    const Rect exact = ToRect(ink, zoom * scale).Grown(margin);
    // Rounding outwards gives whole pixels, which Paint uses as the image's size and TextBlock as
    // the texture's offset.
    return Rect::Between({std::floor(exact.x), std::floor(exact.y)},
                         {std::ceil(exact.Max().x), std::ceil(exact.Max().y)});
}

Image Typesetter::Paint(float scale) const {
    const Rect bounds = GetPixelBounds(scale);
    Image image(static_cast<int>(bounds.w), static_cast<int>(bounds.h));
    // Cairo draws straight into this buffer, so it is declared before the surface and outlives it.
    std::vector<std::uint32_t> argb(image.GetPixels().size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, image.GetWidth(),
        image.GetHeight(), image.GetWidth() * static_cast<int>(sizeof(std::uint32_t))));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Moving comes before scaling, so the offset counts in pixels and puts the corner of the
    // bounds at the image's origin.
    cairo_translate(cairo.get(), -bounds.x, -bounds.y);
    cairo_scale(cairo.get(), zoom * scale, zoom * scale);
    // The outline goes first, so that the fill then covers the half of the stroke that lies inside
    // the letters.
    if (style.outline) {
        pango_cairo_layout_path(cairo.get(), layout->pango);
        SetSource(cairo.get(), *style.outline);
        cairo_set_line_width(cairo.get(), kOutlineWidth);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo.get());
    }
    SetSource(cairo.get(), style.colour);
    pango_cairo_show_layout(cairo.get(), layout->pango);
    // Pending drawing must reach the buffer before the pixels are read from it.
    cairo_surface_flush(surface.get());
    const Colour edge = style.outline.value_or(style.colour);
    std::ranges::transform(argb, image.GetPixels().begin(),
                           [&](auto pixel) { return Unpremultiply(pixel, edge); });
    return image;
}

Vec2 Typesetter::GetSize() const {
    float width = 0;
    // The width is that of the widest line by itself, without the shift that alignment gives it;
    // the height comes from the whole layout.
    for (const GSList* line = pango_layout_get_lines_readonly(layout->pango); line; line = line->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
        width = std::max(width, ToRect(logical, zoom).w);
    }
    PangoRectangle whole;
    pango_layout_get_extents(layout->pango, nullptr, &whole);
    return {width, ToRect(whole, zoom).h};
}

int Typesetter::ToLayoutUnits(float length) const {
    // The lower limit keeps the result positive, because Pango reads a negative width as no
    // wrapping and a negative height as a number of lines.
    return static_cast<int>(std::max(length, 1.0f) / zoom * PANGO_SCALE);
}

}  // namespace brindlecot
