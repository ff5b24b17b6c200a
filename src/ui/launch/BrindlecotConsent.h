#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/AdService.h"

namespace brindlecot {

/// The player's answer to the consent dialog.
struct BrindlecotConsent {
    /// Passes a grant or a revocation on to the adverts.
    static void ApplyBrindlecotConsent(const BrindlecotConsent& consent);
    /// Does not save the settings store.
    static void SaveBrindlecotConsent(const BrindlecotConsent& consent);
    /// A stored text that makes no sense is a record of `Unknown`.
    static std::optional<BrindlecotConsent> LoadBrindlecotConsent();

    /// As JSON.
    std::string ToString() const;
    void Save(std::string_view key) const;

    AdConsentState advertisingConsent = AdConsentState::Unknown;
};

}  // namespace brindlecot
