#include "simulator/camera/CallControl.h"

#include "Platform/SafeFile.h"
#include "simulator/camera/CameraState.h"

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace Simulator::CallControl {
namespace {

namespace fs = std::filesystem;

constexpr char kFolder[] = "calls/";
constexpr char kJournal[] = "journal";
constexpr char kFailure[] = ".fail";
constexpr char kLatch[] = ".latch";
constexpr char kWaiting[] = ".waiting-";
constexpr char kFileWrites[] = "FileWrites";
constexpr std::chrono::milliseconds kLatchPollInterval{2};

std::string pathOf(const std::string& name)
{
    return simulatorFolder() + "/" + kFolder + name;
}

bool exists(const std::string& name)
{
    return access(pathOf(name).c_str(), F_OK) == 0;
}

void remove(const std::string& name)
{
    unlink(pathOf(name).c_str());
}

std::vector<std::string> namesStartingWith(const std::string& prefix)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(""), missing)) {
        if (const std::string name = entry.path().filename(); name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

std::int64_t failureOf(const std::string& call)
{
    const std::string code = Platform::readFile(pathOf(call + kFailure)).value_or("0");
    return std::strtoll(code.c_str(), nullptr, 10);
}

void writeFailure(const std::string& name, std::int64_t code)
{
    if (code == 0)
        remove(name + kFailure);
    else
        writeStateFile(kFolder + name + kFailure, std::to_string(code));
}

// A waiting thread shows itself by a file. Taking that file away lets it through alone.
void waitAtLatch(const std::string& call)
{
    const std::string ticket = call + kWaiting + std::to_string(gettid());
    std::ofstream(pathOf(ticket)).close();
    while (exists(call + kLatch) && exists(ticket))
        std::this_thread::sleep_for(kLatchPollInterval);
    remove(ticket);
}

} // namespace

bool hasOrders()
{
    return exists("");
}

std::int64_t admit(const std::string& call)
{
    if (exists(kJournal))
        std::ofstream(pathOf(kJournal), std::ios::app) << call + '\n';
    if (exists(call + kLatch))
        waitAtLatch(call);
    return failureOf(call);
}

void fail(const std::string& call, std::int64_t code)
{
    requireCall(call);
    writeFailure(call, code);
}

std::map<std::string, std::int64_t> failures()
{
    // An order for a name that no call looks up, left by an older tool, fails nothing, so it is not shown.
    std::map<std::string, std::int64_t> codes;
    for (const std::string& name : namesStartingWith("")) {
        const fs::path file = name;
        if (file.extension() == kFailure && (isCall(file.stem().string()) || file.stem() == kFileWrites))
            codes[file.stem()] = failureOf(file.stem());
    }
    return codes;
}

void failFileWrites(int errorNumber)
{
    writeFailure(kFileWrites, errorNumber);
}

int fileWriteFailure()
{
    return static_cast<int>(failureOf(kFileWrites));
}

void closeLatch(const std::string& call)
{
    requireCall(call);
    writeStateFile(kFolder + call + kLatch, "");
}

void openLatch(const std::string& call)
{
    requireCall(call);
    remove(call + kLatch);
    for (const std::string& ticket : namesStartingWith(call + kWaiting))
        remove(ticket);
}

bool isWaitingAtLatch(const std::string& call)
{
    requireCall(call);
    return !namesStartingWith(call + kWaiting).empty();
}

void letOneThrough(const std::string& call)
{
    requireCall(call);
    const std::vector<std::string> tickets = namesStartingWith(call + kWaiting);
    if (!tickets.empty())
        remove(tickets.front());
}

void startJournal()
{
    writeStateFile(std::string(kFolder) + kJournal, "");
}

std::vector<std::string> journal()
{
    std::vector<std::string> calls;
    std::ifstream lines(pathOf(kJournal));
    for (std::string call; std::getline(lines, call);)
        calls.push_back(call);
    return calls;
}

} // namespace Simulator::CallControl
