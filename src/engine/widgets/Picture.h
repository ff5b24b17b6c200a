#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"

namespace brindlecot {

struct Sprite;
class Texture;

/// The edge from which a partly filled picture grows.
enum class FillFrom { Left, Right, Top, Bottom };

/// A sprite or a texture. A nine-slice sprite covers the whole box; anything else keeps its proportions.
class Picture : public Widget {
public:
    explicit Picture(const Sprite* sprite = nullptr, Colour tint = Theme::kWhite)
        : sprite(sprite), tint(tint) {}
    explicit Picture(std::string_view spriteName, Colour tint = Theme::kWhite);

    /// Null, or an empty name, shows nothing.
    void SetSprite(const Sprite* value);
    void SetSprite(std::string_view name);
    const Sprite* GetSprite() const { return sprite; }
    void SetTexture(std::shared_ptr<const Texture> value);
    void SetTint(Colour value) { tint = value; }
    /// Distorts the picture to cover the whole box.
    void SetStretched(bool value) { stretched = value; }
    /// Clockwise about its centre.
    void SetRotation(float degrees) { rotation = degrees; }
    /// Keeps turning, as "icon_spinner" should.
    void SetSpin(float degreesPerSecond) { spin = degreesPerSecond; }
    /// Shows only this part of the picture, from 0 to 1.
    void SetFill(float amount, FillFrom from = FillFrom::Left);

protected:
    void Update(float seconds) override;
    void Draw(WidgetPainter& painter, const Rect& rect) const override;

private:
    void DrawWhole(WidgetPainter& painter, const Rect& area) const;

    const Sprite* sprite = nullptr;
    std::shared_ptr<const Texture> texture;
    Colour tint;
    float rotation = 0;
    float spin = 0;
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool stretched = false;
};

}  // namespace brindlecot
