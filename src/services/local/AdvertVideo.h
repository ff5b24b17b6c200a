#pragma once

#include "engine/widgets/Panel.h"
#include "services/AdService.h"

namespace brindlecot {

class Label;
class ProgressBar;

/// A full-screen slide show that stands in for a rewarded video. It removes itself when it ends or is
/// skipped.
class AdvertVideo final : public Panel {
public:
    static constexpr float kLength = 6;

    explicit AdvertVideo(std::function<void(AdOutcome)> done);

private:
    void Update(float seconds) override;
    void Finish(AdOutcome outcome);

    std::function<void(AdOutcome)> done;
    Picture& picture;
    Label& slogan;
    ProgressBar& progress;
    float elapsed = 0;
};

}  // namespace brindlecot
