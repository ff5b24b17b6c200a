#pragma once

namespace brindlecot {

/// The keys the game knows. Left is also A, Right also D, Up also W and Space, Down also S.
enum class KeyCode { Left, Right, Up, Down, Escape, Enter, Backspace };
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Backspace) + 1;  ///< Backspace is the last.

}  // namespace brindlecot
