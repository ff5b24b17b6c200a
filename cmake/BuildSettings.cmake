# The addresses that the game's links open. A link whose address is empty opens nothing, and says so.
set(BRINDLECOT_LINK_SOCIAL_APP "" CACHE STRING "App link of the game's social page")
set(BRINDLECOT_LINK_SOCIAL_PAGE "" CACHE STRING "Web address of the game's social page")
set(BRINDLECOT_LINK_CHAT_INVITE "" CACHE STRING "Invitation to the game's chat server")
set(BRINDLECOT_LINK_PRIVACY_POLICY "" CACHE STRING "Web address of the privacy policy")
set(BRINDLECOT_LINK_ANALYTICS_OPT_OUT "" CACHE STRING "Web address at which players opt out of analytics")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.inc" @ONLY CONTENT [[
constexpr const char* kVersion = "@PROJECT_VERSION@";
constexpr const char* kSocialApp = R"link(@BRINDLECOT_LINK_SOCIAL_APP@)link";
constexpr const char* kSocialPage = R"link(@BRINDLECOT_LINK_SOCIAL_PAGE@)link";
constexpr const char* kChatInvite = R"link(@BRINDLECOT_LINK_CHAT_INVITE@)link";
constexpr const char* kPrivacyPolicy = R"link(@BRINDLECOT_LINK_PRIVACY_POLICY@)link";
constexpr const char* kAnalyticsOptOut = R"link(@BRINDLECOT_LINK_ANALYTICS_OPT_OUT@)link";
]])
target_include_directories(services PRIVATE "${PROJECT_BINARY_DIR}/generated")
