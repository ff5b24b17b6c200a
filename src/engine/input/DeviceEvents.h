#pragma once

namespace brindlecot {

/// Hands what happened to the window since the last call to the engine: touches, the mouse as a finger,
/// keys and text to its input; focus, pausing and quitting (SIGINT and SIGTERM too) to its notifications.
void PollDeviceEvents();
/// Handles the next event, or none when none comes within a tenth of a second.
void WaitForDeviceEvent();

}  // namespace brindlecot
