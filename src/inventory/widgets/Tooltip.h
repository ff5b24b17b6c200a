#pragma once

#include <functional>

#include "core/definitions/ItemBase.h"
#include "engine/widgets/Panel.h"

namespace brindlecot {

class Button;

/// Says what a pressed stack, recipe or ingredient is. It has a place of its own, where it covers nothing.
class Tooltip final : public Panel {
public:
    Tooltip();

    /// Marked-up paragraphs: the name, the description and, for a tool with a metaData, its durability.
    static std::string ConstructDataString(const ItemBase& item, float metaData);

    void Activate(const ItemBase& item, float metaData = 0);
    /// Adds the go-to-recipe button to what is shown.
    void ShowButton(std::function<void()> goToRecipe);
    void Deactivate();

private:
    void SetButtonVisible(bool shown);

    Label& hint;
    Widget& content;
    Picture& icon;
    Label& name;
    Label& durability;
    Label& description;
    Button& button;
};

}  // namespace brindlecot
