/*
 * Keeps the advert consent as a small JSON text in the settings and passes it on to the advert
 * service. Loading tells two cases apart: no text gives nullopt, while an unusable text gives a
 * record of Unknown, which still counts as a stored answer.
 */
#include "ui/launch/BrindlecotConsent.h"

#include <nlohmann/json.hpp>

#include "core/StoredSettings.h"
#include "services/Services.h"

namespace brindlecot {
namespace {

constexpr const char* kMember = "advertisingConsent";

}  // namespace

void BrindlecotConsent::ApplyBrindlecotConsent(const BrindlecotConsent& consent) {
    // Unknown matches neither test, so it leaves the advert service as it was.
    if (consent.advertisingConsent == AdConsentState::Granted) GetServices().GetAds().GrantConsent();
    if (consent.advertisingConsent == AdConsentState::Revoked) GetServices().GetAds().RevokeConsent();
}

void BrindlecotConsent::SaveBrindlecotConsent(const BrindlecotConsent& consent) {
    consent.Save(StoredSettings::kAppConsent.key);
}

std::optional<BrindlecotConsent> BrindlecotConsent::LoadBrindlecotConsent() {
    const std::string text = StoredSettings::kAppConsent.Get();
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, bad JSON gives a discarded value, for which contains returns
    // false, so the loop finds nothing and Unknown is returned.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    for (const AdConsentState state : {AdConsentState::Granted, AdConsentState::Revoked}) {
        if (json.contains(kMember) && json[kMember] == static_cast<int>(state))
            return BrindlecotConsent{state};
    }
    return BrindlecotConsent{};
}

std::string BrindlecotConsent::ToString() const {
    return nlohmann::json{{kMember, static_cast<int>(advertisingConsent)}}.dump();
}

void BrindlecotConsent::Save(std::string_view key) const {
    GetEngine().GetSettings().Set(key, ToString());
}

}  // namespace brindlecot
