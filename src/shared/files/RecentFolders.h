#pragma once
// The folders whose books were opened last, newest first, kept from run to run in
// the user's settings: the File menu's Open Recent, and the folder that the menu
// entry of the desktop opens again. Each folder is its exact file name (FileNames.h).
// While the settings may not be used (UserSettings.h) the list is empty and stays so;
// while their file cannot be written, a change lasts this run only.

#include <QString>
#include <QStringList>

namespace birth {

class RecentFolders {
  public:
    static constexpr int kMaximum = 8;

    QStringList folders() const;
    // Puts `folder` first, once, and forgets the oldest beyond kMaximum. Both false when
    // the list could not be kept (userSettingsProblem() says why).
    bool add(const QString& folder);
    bool remove(const QString& folder);
};

} // namespace birth
