#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Makes library calls fail, holds them and records them, from this process or another: each order is a file
// in the simulator's folder. A call is named without its prefix, such as "SendImage".
namespace Simulator::CallControl {

/// The calls that take orders: every function that the library exports, named without its prefix.
std::span<const std::string_view> calls();
bool isCall(std::string_view name);

/// Throws std::invalid_argument for a name that is not one of the calls. Every order below is checked, so
/// that an order that no call would ever look at is refused when it is given.
void requireCall(std::string_view name);

/// Whether any order can have been given: the library asks first, so that a call without orders costs it one
/// look at the folder.
bool hasOrders();

/// For the library, at the start of a call that has orders: waits at the call's latch, then returns the code
/// to fail with, or 0.
std::int64_t admit(const std::string& call);

/// A code of 0 lets the call work again.
void fail(const std::string& call, std::int64_t code);
std::map<std::string, std::int64_t> failures();

/// Every file that the library writes then fails to open with this errno value, as in a read-only folder
/// (EACCES), which root's tests cannot make with permissions. 0 ends that.
void failFileWrites(int errorNumber);
int fileWriteFailure();

void closeLatch(const std::string& call);
void openLatch(const std::string& call);
bool isWaitingAtLatch(const std::string& call);
void letOneThrough(const std::string& call);

void startJournal();
std::vector<std::string> journal();

} // namespace Simulator::CallControl
