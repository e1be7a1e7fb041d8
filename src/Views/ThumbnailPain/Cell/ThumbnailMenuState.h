#pragma once

#include <string>

class QMenu;
class ThumbnailSelectedList;

// Enables, disables and hides the items of a ThumbnailItemMenu that was opened on the file. Main thread.
void updateThumbnailMenuState(QMenu& menu, const std::string& fileID, const ThumbnailSelectedList& selection);
