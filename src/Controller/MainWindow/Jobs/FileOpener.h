#pragma once

#include <string>
#include <vector>

struct WindowContext;

// Shows and selects files that come from outside the application. Main thread.
class FileOpener {
public:
    explicit FileOpener(WindowContext& context);
    ~FileOpener();

    void openFiles(const std::vector<std::string>& paths);

private:
    void open(std::vector<std::string> paths);
    void openInFolder(const std::string& folder, const std::vector<std::string>& names);

    WindowContext& m_context;
};
