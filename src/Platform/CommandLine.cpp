/*
 * Splits a command line at the first "--" into words that may be options and words that are names,
 * and lets a tool take them out piece by piece. Taking a word removes it, so whatever remains at
 * the end is what nobody recognised. Errors travel as UsageError up to runTool(), which turns them
 * into output and an exit status.
 */
#include "Platform/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view kHelp[] = {"--help", "-h"};
constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

bool isOption(const std::string& word)
{
    return word.starts_with('-');
}

} // namespace

std::span<const std::string> optionWords(std::span<const std::string> words)
{
    // Without a "--" the search gives the end, and every word is returned.
    return {words.begin(), std::ranges::find(words, kEndOfOptions)};
}

CommandLine::CommandLine(const std::vector<std::string>& words)
{
    const std::span<const std::string> options = optionWords(words);
    m_words.assign(options.begin(), options.end());
    // The 1 skips the "--" itself: "-v a -- -b" gives m_words "-v a" and m_names "-b".
    if (options.size() < words.size())
        m_names.assign(words.begin() + static_cast<std::ptrdiff_t>(options.size()) + 1, words.end());
}

bool CommandLine::flag(std::string_view name)
{
    // Removes every repetition, so a flag given twice is not refused later.
    return std::erase(m_words, name) != 0;
}

std::string CommandLine::option(std::string_view name, const std::string& usual)
{
    const auto found = std::ranges::find(m_words, name);
    if (found == m_words.end())
        return usual;
    // A value has to stand before "--": in "-o -- x" the option has none. A value that starts with
    // "-" is accepted.
    if (found + 1 == m_words.end())
        throw UsageError(std::string(name) + " needs a value");
    std::string value = found[1];
    m_words.erase(found, found + 2);
    return value;
}

std::string CommandLine::next(const std::string& what)
{
    std::vector<std::string>& words = m_words.empty() ? m_names : m_words;
    if (words.empty())
        throw UsageError(what + " is missing");
    // Options must be taken before names, or they are refused here. A lone "-" counts as an option
    // too.
    if (&words == &m_words && isOption(words.front()))
        throw UsageError("unknown option " + words.front());
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

std::vector<std::string> CommandLine::rest()
{
    finishOptions();
    std::vector<std::string> names = std::exchange(m_words, {});
    std::ranges::move(std::exchange(m_names, {}), std::back_inserter(names));
    return names;
}

void CommandLine::finish() const
{
    // Checked first, so an unknown option is reported ahead of a stray name that precedes it.
    finishOptions();
    if (!empty())
        throw UsageError("unexpected argument " + (m_words.empty() ? m_names : m_words).front());
}

void CommandLine::finishOptions() const
{
    const auto option = std::ranges::find_if(m_words, isOption);
    if (option != m_words.end())
        throw UsageError("unknown option " + *option);
}

bool answersHelp(std::span<const std::string> words, std::string_view usage)
{
    const std::span<const std::string> options = optionWords(words);
    if (std::ranges::find_first_of(options, kHelp) == options.end())
        return false;
    std::cout << usage;
    return true;
}

int refuse(std::string_view program, std::string_view usage, const UsageError& error)
{
    std::cerr << program << ": " << error.what() << "\n\n" << usage;
    return kUsageStatus;
}

int runTool(std::string_view program, std::string_view usage, int argc, char** argv,
            const std::function<void(CommandLine&)>& body)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (answersHelp(words, usage))
        return 0;
    try {
        CommandLine commandLine(words);
        // The body itself has to call finish() or rest() to have leftover words refused.
        body(commandLine);
        return 0;
    } catch (const UsageError& error) {
        // UsageError is also a std::exception, so this handler must come first.
        return refuse(program, usage, error);
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return kFailureStatus;
    }
}

} // namespace Platform
