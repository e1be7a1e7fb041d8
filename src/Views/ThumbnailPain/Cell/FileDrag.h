#pragma once

#include <QSize>

#include <string>
#include <vector>

class QWidget;

// Lets the user drag copies of the files to another application, and returns when the drag has ended. The
// first few follow the pointer as a pile of thumbnails, each fitted into `pictureSize`. Main thread.
void dragFilesOut(QWidget* source, const std::vector<std::string>& fileIDs, QSize pictureSize);
