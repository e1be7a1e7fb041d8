#pragma once

#include "Controller/Lifecycle/OpenableFiles.h"

#include <string>
#include <vector>

struct WindowContext;

// Shows and selects files that come from outside the application, and tells those that it could not open.
// Main thread.
class FileOpener {
public:
    explicit FileOpener(WindowContext& context);
    ~FileOpener();

    void openFiles(const std::vector<std::string>& paths);

private:
    void open(const std::vector<std::string>& paths);
    void openInFolder(const std::string& folder, const std::vector<std::string>& names,
                      std::vector<OpenableFiles::Refusal> refused);
    // In the one alert for them. Standard error belongs to the copy whose command line named them, which
    // writes them there itself.
    void tell(const std::vector<OpenableFiles::Refusal>& refused, bool othersOpened);

    WindowContext& m_context;
};
