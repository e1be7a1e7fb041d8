/*
 * Looks up which applications can open the given files, turns them into menu items and hands the
 * files to the one chosen. fillMenu() drives this: the lookup runs in the background, the menu is
 * filled on the main thread, and a choice ends in selectApplication(). File IDs are carried along
 * by value and turned into paths only when needed.
 */
#include "Controller/MainWindow/Jobs/OpenWith.h"

#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <set>

namespace {

using Platform::Application;
using Applications = std::vector<Application>;

bool contains(const Applications& applications, const Application& application)
{
    return std::ranges::find(applications, application) != applications.end();
}

// Those that open one file of each kind. When two kinds have none in common, the later kind's stand.
// A kind is told by the extension, so its first file also speaks for its default application.
Applications createApplicationURLs(Applications& defaults, const FileIDList& fileIDs)
{
    Platform::Workspace& workspace = Platform::Workspace::shared();
    Applications common;
    std::set<ImageType> kinds;
    for (const Ref<QLNFileInfo>& file : FileQueries::records(fileIDs)) {
        if (!kinds.insert(file->m_fileType).second)
            continue;
        const std::string path = file->GetFullPath();
        TRACE_LOG("%s", path.c_str());
        if (const auto preferred = workspace.defaultApplicationForFile(path);
            preferred && !contains(defaults, *preferred))
            defaults.push_back(*preferred);

        Applications applications = workspace.applicationsForFile(path);
        // An empty list filters nothing, which lets the first kind in whole. After {X, Y} for one
        // kind and {Y, Z} for the next, only Y is left.
        if (!common.empty())
            std::erase_if(applications,
                          [&](const Application& application) { return !contains(common, application); });
        common = std::move(applications);
    }
    return common;
}

bool isQLN(const Application& application)
{
    return application.identifier == Platform::applicationIdentifier();
}

// Only a different entry with the same identifier makes the version worth showing, as when two
// releases of one application are installed. An entry without a version keeps its plain title.
bool isNeedDisplayVersion(const Applications& applications, const Application& target)
{
    return !target.version.empty() && std::ranges::any_of(applications, [&](const Application& other) {
        return other != target && other.identifier == target.identifier;
    });
}

} // namespace

OpenWith::OpenWith(WindowContext& context) : m_context(context) {}

OpenWith::~OpenWith() = default;

std::vector<OpenWithItem> OpenWith::getOtherAppMenuItems(const FileIDList& fileIDs) const
{
    Applications defaults;
    Applications applications = createApplicationURLs(defaults, fileIDs);
    std::erase_if(applications, isQLN);
    std::ranges::sort(applications, {}, [](const Application& application) {
        return QString::fromStdString(application.displayName).toCaseFolded();
    });

    std::vector<OpenWithItem> items;
    for (const Application& application : applications) {
        // `defaults` holds each default once, so this is true only if the kinds gave a single one
        // between them. With defaults {X, Y}, neither is marked.
        const bool isDefault = defaults == Applications{application};
        std::string title = application.displayName;
        if (isDefault)
            title += " " + Platform::localizedString("MENU_OPEN_FILES_DEFAULT");
        if (isNeedDisplayVersion(applications, application))
            title += " （" + application.version + "）";
        // The default goes to the front and the others to the end, which keeps their sorted order.
        items.insert(isDefault ? items.begin() : items.end(),
                     {application, QString::fromStdString(title), isDefault});
    }
    return items;
}

void OpenWith::selectApplication(const Application& application, const FileIDList& fileIDs) const
{
    std::vector<std::string> paths;
    for (const Ref<QLNFileInfo>& file : FileQueries::records(fileIDs))
        paths.push_back(file->GetFullPath());
    if (!paths.empty())
        Platform::Workspace::shared().openFiles(paths, application);
}

void OpenWith::fillMenu(QMenu& submenu, const FileIDList& fileIDs)
{
    // The items are made in the inner capture list, thus still in the background. The menu may be
    // deleted meanwhile, so the QPointer is tested on the main thread just before use.
    m_context.tasks.postToBackground([this, menu = QPointer(&submenu), fileIDs] {
        m_context.tasks.postToMain([this, menu, fileIDs, items = getOtherAppMenuItems(fileIDs)] {
            if (menu)
                fillOpenWithMenu(*menu, items, [this, fileIDs](const Application& chosen) {
                    selectApplication(chosen, fileIDs);
                });
        });
    });
}
