/*
 * Lays out the number and its buttons, and asks the read callback for the number at each update.
 * The buttons only run their callbacks, so the value and its limits belong to whoever supplies
 * them.
 */
#include "inventory/widgets/Stepper.h"

#include "engine/widgets/Button.h"

namespace brindlecot {
namespace {

constexpr float kNumberWidth = 44;
constexpr Vec2 kButtonSize{Theme::kTouchSize, Theme::kTouchSize};

}  // namespace

Stepper::Stepper(const std::string& id, std::function<int()> read, std::function<void()> decrease,
                 std::function<void()> increase)
    : read(std::move(read)), amount(Add<Label>(Place::Width(kNumberWidth))) {
    // The buttons sit at the two ends, which leaves 44 between them.
    SetSize({2 * kButtonSize.x + kNumberWidth, kButtonSize.y});
    amount.SetId(id + ".amount");
    Add<Button>(Place::At(Align::Left, {}, kButtonSize), id + ".less", Icon{"icon_minus"},
                std::move(decrease));
    Add<Button>(Place::At(Align::Right, {}, kButtonSize), id + ".more", Icon{"icon_plus"},
                std::move(increase));
}

void Stepper::Update(float /*seconds*/) {
    amount.SetText(std::to_string(read()));
}

}  // namespace brindlecot
