/*
 * Answers privacy questions from the LANG setting and the build's links, and puts up the consent
 * and alert windows. Region, opt-out address and consent go through the reply queue, and a refused
 * call still gets an answer there; alerts open at once.
 */
#include "services/local/LocalPrivacyService.h"

#include <cstdlib>

#include "engine/widgets/Widgets.h"
#include "services/LinkService.h"
#include "services/local/ConsentWindow.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {
namespace {

// The spaces matter: the lookup is a substring search, and without them the end of one code and
// the start of the next could match.
constexpr std::string_view kEeaCountries =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

/// From the country in a locale such as "de_AT.UTF-8".
Region RegionOfSystem() {
    const char* setting = std::getenv("LANG");
    const std::string_view locale = setting ? setting : "";
    const std::size_t separator = locale.find('_');
    // Needs two characters after the underscore: "de_AT.UTF-8" gives "AT", while "C" or an unset
    // variable leaves the region undetermined, not outside.
    if (separator == std::string_view::npos || separator + 2 >= locale.size()) return Region::Undetermined;
    const bool listed = kEeaCountries.find(locale.substr(separator + 1, 2)) != std::string_view::npos;
    return listed ? Region::InEea : Region::OutsideEea;
}

}  // namespace

void LocalPrivacyService::QueryRegion(std::function<void(Region)> done) {
    replies.Enqueue(ServiceCall::QueryRegion, [done = std::move(done)](bool refused) {
        if (done) done(refused ? Region::Undetermined : RegionOfSystem());
    });
}

void LocalPrivacyService::FetchOptOutUrl(ResultCallback<std::string> done) {
    const auto fetch = [this](std::string& answer) {
        const std::string address = links.GetAddress(Link::AnalyticsOptOut);
        answer = address.empty() ? "this build sets no address" : address;
        return address.empty() ? ServiceStatus::NotFound : ServiceStatus::Success;
    };
    // The text starts as the refusal message because a refused call skips fetch, which would
    // otherwise replace it.
    replies.Post(ServiceCall::FetchOptOutUrl, std::move(done), std::string("the request was refused"), fetch);
}

void LocalPrivacyService::ShowConsentDialog(ConsentDialog dialog) {
    replies.Enqueue(ServiceCall::ShowConsentDialog, [this, dialog = std::move(dialog)](bool refused) {
        // Tested when the reply runs, not when the call is made: of two requests queued together,
        // the first opens the window and the second is dismissed.
        if (refused || showingConsent) {
            if (dialog.onDismissed) dialog.onDismissed();
            return;
        }
        showingConsent = true;
        screen.Add<ConsentWindow>(dialog, links, [this] { showingConsent = false; });
    });
}

void LocalPrivacyService::ShowAlert(const std::string& title, const std::string& message) {
    auto& alert = screen.Add<ServiceDialog>("alert", title, Vec2{680, kFit});
    auto& column = alert.GetBody().Add<Column>(Place::Height(kFit), Theme::kPadding);
    column.Add<Label>(Place::Height(kFit), message, Theme::kBody.Aligned(TextAlign::Centre));
    column.Add<Button>(
        Place::Size(240, 68), "alert.ok", Tr("OK"), [&alert] { alert.Close(); }, ButtonStyle::Primary);
}

}  // namespace brindlecot
