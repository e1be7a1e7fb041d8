#pragma once

#include "Controller/MainWindow/FileQueries.h"

#include <cstdint>

struct WindowContext;

// Rates the files after a click on the stars of the first of them. Its cell and its preview areas show the
// new rating at once, and the old one again if it cannot be written. Main thread.
void setRatingFromStars(WindowContext& context, const FileIDList& fileIDs, std::int64_t rating);
