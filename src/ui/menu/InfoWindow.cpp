/*
 * Fills a dialog with one card for each entry of kTopics and, below them, two buttons for the
 * privacy policy and the consent choices. The consent button opens the same dialog as the first
 * launch does, and the answer takes the same path through ConsentDialogDisplayer.
 */
#include "ui/menu/InfoWindow.h"

#include "core/StoredSettings.h"
#include "core/text/LocalisedText.h"
#include "engine/widgets/Widgets.h"
#include "services/Services.h"
#include "ui/ButtonPair.h"
#include "ui/OpenLink.h"
#include "ui/launch/PrivacyManager.h"

namespace brindlecot {
namespace {

struct Topic {
    std::string_view icon;
    std::string_view headingKey;
    std::string_view textKey;
};

// The constructor loops over this list, so a new entry gets its card without further code, but it
// has to share the width of the row.
constexpr std::array kTopics{
    Topic{"icon_app", "The game", "info.game"},
    Topic{"icon_bag", "Controls", "info.controls"},
    Topic{"icon_lock", "Privacy", "info.privacy"},
};

constexpr Vec2 kWindowSize{1080, 640};

void AddTopic(Widget& row, const Topic& topic) {
    auto& column = row.Add<Picture>(Place::Fill(), "ui_card").Add<Column>(Place::Fill(20), 6.0f);
    column.Add<Picture>(Place::Size(72, 72), topic.icon);
    column.Add<LocalisedText>(Place::Height(48), topic.headingKey);
    column.Add<LocalisedText>(Place::Fill(), topic.textKey,
                              Theme::kBody.Sized(19).Aligned(TextAlign::Centre));
}

void ReviewConsent() {
    // StoredSettings::Save is passed as the completion callback because storing the consent only
    // sets the value. It runs after that step, so the new answer is included in what is saved.
    PrivacyManager::ShowConsentDialog(GetServices().GetLinks().GetAddress(Link::AnalyticsOptOut),
                                      StoredSettings::Save);
}

}  // namespace

InfoWindow::InfoWindow(std::function<void()> closed)
    : Dialog("info", Tr("About Brindlecot"), kWindowSize, std::move(closed)) {
    auto& column = GetBody().Add<Column>();
    auto& topics = column.Add<Row>(Place::Fill());
    for (const Topic& topic : kTopics) AddTopic(topics, topic);
    auto& buttons = column.Add<ButtonPair>(Place::Size(720, ButtonPair::kHeight));
    buttons.AddButton("info.privacy_policy", Tr("Privacy policy"), "icon_globe",
                      [] { OpenLink(Link::PrivacyPolicy); });
    buttons.AddButton("info.consent", Tr("Privacy choices"), "icon_tick", ReviewConsent);
    SetVisible(false);
}

}  // namespace brindlecot
