#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// An installed program that opens files.
struct Application {
    // Its desktop entry's path: tells one installation from another.
    std::string location;
    // Its desktop entry's name without ".desktop".
    std::string identifier;
    std::string displayName;
    // Empty when the entry does not say.
    std::string version;
    // A name of the icon theme, or the path of a picture.
    std::string icon;

    bool operator==(const Application&) const = default;
};

enum class PhotosAuthorization { NotDetermined, Restricted, Denied, Authorized };

// The display stays awake for as long as one of these lives.
class SleepAssertion {
public:
    virtual ~SleepAssertion() = default;
};

// What the desktop could not open for the user.
enum class OpenTarget { Folder, Address };

// What the desktop does for us. A service that the desktop lacks does nothing, quietly, except that a folder
// or an address that nothing could open goes to the open-failure handler. The calls that show something
// belong to the main thread, the others to any thread.
class Workspace {
public:
    static Workspace& shared();
    // Puts another workspace in the desktop's place, until it is called with null.
    static void setShared(Workspace* replacement);

    // Tells the user what could not be opened: the folder's path or the address. Called on the main thread;
    // an empty handler drops the failure.
    using OpenFailureHandler = std::function<void(OpenTarget target, const std::string& what)>;
    static void setOpenFailureHandler(OpenFailureHandler handler);
    static void reportOpenFailure(OpenTarget target, const std::string& what);

    virtual ~Workspace() = default;

    virtual std::vector<Application> applicationsForFile(const std::string& path) = 0;
    virtual std::optional<Application> defaultApplicationForFile(const std::string& path) = 0;
    virtual bool openFiles(const std::vector<std::string>& paths, const Application& application) = 0;

    // Opens the folder in the file manager.
    virtual void showFolder(const std::string& path) = 0;
    // Has the file manager select the files, which lie in one folder. At least that folder is opened.
    virtual void revealFiles(const std::vector<std::string>& paths) = 0;
    virtual void openAddress(const std::string& url) = 0;

    [[nodiscard]] virtual std::unique_ptr<SleepAssertion> preventDisplaySleep(const std::string& reason) = 0;

    virtual std::string productVersion() = 0;
    virtual PhotosAuthorization photosAuthorization() = 0;
    // The answer may come late and on any thread.
    virtual void requestPhotosAuthorization(std::function<void(PhotosAuthorization)> answer) = 0;
    virtual void openPrivacySettings() = 0;
};

} // namespace Platform
