/*
 * Asks GIO which desktop applications open a file and starts one of them with a list of files.
 * Lookups go from path to content type to GAppInfo, which describe() copies into a plain
 * Application, so no GIO object leaves these functions. The location stored there is the path of
 * the desktop entry, from which launch() loads the application again.
 */
#include "Platform/Gui/DesktopApplications.h"

#include <gio/gdesktopappinfo.h>

#include <filesystem>

namespace Platform::DesktopApplications {
namespace {

std::string textOf(const char* text)
{
    return text ? text : "";
}

std::string contentType(const std::string& path)
{
    // Guessed from the name alone, as no data is passed; the file is not opened.
    g_autofree char* type = g_content_type_guess(path.c_str(), nullptr, 0, nullptr);
    return textOf(type);
}

Application describe(GAppInfo* info)
{
    GDesktopAppInfo* entry = G_DESKTOP_APP_INFO(info);
    // These lookups return new strings that must be freed, unlike the getters below, whose strings
    // belong to info.
    g_autofree char* version = g_desktop_app_info_get_string(entry, "X-AppImage-Version");
    g_autofree char* icon = g_desktop_app_info_get_string(entry, "Icon");
    // The stem drops the last extension: "org.example.Viewer.desktop" gives "org.example.Viewer".
    return {.location = textOf(g_desktop_app_info_get_filename(entry)),
            .identifier = std::filesystem::path(textOf(g_app_info_get_id(info))).stem(),
            .displayName = textOf(g_app_info_get_display_name(info)),
            .version = textOf(version),
            .icon = textOf(icon)};
}

} // namespace

std::vector<Application> forFile(const std::string& path)
{
    std::vector<Application> applications;
    GList* infos = g_app_info_get_all_for_type(contentType(path).c_str());
    for (GList* node = infos; node; node = node->next)
        applications.push_back(describe(G_APP_INFO(node->data)));
    // The caller owns both the list and a reference to each entry.
    g_list_free_full(infos, g_object_unref);
    return applications;
}

std::optional<Application> defaultForFile(const std::string& path)
{
    g_autoptr(GAppInfo) info = g_app_info_get_default_for_type(contentType(path).c_str(), FALSE);
    if (!info)
        return std::nullopt;
    return describe(info);
}

bool launch(const Application& application, const std::vector<std::string>& paths)
{
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(application.location.c_str());
    if (!entry)
        return false;

    GList* files = nullptr;
    // Prepending and reversing once avoids walking the list for each append, and keeps the order
    // of paths.
    for (const std::string& path : paths)
        files = g_list_prepend(files, g_file_new_for_path(path.c_str()));
    files = g_list_reverse(files);
    const bool launched = g_app_info_launch(G_APP_INFO(entry), files, nullptr, nullptr);
    g_list_free_full(files, g_object_unref);
    return launched;
}

} // namespace Platform::DesktopApplications
