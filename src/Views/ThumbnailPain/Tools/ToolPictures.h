#pragma once

#include "QLN/FileListOrder.h"

#include <string>
#include <string_view>

// The names of the drawings by which the tool buttons show a sort order and a filter.
namespace ToolPictures {

// These two are empty for a value that means nothing.
std::string_view sort(SortOrder order);
std::string rating(std::uint32_t filter);

std::string_view supportedOnly(std::uint32_t filter);
std::string_view kdwOnly(std::uint32_t filter);
std::string_view link(std::uint32_t filter);
// Carries a mark while the filter hides any files.
std::string_view dock(std::uint32_t filter);

} // namespace ToolPictures
