#pragma once

#include <map>

namespace brindlecot {

/// Every call of the local services that answers later.
enum class ServiceCall {
    SignIn,
    ReportAchievement,
    ReportScore,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    FetchSavedGames,
    DeleteSavedGame,
    QueryRegion,
    FetchOptOutUrl,
    ShowConsentDialog,
    LoadAd,
    ShowAd,
    Share,
    OpenLink,
};

/// What goes wrong with a call. By default nothing does.
struct Fault {
    bool fails = false;  ///< The call has no effect and answers that it was refused.
    bool lost = false;   ///< The call has no effect and never answers.
    double delay = 0;    ///< Seconds, not scaled, before the call takes effect and answers.
};

/// Lets a test make the local services misbehave as real ones do. A fault holds for the calls made from
/// then on, until it is replaced or cleared.
class FaultPlan {
public:
    void Fail(ServiceCall call) { faults[call] = {.fails = true}; }
    void AnswerLate(ServiceCall call, double seconds) { faults[call] = {.delay = seconds}; }
    void NeverAnswer(ServiceCall call) { faults[call] = {.lost = true}; }
    void Clear() { faults.clear(); }

    [[nodiscard]] Fault GetFault(ServiceCall call) const {
        const auto found = faults.find(call);
        return found == faults.end() ? Fault{} : found->second;
    }

private:
    std::map<ServiceCall, Fault> faults;
};

}  // namespace brindlecot
