#pragma once
// Moving the shown record through the list: the six moves, the keys that trigger
// them, and the jump count that the two jump moves skip.
//
//   moveTarget(Move::Next, 41, 42, 10) == 41        (stays on the last record)
//   moveTarget(Move::JumpBack, 4, 42, 10) == 0      (clamped, never wraps)
//   moveForKey(NavigationKey::Left, true) == Move::JumpBack
//   acceptedJumpCount("2x5") == 25   acceptedJumpCount("9") == nullopt

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace birth {

enum class Move { First, Previous, Next, Last, JumpBack, JumpForward };

// The keys that move records; the window maps its toolkit's key codes onto these
// and leaves every other key to the focused control.
enum class NavigationKey { End, Home, Left, Up, Right, Down };

inline constexpr std::int32_t kStartJumpCount = 10;
inline constexpr std::int32_t kMinJumpCount = 10;
inline constexpr std::int32_t kMaxJumpCount = 200;

// The index shown after `move`, clamped to 0 .. count - 1; `count` must be at least 1.
std::uint32_t moveTarget(Move move, std::uint32_t current, std::uint32_t count, std::int32_t jumpCount);

// Home and End ignore Ctrl; with Ctrl the arrow keys jump instead of stepping.
// Shift and Alt are not looked at, so the caller passes only whether Ctrl is held.
Move moveForKey(NavigationKey key, bool ctrlHeld);

// valueOf(entered) when it lies within 10..200; nullopt asks the user to reenter.
std::optional<std::int32_t> acceptedJumpCount(std::string_view entered);

} // namespace birth
