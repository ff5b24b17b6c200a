/*
 * Opens a list of option buttons on a backdrop that is added to the root widget. Tapping an option
 * removes the backdrop and passes the index to `Choose`, which updates the button's words before
 * it calls `onChange`. The list is built anew each time it opens.
 */
#include "engine/widgets/DropDown.h"

#include "engine/widgets/LinearLayout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace brindlecot {
namespace {

constexpr float kArrowSize = 24;
constexpr float kOptionGap = 4;

/// Covers the screen behind an open list. A tap on it closes the list, and so does losing the drop-down or
/// its moving, as when the window is resized.
class Backdrop : public Button {
public:
    explicit Backdrop(Widget& dropDown)
        : Button(
              dropDown.GetId() + ".cancel", Text{}, [this] { Remove(); }, ButtonStyle::Bare),
          owner(dropDown),
          ownerPlace(dropDown.GetRect()) {
        SetPlace(Place::Fill());
    }

private:
    void Update(float /*seconds*/) override {
        // The handle is tested first, as the other two tests need a living drop-down.
        if (!owner || !owner->IsShown() || owner->GetRect() != ownerPlace) Remove();
    }

    Handle<Widget> owner;
    Rect ownerPlace;
};

}  // namespace

DropDown::DropDown(std::string id, std::vector<Text> options, int selected, std::function<void(int)> onChange)
    : Button(std::move(id), Text{}, [this] { Open(); }),
      onChange(std::move(onChange)),
      options(std::move(options)) {
    Add<Picture>(Place::At(Align::Right, {-Theme::kGap, -2}, {kArrowSize, kArrowSize}), "icon_arrow_down");
    SetChoice(selected);
}

void DropDown::SetChoice(int index) {
    if (index < 0 || index >= std::ssize(options)) return;
    selected = index;
    SetText(options[index]);
}

void DropDown::Open() {
    auto& backdrop = GetRoot().Add<Backdrop>(*this);
    auto& scroll = backdrop.Add<Panel>(PlaceOfList()).Add<ScrollView>(Place::Fill(Theme::kGap));
    auto& list = scroll.Add<Column>(kOptionGap);
    Button* chosen = nullptr;
    for (int index = 0; index < std::ssize(options); ++index) {
        // The drop-down may be removed, and freed, before its open list notices.
        const auto choose = [dropDown = Handle<DropDown>(this), &backdrop, index] {
            backdrop.Remove();
            if (dropDown) dropDown->Choose(index);
        };
        auto& option = list.Add<Button>(fmt::format("{}.{}", GetId(), index), options[index], choose);
        option.SetSelected(index == selected);
        if (index == selected) chosen = &option;
    }
    // Waits until all options are in the column, as later ones still change the length of the
    // list.
    if (chosen) scroll.Reveal(*chosen);
}

void DropDown::Choose(int index) {
    // Choosing the present option again just closes the list, without a call to `onChange`.
    if (index == selected) return;
    SetChoice(index);
    Invoke(onChange, index);
}

Place DropDown::PlaceOfList() {
    const Rect button = GetRect();
    const Rect room = GetRoot().GetRect().Grown(-Theme::kGap);
    // Only the space between rows counts: three options take three touch heights and two gaps of
    // 4.
    const float rows = static_cast<float>(options.size()) * (Theme::kTouchSize + kOptionGap) - kOptionGap;
    const float height = std::min(rows + 2 * Theme::kGap, room.h);
    // Just below the button, or higher if the list would pass the bottom: with the button ending
    // at 500, the room at 700 and a height of 300, the top is min(504, 400) = 400.
    const float top = std::min(button.Max().y + kOptionGap, room.Max().y - height);
    // Wider than the button by the scroll view's margin on each side, so that the options line up
    // with the button.
    return Place::At(Align::TopLeft, {button.x - Theme::kGap, top}, {button.w + 2 * Theme::kGap, height});
}

}  // namespace brindlecot
