#pragma once

#include <QDialog>

#include <functional>
#include <string_view>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// Only OK is consent: a window that was closed without a button answers Closed, so test for OK.
enum class ModalResult { Closed = 0, OK = 1, Cancel = 2 };

// The base of every alert and dialog: white text on grey, content above a row of buttons, sized to fit.
//
// A subclass builds its widgets in its constructor; the owner then sets flags and a delegate; and only the
// first showing calls windowDidLoad, so that is the place for anything that calls out.
//
// Each window ends its own modal loop and no other. It has no parent widget, so the owner keeps it on the
// stack or in a unique_ptr, and may destroy it from one of its callbacks or while its doModal runs.
// Main thread.
class DialogWindow : public QDialog {
public:
    ~DialogWindow() override;

    // Shows the window application-modally until it is closed.
    ModalResult doModal();
    // Shows the window and returns at once.
    void showWindow(Qt::WindowModality modality = Qt::NonModal);
    // Closes the window without asking anybody.
    void closeWindow(ModalResult result = ModalResult::Closed);
    // Closes every dialog that is open, these as closeWindow does and any other, such as a file chooser, as
    // its Cancel would. Each ends its own modal loop, and whoever waits on it goes on as after a refusal.
    static void closeAll();
    // Whether one of these windows is on the screen. A question of the application's own waits for them to
    // be answered, rather than open on top of one; AppShell tells when one closes.
    static bool isAnyOpen();
    // Puts the window's top-left corner at the origin, or as near to it as keeps the whole window inside the
    // available area of the screen there.
    void moveInsideScreen(QPoint origin);

    void ensureLoaded();

    // The least width of the content.
    int contentWidth() const;
    void setContentWidth(int width);

protected:
    DialogWindow();

    QVBoxLayout* contentLayout() const { return m_content; }
    QHBoxLayout* buttonLayout() const { return m_buttons; }
    // Appends a button, titled from the string tables, to the right end of the button row.
    QPushButton* addButton(std::string_view titleKey, const QString& objectName,
                           std::function<void()> action);
    // Names the buttons that the keys press. Either may be null.
    void setKeyButtons(QPushButton* ok, QPushButton* cancel);

    virtual void windowDidLoad() {}
    // Once, as the window first appears: the moment to place it. It has been centred on the main window
    // unless windowDidLoad moved it.
    virtual void windowDidBecomeKey() {}
    // Whenever closeWindow is about to hide the window.
    virtual void windowWillClose() {}

    // Clicks OK when it has the focus or there is no Cancel, and Cancel otherwise.
    virtual void didPressReturn();
    // On the key's release. Clicks Cancel, or OK when there is no Cancel.
    virtual void didPressEscape();
    // The title bar's close button. Closes the window with the result Closed.
    virtual void didPushCloseBox();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareToShow(Qt::WindowModality modality);

    QVBoxLayout* m_content;
    QHBoxLayout* m_buttons;
    QSpacerItem* m_widthStrut;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_isLoaded = false;
    bool m_isPlaced = false;
    bool m_sawEscapePress = false;
};
