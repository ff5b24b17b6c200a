/*
 * Fills a button with a skin's preview and translated name, and leaves what a click does to the
 * caller's action.
 */
#include "player/character/SkinDisplayer.h"

#include "core/Localisation.h"
#include "core/definitions/SkinBase.h"
#include "engine/graphics/Atlas.h"

namespace brindlecot {

SkinDisplayer::SkinDisplayer(const SkinBase& skin, Action onSelect)
    : Button("skins." + skin.productName, Text(), std::move(onSelect)), skinBase(skin) {
    Add<Picture>(Place::Fill(12, 12, 12, 62), PreviewOf(skin));
    Add<Label>(Place::At(Align::Bottom, {0, -18}, {-20, 40}), TrName(skin.productName),
               Theme::kText.OneLine());
}

const Sprite* SkinDisplayer::PreviewOf(const SkinBase& skin) {
    return Atlas::Get(skin.spritePrefix + "_preview");
}

void SkinDisplayer::ShowSelection(const SkinBase* selected) {
    // Compares addresses, not names, so `selected` must point to the same object that the card was
    // built with; null clears the highlight.
    SetSelected(selected == &skinBase);
}

}  // namespace brindlecot
