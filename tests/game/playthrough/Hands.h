#pragma once

#include <span>
#include <string>

#include "support/Sandbox.h"

namespace brindlecot {

/// What a player can do with one finger, at a person's pace, on a level floor. It reads the game's state to
/// decide, and changes it through touches alone. Whatever does not work out throws.
class Hands {
public:
    explicit Hands(Sandbox& game) : game(game) {}

    /// Fights and eats meanwhile if need be.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 600);
    void Pause(double seconds);
    void Press(const std::string& widgetId);
    void WalkTo(int x);
    void Jump();

    /// Brings a carried item into the hand.
    void Select(std::string_view itemName);
    /// These three walk into reach and choose the layer first.
    void Tap(Site site);
    void HoldUntil(Site site, const std::function<bool()>& done);
    void Break(Site site);
    /// Touches and holds on empty sky until one unit has gone.
    void Consume(std::string_view itemName);
    void Fight();

    void OpenBag();
    void OpenWindow(Site site);
    void CloseScreen();
    /// These need the screen open.
    void Craft(const RecipeBase& recipe, int times);
    void PutInto(std::string_view itemName, const std::string& slotId);
    void TakeFrom(const std::string& slotId);

    /// The carried stacks, toolbar first.
    static std::vector<ItemAndAmount> GetPack();
    static Vec2 GetPosition();
    static bool IsInReach(Cell cell);

private:
    static std::string FindSlot(std::string_view itemName);
    void Approach(Site site);
    void ChooseLayer(int layer);
    void LookAfterYourself();

    Sandbox& game;
    int nextToolbarSlot = 0;
    bool busy = false;
};

}  // namespace brindlecot
