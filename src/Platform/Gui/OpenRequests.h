#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A file manager starts the program once more for each file that it opens, and a menu to bring it up. That
// later copy hands its paths, or none, to the copy that runs, over a local socket in the user's runtime
// folder, which no other user can reach.
namespace Platform {

// Listens under the name while it lives, and gives each whole request's paths to the receiver, which may be
// none. Paths that are not absolute are dropped. Listens to nobody when the socket cannot be made. Main
// thread.
class OpenRequestServer {
public:
    using Receiver = std::function<void(std::vector<std::string> paths)>;

    OpenRequestServer(const std::string& name, Receiver receiver);
    ~OpenRequestServer();

    bool isListening() const;

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};

// Hands the paths to the copy that listens under the name. False when none does, or when it did not take
// them all. Any thread.
bool sendOpenRequest(const std::string& name, const std::vector<std::string>& paths);

} // namespace Platform
