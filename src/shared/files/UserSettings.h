#pragma once
// The user's settings, kept from run to run in one file,
// $XDG_CONFIG_HOME/quorvel-birth-records/birth-records.conf (XDG_CONFIG_HOME being
// ~/.config unless set). Every setting is read and written through userSettings(), the
// one place that decides whether that file may be used: only while it is a regular
// file or does not exist yet, and no larger than settings ever grow. A named pipe there
// would hang the read; a link would have a save write through it, or replace it; a
// device or a folder holds no settings; a file of hundreds of MB would hold up every
// start while it is read. Then the program keeps its defaults, saves nothing, and says
// once on standard error why. A file that cannot be written is said so the same way.

#include <QSettings>
#include <memory>

namespace birth {

// The settings, or null when their file may not be used.
std::unique_ptr<QSettings> userSettings();

// Writes what was set in `settings` to their file now; false when it cannot be written.
bool saveUserSettings(QSettings& settings);

// Why the settings are not kept, as said on standard error, or empty while they are:
//   "the settings file /home/ann/.config/quorvel-birth-records/birth-records.conf cannot
//    be written; the settings of this run are not kept."
QString userSettingsProblem();

} // namespace birth
