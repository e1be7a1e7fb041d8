/*
 * Gives the program its desktop services: opening files, folders and addresses, and keeping the
 * display awake. Callers reach them through `Workspace::shared`, which answers with the
 * replacement if one is set. Requests to the file manager are asynchronous, so their failures
 * cannot be returned; they go to the one open-failure handler, as do those of addresses. Keeping
 * the display awake is a blocking bus call tied to the lifetime of the returned object.
 */
#include "Platform/Gui/Workspace.h"

#include "Platform/Gui/DesktopApplications.h"
#include "Platform/Gui/FileNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDesktopServices>
#include <QSysInfo>

#include <atomic>
#include <utility>

namespace Platform {
namespace {

// Bounds how long the screen saver calls may block their caller. The file manager call does not
// use it, as it does not block.
constexpr int kBusTimeoutMs = 1000;

// The service name is passed twice because it serves as the interface name too.
QDBusMessage busCall(const char* service, const char* path, const char* method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    return message;
}

// Holds the inhibition for as long as it lives: the constructor asks for a cookie and the
// destructor hands the same one back.
class ScreenSaverInhibition final : public SleepAssertion {
public:
    explicit ScreenSaverInhibition(const std::string& reason)
        : m_cookie(call("Inhibit", {QCoreApplication::applicationName(), toQString(reason)}))
    {
    }

    ~ScreenSaverInhibition() override
    {
        // After a failed or timed-out request there is no cookie, hence nothing to release.
        if (m_cookie.isValid())
            call("UnInhibit", {m_cookie.value()});
    }

private:
    static QDBusMessage call(const char* method, const QVariantList& arguments)
    {
        return QDBusConnection::sessionBus().call(
            busCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", method, arguments),
            QDBus::Block, kBusTimeoutMs);
    }

    QDBusReply<uint> m_cookie;
};

// Where no file manager answers, whatever opens folders gets the fallback.
void askFileManager(const char* method, const std::vector<std::string>& paths,
                    const std::string& fallbackFolder)
{
    QStringList urls;
    for (const std::string& path : paths)
        urls.append(fileUrl(path).toString(QUrl::FullyEncoded));
    const QUrl url = fileUrl(fallbackFolder);
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(
        busCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", method, {urls, QString()}));
    // Captures copies, since it may run from the event loop long after this function has returned
    // and its arguments are gone.
    const auto openFallback = [url, fallbackFolder] {
        if (!QDesktopServices::openUrl(url))
            Workspace::reportOpenFailure(OpenTarget::Folder, fallbackFolder);
    };
    // A call that could not be sent at all is never reported to a watcher.
    if (call.isFinished() && call.isError()) {
        openFallback();
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, openFallback] {
        if (watcher->isError())
            openFallback();
        // Deleted later because this runs inside the watcher's own signal.
        watcher->deleteLater();
    });
}

class DesktopWorkspace final : public Workspace {
public:
    std::vector<Application> applicationsForFile(const std::string& path) override
    {
        return DesktopApplications::forFile(path);
    }

    std::optional<Application> defaultApplicationForFile(const std::string& path) override
    {
        return DesktopApplications::defaultForFile(path);
    }

    bool openFiles(const std::vector<std::string>& paths, const Application& application) override
    {
        return DesktopApplications::launch(application, paths);
    }

    void showFolder(const std::string& path) override { askFileManager("ShowFolders", {path}, path); }

    void revealFiles(const std::vector<std::string>& paths) override
    {
        // Keeps the slash: for "/a/b.txt" rfind gives 2, so the fallback folder is the first three
        // characters, "/a/". The first path alone decides it, even when the files lie in several
        // folders.
        if (!paths.empty())
            askFileManager("ShowItems", paths, paths.front().substr(0, paths.front().rfind('/') + 1));
    }

    void openAddress(const std::string& url) override
    {
        // A leading slash marks a local path, which has to become a file URL; anything else is
        // parsed as a URL already.
        if (!QDesktopServices::openUrl(url.starts_with('/') ? fileUrl(url) : QUrl(toQString(url))))
            reportOpenFailure(OpenTarget::Address, url);
    }

    std::unique_ptr<SleepAssertion> preventDisplaySleep(const std::string& reason) override
    {
        return std::make_unique<ScreenSaverInhibition>(reason);
    }

    std::string productVersion() override { return toBytes(QSysInfo::prettyProductName()); }

    // This desktop has no guarded photo library, so there is nothing to ask for and no setting to show.
    PhotosAuthorization photosAuthorization() override { return PhotosAuthorization::Authorized; }
    void requestPhotosAuthorization(std::function<void(PhotosAuthorization)> answer) override
    {
        // Answers before the request returns, so a caller must be ready for the answer when it
        // asks.
        answer(PhotosAuthorization::Authorized);
    }
    void openPrivacySettings() override {}
};

// Not owned. Whoever sets a replacement keeps it alive until it is unset and no caller still uses
// the reference.
std::atomic<Workspace*> replacedWorkspace = nullptr;

// The main thread's alone, like the calls that report to it.
Workspace::OpenFailureHandler& openFailureHandler()
{
    static Workspace::OpenFailureHandler handler;
    return handler;
}

} // namespace

Workspace& Workspace::shared()
{
    // Made on the first call, even when a replacement is set, and kept until the program ends.
    static DesktopWorkspace desktop;
    Workspace* replacement = replacedWorkspace;
    return replacement ? *replacement : desktop;
}

void Workspace::setShared(Workspace* replacement)
{
    replacedWorkspace = replacement;
}

void Workspace::setOpenFailureHandler(OpenFailureHandler handler)
{
    openFailureHandler() = std::move(handler);
}

void Workspace::reportOpenFailure(OpenTarget target, const std::string& what)
{
    // With no handler set the failure is dropped silently.
    if (const OpenFailureHandler& handler = openFailureHandler())
        handler(target, what);
}

} // namespace Platform
