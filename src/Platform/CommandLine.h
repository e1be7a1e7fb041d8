#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command lines of the programs, so that each one answers for help, options and names alike: "--help" or
// "-h" prints the usage on standard output and ends with 0, and a word that starts with "-" is never a name,
// unless it comes after "--", which ends the options: every word after it is a name.
namespace Platform {

/// Words from the first of these on are names.
inline constexpr std::string_view kEndOfOptions = "--";

/// The words before the first kEndOfOptions, which may be options.
std::span<const std::string> optionWords(std::span<const std::string> words);

/// A command line that the program cannot take. It is told with the usage, and the program ends with 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of the command line. A command takes its options out first, then its names in order.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& words);

    bool empty() const { return m_words.empty() && m_names.empty(); }
    bool flag(std::string_view name);
    std::string option(std::string_view name, const std::string& usual);

    /// The next name. A word that starts with "-" is an option that no one took, and is refused.
    std::string next(const std::string& what);

    /// All the names that are left.
    std::vector<std::string> rest();

    /// Refuses whatever no one took.
    void finish() const;

private:
    void finishOptions() const;

    // Before kEndOfOptions: options, and names among them.
    std::vector<std::string> m_words;
    // After it: only names.
    std::vector<std::string> m_names;
};

/// Prints the usage on standard output when the words ask for help anywhere among their options.
bool answersHelp(std::span<const std::string> words, std::string_view usage);

/// Tells the error on standard error under the program's name, then the usage. Returns the status to end
/// with.
int refuse(std::string_view program, std::string_view usage, const UsageError& error);

/// Runs a tool: help ends with 0, a UsageError with 2, and any other exception with 1, told under its name.
int runTool(std::string_view program, std::string_view usage, int argc, char** argv,
            const std::function<void(CommandLine&)>& body);

} // namespace Platform
