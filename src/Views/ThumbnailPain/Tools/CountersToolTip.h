#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class ThumbnailSelectedList;

// How many of the files are selected and how many are KDW files, then a line for each rating that the filter
// lets through.
QString countersToolTip(const std::vector<std::string>& fileIDs, const ThumbnailSelectedList& selection,
                        std::uint32_t filter);
