/*
 * Builds a consent dialog from a request: its text, a card for each toggle and an accept button.
 * `answers` holds the present state of the toggles, and flipping one updates it, redraws that
 * card's description and tells the request's handler. `ReportOutcome` is handed to the base
 * dialog, and `completed` tells it whether the player accepted.
 */
#include "services/local/ConsentWindow.h"

#include "engine/widgets/Widgets.h"
#include "services/LinkService.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{940, 664};
constexpr float kCardHeight = 162;

struct LinkedText {
    std::string markup;
    std::string address;
};

/// Labels know no links, so the anchor's words turn teal and its address goes to a button.
LinkedText ExtractLink(const std::string& text) {
    constexpr std::string_view kOpen = "<a href=\"", kAddressEnd = "\">", kClose = "</a>";
    const std::size_t open = text.find(kOpen);
    const std::size_t addressEnd = text.find(kAddressEnd, open);
    const std::size_t close = text.find(kClose, addressEnd);
    // A search that starts at `npos` fails too, so this one test covers a missing piece of any of
    // the three. Only the first anchor is converted; the text after it is copied as it stands.
    if (close == std::string::npos) return {text, {}};
    const auto between = [&text](std::size_t from, std::size_t to) { return text.substr(from, to - from); };
    return {fmt::format("{}<color=#2a7f79>{}</color>{}", between(0, open),
                        between(addressEnd + kAddressEnd.size(), close), text.substr(close + kClose.size())),
            between(open + kOpen.size(), addressEnd)};
}

}  // namespace

ConsentWindow::ConsentWindow(ConsentDialog request, LinkService& links, std::function<void()> gone)
    : ServiceDialog("consent", request.title, kWindowSize, [this] { ReportOutcome(); }),
      request(std::move(request)),
      links(links),
      gone(std::move(gone)) {
    // The parameter hides the member and has been moved from by now, hence `this->request`. The
    // base could still read the title from it, because bases are initialised before members.
    SetClosable(this->request.dismissible);
    auto& column = GetBody().Add<Column>();
    column.Add<Label>(Place::Fill(), this->request.content, Theme::kText.Sized(22));
    // The callbacks keep references to these elements, so the member's `toggles` must not change
    // while the window exists.
    for (const ConsentToggle& toggle : this->request.toggles) AddToggle(column, toggle);
    const auto accept = [this] {
        // Must be set before `Close`, or the outcome would count as a dismissal.
        completed = true;
        Close();
    };
    column.Add<Button>(Place::Size(340, 72), "consent.accept", this->request.buttonTitle, accept,
                       ButtonStyle::Primary);
}

void ConsentWindow::AddToggle(Widget& column, const ConsentToggle& toggle) {
    // Entered at once, so that a toggle nobody touches is still among the answers.
    answers[toggle.id] = toggle.isOn;
    auto& card = column.Add<Picture>(Place::Height(kCardHeight), "ui_card");
    auto& description = card.Add<Row>(Place::Fill(20, 72, 20, 12));
    const auto flip = [this, &description, &toggle](bool on) {
        // Stored first, since `ShowDescription` chooses the text by the stored answer.
        answers[toggle.id] = on;
        ShowDescription(description, toggle);
        if (request.onToggleChanged) request.onToggleChanged(toggle.id, on);
    };
    card.Add<Toggle>(Place::At(Align::Top, {0, 6}, {-40, Theme::kTouchSize}), toggle.id, toggle.title,
                     toggle.isOn, flip);
    ShowDescription(description, toggle);
}

void ConsentWindow::ShowDescription(Widget& row, const ConsentToggle& toggle) {
    const LinkedText text = ExtractLink(answers[toggle.id] ? toggle.onDescription : toggle.offDescription);
    row.RemoveChildren();
    row.Add<Label>(Place::Fill(), text.markup, Theme::kBody.Sized(19).Coloured(Theme::kMuted).WithMarkup());
    if (text.address.empty()) return;
    row.Add<Button>(toggle.id + ".link", Icon{"icon_share"}, [this, text] { links.Open(text.address); });
}

void ConsentWindow::ReportOutcome() const {
    // Called without a test, so `gone` must not be empty; the request's own handlers may be.
    gone();
    if (completed && request.onCompleted) request.onCompleted(answers);
    if (!completed && request.onDismissed) request.onDismissed();
}

}  // namespace brindlecot
