/*
 * Runs menu tests once for each combination of language and screen size, starting the app with the
 * parameter's language and dimensions already in its config.
 */
#pragma once

#include "core/text/Languages.h"
#include "support/MenuTest.h"

namespace brindlecot {

struct Device {
    std::string language;
    int width = 1280;
    int height = 720;
};

inline void PrintTo(const Device& device, std::ostream* out) {
    *out << device.language;
}

/// Every language at 16:9, and the wordiest at 4:3 and 21:9 too.
inline std::vector<Device> EveryDevice() {
    std::vector<Device> devices{{"de", 1024, 768}, {"de", 1680, 720}};
    for (const Language& language : kLanguages) devices.push_back({std::string(language.deviceCode)});
    return devices;
}

// Gives names such as de_1024x768; the size keeps the German entries apart, since test names must
// be unique.
inline std::string NameDevice(const testing::TestParamInfo<Device>& test) {
    return fmt::format("{}_{}x{}", test.param.language, test.param.width, test.param.height);
}

/// A MenuTest on one kind of device.
class DeviceTest : public MenuTest, public testing::WithParamInterface<Device> {
protected:
    // GetParam is static, so the callback can use it while the MenuTest base is still being built.
    DeviceTest()
        : MenuTest([](EngineConfig& config) {
              config.language = GetParam().language;
              config.width = GetParam().width;
              config.height = GetParam().height;
          }) {}
};

}  // namespace brindlecot
