#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command line of the simulator's tools, so that each one answers for help, options and names alike.
namespace Simulator {

/// A command line that the tool cannot take. It is told with the usage, and the tool ends with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of the command line. A command takes its options out first, then its names in order.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool empty() const { return m_words.empty(); }
    bool flag(std::string_view name);
    std::string option(std::string_view name, const std::string& usual);

    /// The next name. A word that starts with "-" is never a name: it is an option that no one took.
    std::string next(const std::string& what);

    /// Refuses whatever no one took.
    void finish() const;

private:
    std::vector<std::string> m_words;
};

/// Runs a tool. "--help" or "-h" anywhere prints the usage on standard output and ends with 0. A UsageError
/// ends with 2, and any other exception with 1, each told on standard error under the tool's name.
int runTool(std::string_view name, std::string_view usage, int argc, char** argv,
            const std::function<void(CommandLine&)>& body);

} // namespace Simulator
