#include "Platform/CommandLine.h"

#include <algorithm>
#include <iostream>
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

bool CommandLine::flag(std::string_view name)
{
    return std::erase(m_words, name) != 0;
}

std::string CommandLine::option(std::string_view name, const std::string& usual)
{
    const auto found = std::ranges::find(m_words, name);
    if (found == m_words.end())
        return usual;
    if (found + 1 == m_words.end())
        throw UsageError(std::string(name) + " needs a value");
    std::string value = found[1];
    m_words.erase(found, found + 2);
    return value;
}

std::string CommandLine::next(const std::string& what)
{
    if (m_words.empty())
        throw UsageError(what + " is missing");
    if (isOption(m_words.front()))
        throw UsageError("unknown option " + m_words.front());
    std::string word = m_words.front();
    m_words.erase(m_words.begin());
    return word;
}

std::vector<std::string> CommandLine::rest()
{
    finishOptions();
    return std::exchange(m_words, {});
}

void CommandLine::finish() const
{
    finishOptions();
    if (!m_words.empty())
        throw UsageError("unexpected argument " + m_words.front());
}

void CommandLine::finishOptions() const
{
    const auto option = std::ranges::find_if(m_words, isOption);
    if (option != m_words.end())
        throw UsageError("unknown option " + *option);
}

bool answersHelp(std::span<const std::string> words, std::string_view usage)
{
    if (std::ranges::find_first_of(words, kHelp) == words.end())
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
    std::vector<std::string> words(argv + 1, argv + argc);
    if (answersHelp(words, usage))
        return 0;
    try {
        CommandLine commandLine(std::move(words));
        body(commandLine);
        return 0;
    } catch (const UsageError& error) {
        return refuse(program, usage, error);
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return kFailureStatus;
    }
}

} // namespace Platform
