#pragma once
// Handlers that work for a while first let the window draw what they changed: the
// blank record, the sort arrow, the hourglass.

namespace birth {

// Handles the window's waiting events, all but the user's clicks and keys: those
// wait until the running handler is done. Run now, they would start another handler
// inside this one, half-way through its work.
void repaintBeforeWork();

} // namespace birth
