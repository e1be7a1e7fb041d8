#pragma once

#include <QProcess>
#include <QSize>

#include <functional>
#include <string>

namespace Testing {

// An X server of its own, with the real Quillon on it and a hand on its mouse and keyboard. There is no
// window manager. A step that cannot be taken throws, and so fails the test.
class Desktop {
public:
    // The screen is WIDTHxHEIGHTxDEPTH. Given a folder, the server keeps its frame buffer in a file there.
    explicit Desktop(const std::string& screen = "1600x1000x24", const std::string& frameBufferFolder = {});
    ~Desktop();

    void start(const std::string& file) { start(QStringList{QString::fromStdString(file)}); }
    void start(const QStringList& arguments);
    bool isRunning() const { return m_program.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_program.processId(); }
    // For other programs on this X server, as DISPLAY has it.
    const std::string& display() const { return m_display; }

    // Waits until the main window's title names a camera.
    void waitForCamera() { waitForMainWindow("Quillon .*Simulator"); }
    // Waits until a window whose title matches the pattern is visible, and takes it as the main window.
    void waitForMainWindow(const std::string& titlePattern);
    // The main window's X id, once it has been waited for.
    unsigned long mainWindowID() const { return std::stoul(m_mainWindow); }
    QSize mainWindowSize() const;

    // Popups and dialogs count too.
    int visibleWindowCount() const { return static_cast<int>(visibleWindows().size()); }

    void click(int x, int y) const;
    // Names of keys as xdotool knows them, separated by spaces. A popup that is open gets them.
    void press(const std::string& keys) const;

    // Presses the keys in the topmost dialog, if there is one.
    void pressInDialog(const std::string& keys) const;

    // Quillon drops input while it is busy, so the user tries again until it has an effect.
    static bool repeatUntil(const std::function<void()>& input, const std::function<bool()>& effect);

    // Each returns once Quillon has ended. The status is -1 after a crash.
    int quit();
    void kill();

    // What Quillon has printed since the last call.
    std::string output() { return m_program.readAll().toStdString(); }

private:
    QStringList visibleWindows() const;
    std::string xdotool(const std::string& arguments) const;

    QProcess m_server;
    QProcess m_program;
    std::string m_display;
    std::string m_mainWindow;
};

} // namespace Testing
