#include "Controller/Lifecycle/WindowSystem.h"

#include "Platform/CommandLine.h"
#include "Platform/Strings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sysexits.h>
#include <utility>

namespace {

constexpr QLatin1String kWayland("wayland");
constexpr QLatin1String kX11("xcb");
// Where a Wayland client looks when WAYLAND_DISPLAY is not set.
constexpr const char* kDefaultWaylandDisplay = "wayland-0";

// An option that Qt takes out of the command line, and how it takes its value.
struct WindowSystemOption {
    enum class Value { None, Next, NextOrJoined };
    std::string_view name;
    Value value;
};

// Those of Qt's own, its widgets' and its X11 plug-in's, with one dash. Qt takes any of them with two as
// well. Those that Qt takes only on X11 are taken out on any window system, where they mean nothing.
constexpr WindowSystemOption kWindowSystemOptions[] = {
    {"-platform", WindowSystemOption::Value::Next},
    {"-platformpluginpath", WindowSystemOption::Value::Next},
    {"-platformtheme", WindowSystemOption::Value::Next},
    {"-plugin", WindowSystemOption::Value::Next},
    {"-qmljsdebugger", WindowSystemOption::Value::NextOrJoined},
    {"-qwindowgeometry", WindowSystemOption::Value::Next},
    {"-qwindowicon", WindowSystemOption::Value::Next},
    {"-qwindowtitle", WindowSystemOption::Value::Next},
    {"-session", WindowSystemOption::Value::Next},
    {"-style", WindowSystemOption::Value::NextOrJoined},
    {"-stylesheet", WindowSystemOption::Value::NextOrJoined},
    {"-display", WindowSystemOption::Value::Next},
    {"-geometry", WindowSystemOption::Value::Next},
    {"-title", WindowSystemOption::Value::Next},
    {"-icon", WindowSystemOption::Value::Next},
    {"-name", WindowSystemOption::Value::Next},
    {"-visual", WindowSystemOption::Value::Next},
    {"-reverse", WindowSystemOption::Value::None},
    {"-widgetcount", WindowSystemOption::Value::None},
    {"-testability", WindowSystemOption::Value::None},
    {"-nograb", WindowSystemOption::Value::None},
    {"-dograb", WindowSystemOption::Value::None},
    {"-qdevel", WindowSystemOption::Value::None},
    {"-qdebug", WindowSystemOption::Value::None},
};

// The option that the word is, and whether it carries its value after "=".
std::pair<const WindowSystemOption*, bool> windowSystemOption(std::string_view word)
{
    if (word.starts_with("--"))
        word.remove_prefix(1);
    for (const WindowSystemOption& option : kWindowSystemOptions) {
        if (word == option.name)
            return {&option, false};
        if (option.value == WindowSystemOption::Value::NextOrJoined && word.starts_with(option.name) &&
            word.substr(option.name.size()).starts_with('='))
            return {&option, true};
    }
    return {nullptr, false};
}

// What Qt says while it looks for a window system. Shown once it has found one; when it finds none, the
// sentence of ours says what these lines would, and they are left out.
QStringList& heldMessages()
{
    static QStringList messages;
    return messages;
}

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string text(const char* key, std::initializer_list<Platform::FormatArgument> arguments = {})
{
    return Platform::formatString(Platform::localizedString(key), arguments);
}

// Whether a platform plug-in that Qt can find answers to `key`, read from the plug-ins' metadata as Qt reads
// it, without loading one.
bool hasPlatformPlugin(const QString& key)
{
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (const QString& file : platforms.entryList(QDir::Files)) {
            const QJsonObject metadata = QPluginLoader(platforms.filePath(file)).metaData();
            if (metadata.value(QStringLiteral("MetaData"))
                    .toObject()
                    .value(QStringLiteral("Keys"))
                    .toArray()
                    .contains(key))
                return true;
        }
    }
    return false;
}

// The window systems that Qt tries, in its order: those that QT_QPA_PLATFORM names, else Wayland in a Wayland
// session and then X in any case.
QStringList triedPlatforms()
{
    QStringList platforms;
    // An entry may carry options after a colon, as in "vnc:size=800x600".
    for (const QString& entry :
         QString::fromStdString(variable("QT_QPA_PLATFORM")).split(u';', Qt::SkipEmptyParts))
        platforms.append(entry.section(u':', 0, 0));
    if (!platforms.isEmpty())
        return platforms;
    if (!variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland")
        platforms.append(kWayland);
    platforms.append(kX11);
    return platforms;
}

// Why the window system `platform` gave Qt no display.
std::string whyFailed(const QString& platform)
{
    if (platform == kX11) {
        const std::string display = variable("DISPLAY");
        return display.empty() ? text("NO_DISPLAY_X_UNSET") : text("NO_DISPLAY_X_SILENT", {display});
    }
    const bool isInstalled = hasPlatformPlugin(platform);
    if (platform.startsWith(kWayland)) {
        const std::string named = variable("WAYLAND_DISPLAY");
        const std::string display = named.empty() ? kDefaultWaylandDisplay : named;
        return text(isInstalled ? "NO_DISPLAY_WAYLAND_SILENT" : "NO_DISPLAY_WAYLAND_UNSUPPORTED", {display});
    }
    return text(isInstalled ? "NO_DISPLAY_PLATFORM_SILENT" : "NO_DISPLAY_PLATFORM_UNSUPPORTED",
                {platform.toStdString()});
}

std::string whatFailed()
{
    std::string causes;
    for (const QString& platform : triedPlatforms())
        causes =
            causes.empty() ? whyFailed(platform) : text("NO_DISPLAY_BOTH", {causes, whyFailed(platform)});
    return causes;
}

// Until the application has its window system, a fatal message can only mean that Qt reached no display.
// Its own words would advise reinstalling, which does not fit: the user needs to hear what is missing.
void holdOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages().append(qFormatLogMessage(type, context, message));
        return;
    }
    std::fprintf(stderr, "quillon: %s\n", text("NO_DISPLAY_MSG", {whatFailed()}).c_str());
    std::_Exit(EX_UNAVAILABLE);
}

} // namespace

std::unique_ptr<QApplication> startWindowSystem(int& argc, char** argv)
{
    // Qt would take its options from among the files after "--" too, so it is shown only the words before.
    const std::vector<std::string> words(argv + 1, argv + argc);
    argc = 1 + static_cast<int>(Platform::optionWords(words).size());
    const QtMessageHandler usualHandler = qInstallMessageHandler(holdOrExplain);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
    for (const QString& line : std::exchange(heldMessages(), {}))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    return application;
}

std::vector<std::string> withoutWindowSystemOptions(std::vector<std::string> words)
{
    std::vector<std::string> rest;
    const auto endOfOptions =
        words.begin() + static_cast<std::ptrdiff_t>(Platform::optionWords(words).size());
    for (auto word = words.begin(); word != endOfOptions; ++word) {
        const auto [option, isJoined] = windowSystemOption(*word);
        if (!option) {
            rest.push_back(std::move(*word));
        } else if (option->value != WindowSystemOption::Value::None && !isJoined) {
            if (word + 1 == endOfOptions)
                throw Platform::UsageError(*word + " needs a value");
            ++word;
        }
    }
    rest.insert(rest.end(), std::make_move_iterator(endOfOptions), std::make_move_iterator(words.end()));
    return rest;
}
