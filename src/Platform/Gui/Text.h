#pragma once

#include "Platform/Strings.h"

#include <QString>

namespace Platform {

// The text of a key, ready for a widget.
inline QString text(std::string_view key)
{
    return QString::fromStdString(localizedString(key));
}

// The same with its places filled in: text("COPY_COUNT", {done, total}).
inline QString text(std::string_view key, std::initializer_list<FormatArgument> arguments)
{
    return QString::fromStdString(formatString(localizedString(key), arguments));
}

} // namespace Platform
