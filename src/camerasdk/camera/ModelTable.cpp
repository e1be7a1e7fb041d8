#include "camerasdk/camera/ModelTable.h"

#include "QCAM.h"
#include "QCAMTable.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace Camlink {
namespace {

constexpr std::pair<std::string_view, std::string_view> tblModelConv[] = {{"MAV 20K", "MAV20K"},
                                                                          {"MAV 20P", "MAV20P"},
                                                                          {"MAV 300", "MAV300"},
                                                                          {"VR-7A", "V-R7"},
                                                                          {"V-R80", "V-R8"}};

} // namespace

ModelTable::ModelTable(const CToolExternalModule& loader)
{
    std::ostringstream bytes;
    bytes << std::ifstream(loader.PathOf("QCAM.DAT"), std::ios::binary).rdbuf();
    const std::optional<std::string> text = QCAMTable::decode(bytes.str());
    if (!text)
        return;

    std::vector<std::string> fields;
    std::istringstream body(text->c_str());
    for (std::string field; std::getline(body, field, ',');) {
        if (field.size() >= QCAM_TEXT_SIZE)
            return;
        fields.push_back(field);
    }
    m_file.emplace();
    long pairs = fields.empty() ? 0 : CToolString::StrToInt(fields[0]);
    for (size_t i = 1; pairs > 0 && i + 1 < fields.size(); --pairs, i += 2)
        m_file->emplace(fields[i], fields[i + 1]);
}

std::string ModelTable::GetLibName(const std::string& name) const
{
    if (m_file)
        return m_file->contains(name) ? m_file->at(name) : name;
    for (const auto& [model, module] : tblModelConv) {
        if (model == name)
            return std::string(module);
    }
    return name;
}

} // namespace Camlink
