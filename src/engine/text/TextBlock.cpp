/*
 * Answers how a text lies at a width or in a box, and keeps the last size, fit and picture with
 * the question that led to each. A different question replaces the answer; changed words or style
 * drop them all, while setting an equal value keeps them. Fitting and rasterising both go through
 * Shrink, so they agree on the font size.
 */
#include "engine/text/TextBlock.h"

#include <limits>

#include "engine/graphics/Texture.h"
#include "engine/text/Typesetter.h"

namespace brindlecot {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kUnlimited = std::numeric_limits<float>::max();
/// The blank above and below the letters may stick out of the box by this share of the font size.
constexpr float kSpareLeading = 0.25f;

/// Leaves the typesetter at the largest size that fits, or truncated at the smallest.
TextBlock::Fit Shrink(Typesetter& setter, const TextStyle& style, Vec2 box) {
    const auto fits = [&](const TextBlock::Fit& fit) {
        return fit.size.x <= box.x && fit.size.y <= box.y + fit.fontSize * kSpareLeading;
    };
    // A style whose size is below its minimum is not enlarged: size 10 with minimum 13 stays at
    // 10.
    const float smallest = std::min(style.minSize, style.size);
    TextBlock::Fit fit{.fontSize = style.size};
    // From 24 the sizes go 22.56, 21.2 and so on; the clamp makes the last try exactly the
    // smallest size.
    for (;; fit.fontSize = std::max(smallest, fit.fontSize * kShrinkStep)) {
        // One-line text is first set without a limit, as wrapping would hide that it is too wide.
        // The call with the box's width comes last because the typesetter keeps that state.
        const bool fitsUnwrapped = style.wrap || setter.Set(fit.fontSize, kUnlimited).x <= box.x;
        fit.size = setter.Set(fit.fontSize, box.x);
        if (fitsUnwrapped && fits(fit)) return fit;
        if (fit.fontSize <= smallest) break;
    }
    // Words may break only once the smallest size has failed, which can still rescue wrapped text.
    // One-line text counts as overflowing here whatever its new size.
    fit.size = setter.BreakWords();
    fit.overflows = !style.wrap || !fits(fit);
    if (fit.overflows) fit.size = setter.Truncate(style.wrap ? box.y : 0);
    return fit;
}

}  // namespace

bool TextBlock::SetWords(std::string value) {
    if (value == words) return false;
    words = std::move(value);
    Forget();
    return true;
}

bool TextBlock::SetStyle(const TextStyle& value) {
    if (value == style) return false;
    style = value;
    Forget();
    return true;
}

Vec2 TextBlock::Measure(float width) {
    if (words.empty()) return {};
    if (!style.wrap) width = kUnlimited;
    // Lines break in the same places at any width between the one asked for and the one they took.
    if (!measured || width > measured->first || width < measured->second.x) {
        Typesetter setter(words, style);
        setter.Set(style.size, width);
        const Vec2 size = setter.BreakWords();
        measured = {width, {std::min(width, std::ceil(size.x) + 1), std::ceil(size.y)}};
    }
    return measured->second;
}

const TextBlock::Fit& TextBlock::FitInto(Vec2 box) {
    if (!fitted || fitted->first != box) {
        Typesetter setter(words, style);
        fitted = {box, words.empty() ? Fit{.fontSize = style.size} : Shrink(setter, style, box)};
    }
    return fitted->second;
}

const TextBlock::Raster& TextBlock::Rasterise(Vec2 box, float scale) {
    const std::pair question{box, scale};
    if (!rasterised || rasterised->first != question) {
        Typesetter setter(words, style);
        // Shrink runs again even if FitInto has the answer, because this typesetter must be left
        // in the state that gets painted.
        const Fit fit = Shrink(setter, style, box);
        // A box 40 high with text 30 high at scale 2 starts the text 10 pixels down. Text taller
        // than its box gives a negative value and sticks out evenly.
        const float top = style.top ? 0 : std::round((box.y - fit.size.y) / 2 * scale);
        const Vec2 offset = setter.GetPixelBounds(scale).Min() + Vec2{0, top};
        rasterised = {question, {std::make_shared<Texture>(setter.Paint(scale)), offset}};
    }
    return rasterised->second;
}

bool TextBlock::HasMissingGlyphs() const {
    return Typesetter(words, style).HasMissingGlyphs();
}

bool TextBlock::IsRightToLeft() {
    if (!rightToLeft) rightToLeft = brindlecot::IsRightToLeft(words, style.markup);
    return *rightToLeft;
}

void TextBlock::Forget() {
    measured.reset();
    fitted.reset();
    rasterised.reset();
    rightToLeft.reset();
}

}  // namespace brindlecot
