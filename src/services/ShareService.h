#pragma once

#include <filesystem>
#include <string>

#include "services/ServiceStatus.h"

namespace brindlecot {

struct ShareRequest {
    std::filesystem::path image;  ///< A PNG file.
    std::string subject;
    std::string text;
};

/// The share sheet.
class ShareService {
public:
    virtual ~ShareService() = default;

    /// `done` is told whether the sheet opened; what the player does with it is not reported.
    virtual void Share(ShareRequest request, StatusCallback done = {}) = 0;
};

}  // namespace brindlecot
