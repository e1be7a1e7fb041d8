// Writes a model table. The same arguments give the same bytes, so that builds can be compared.

#include "Platform/CommandLine.h"
#include "Platform/SafeFile.h"
#include "QCAMTable.h"

#include <system_error>

using Platform::CommandLine;
using Platform::UsageError;

namespace {

constexpr char kUsage[] = R"(Usage: camlink-table FILE [MODEL MODULE]...

Write the table that tells Camlink which model module opens a camera: the model's name as the camera gives
it, then the module's name, for each model. No name may hold a comma.
  --help, -h            Show this.
  --                    End the options: every word after it is a name.
)";

} // namespace

int main(int argc, char** argv)
{
    return Platform::runTool("camlink-table", kUsage, argc, argv, [](CommandLine& arguments) {
        const std::string path = arguments.next("the file");
        int pairs = 0;
        std::string text;
        for (; !arguments.empty(); ++pairs) {
            for (const char* what : {"the model", "the module"}) {
                const std::string name = arguments.next(what);
                if (name.find(',') != std::string::npos)
                    throw UsageError("a name cannot hold a comma: " + name);
                text.append(",").append(name);
            }
        }
        text.insert(0, std::to_string(pairs));
        if (const std::error_code error =
                Platform::replaceFile(path, QCAMTable::encode(text, std::hash<std::string>()(text), 0)))
            throw std::system_error(error, path);
    });
}
