#pragma once

#include "camerasdk/Framework/Platform/PlatformDependent.h"

#include <map>
#include <optional>

namespace Camlink {

/// Which module serves which model: by QCAM.DAT if that can be read, else by a built-in table.
class ModelTable {
public:
    explicit ModelTable(const CToolExternalModule& loader);

    bool IsFromFile() const { return m_file.has_value(); }
    /// A name that the table does not know stays as it is.
    std::string GetLibName(const std::string& name) const;

private:
    std::optional<std::map<std::string, std::string>> m_file;
};

} // namespace Camlink
