#pragma once

#include "core/definitions/ItemBase.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace brindlecot {

/// An item in a slot's frame, with a number in its corner and a bar for a tool's wear. It only shows; the
/// kinds of slot add what a finger does.
class ItemCell : public Control {
public:
    explicit ItemCell(std::string id = {});

    /// The empty item shows nothing.
    void SetItem(const ItemBase& value) { item = &value; }
    const ItemBase& GetItem() const { return *item; }
    /// 0 shows no number.
    void SetCount(int value);
    /// Shows the number in red, for an amount that the player does not have.
    void SetLacking(bool lacking);
    /// A tool with a metaData between 0 and its durability gets its bar.
    void SetMetaData(float value) { metaData = value; }
    /// Draws the item at half its opacity.
    void SetFaded(bool value) { faded = value; }
    /// Empty for none.
    void SetFrame(std::string_view spriteName);

    void SetOutline(bool value) { outline = value; }
    bool HasOutline() const { return outline; }
    const Label* GetCaption() const override { return &countText; }

protected:
    void Draw(WidgetPainter& painter, const Rect& rect) const override;

private:
    void DrawWear(WidgetPainter& painter, const Rect& rect) const;

    Label& countText;
    const ItemBase* item = &ItemBase::Empty();
    /// Looked up when it is set, not at every draw: a whole bag of cells draws in every frame.
    const Sprite* frame;
    int count = 0;
    float metaData = 0;
    bool faded = false;
    bool outline = false;
};

}  // namespace brindlecot
