#pragma once
// The user's settings, kept from run to run in one file,
// $XDG_CONFIG_HOME/quorvel-birth-records/birth-records.conf (XDG_CONFIG_HOME being
// ~/.config unless set). Every setting is read and written through userSettings(), the
// one place that decides whether that file may be used: only while it is a regular
// file or does not exist yet. A named pipe there would hang the read; a link would
// have a save write through it, or replace it; a device or a folder holds no settings.
// Then the program keeps its defaults, saves nothing, and says once on standard error why.

#include <QSettings>
#include <memory>

namespace birth {

// The settings, or null when their file may not be used.
std::unique_ptr<QSettings> userSettings();

} // namespace birth
