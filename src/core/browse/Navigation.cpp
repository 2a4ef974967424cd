#include "core/browse/Navigation.h"

#include <algorithm>

#include "core/text/TextRoutines.h"

namespace birth {

namespace {

} // namespace

std::uint32_t moveTarget(Move move, std::uint32_t current, std::uint32_t count, std::int32_t jumpCount)
{
    // Wide enough that neither end can overflow before clamping.
    const std::int64_t last = std::int64_t{count} - 1;
    std::int64_t target = current;
    switch (move) {
    case Move::First:
        target = 0;
        break;
    case Move::Previous:
        target = target - 1;
        break;
    case Move::Next:
        target = target + 1;
        break;
    case Move::Last:
        target = last;
        break;
    case Move::JumpBack:
        target = target - jumpCount;
        break;
    case Move::JumpForward:
        target = target + jumpCount;
        break;
    }
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(target, 0, last));
}

Move moveForKey(NavigationKey key, bool ctrlHeld)
{
    switch (key) {
    case NavigationKey::End:
        return Move::Last;
    case NavigationKey::Home:
        return Move::First;
    case NavigationKey::Left:
    case NavigationKey::Up:
        return ctrlHeld ? Move::JumpBack : Move::Previous;
    case NavigationKey::Right:
    case NavigationKey::Down:
        break;
    }
    return ctrlHeld ? Move::JumpForward : Move::Next;
}

std::optional<std::int32_t> acceptedJumpCount(std::string_view entered)
{
    const std::int32_t value = valueOf(entered);
    if (value < kMinJumpCount || value > kMaxJumpCount)
        return std::nullopt;
    return value;
}

} // namespace birth
