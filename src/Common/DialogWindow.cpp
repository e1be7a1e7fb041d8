/*
 * Builds the frame that dialogs share and runs one from loading to closing. Both ways of showing
 * go through prepareToShow, which loads the subclass's content once and ties the window to its
 * owner; the first show event then places it. Keys and the title bar's close button end in virtual
 * hooks, which by default click a button or call closeWindow. Hiding is what ends a modal loop,
 * and hideEvent is where AppShell hears of it.
 */
#include "Common/DialogWindow.h"

#include "Common/AppShell.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDefaultContentWidth = 380;
constexpr int kMargin = 20;
constexpr int kSpacing = 8;
constexpr int kGapAboveButtons = 18;
constexpr int kButtonHeight = 28;

} // namespace

DialogWindow::DialogWindow()
    : m_content(new QVBoxLayout), m_buttons(new QHBoxLayout), m_widthStrut(new QSpacerItem(0, 0))
{
    UIUtility::setGray110BackgroundColor(this);
    UIUtility::setTextColor(this, Qt::white);

    m_content->setSpacing(kSpacing);
    m_buttons->setSpacing(kSpacing);
    m_buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(0);
    // The window follows its content's size hint, so it grows or shrinks by itself and the user
    // cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(m_content);
    column->addSpacerItem(m_widthStrut);
    column->addLayout(m_buttons);
    setContentWidth(kDefaultContentWidth);
}

DialogWindow::~DialogWindow()
{
    // Qt hides a window that is destroyed on the screen only once this part of it is gone, so its hideEvent
    // would not say so.
    if (isVisible())
        AppShell::shared().dialogDidClose();
}

ModalResult DialogWindow::doModal()
{
    prepareToShow(Qt::ApplicationModal);
    return static_cast<ModalResult>(exec());
}

void DialogWindow::showWindow(Qt::WindowModality modality)
{
    prepareToShow(modality);
    show();
    raise();
    activateWindow();
}

void DialogWindow::closeWindow(ModalResult result)
{
    // The hook runs while the window is still visible. The result must be set before hide, because
    // hiding ends the loop in exec, which then returns that result.
    windowWillClose();
    setResult(static_cast<int>(result));
    hide();
}

void DialogWindow::closeAll()
{
    // The list is taken first, since closing changes the set of windows. A QPointer turns null
    // when its dialog is destroyed.
    std::vector<QPointer<QDialog>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            open.emplace_back(dialog);
    }
    for (const QPointer<QDialog>& dialog : open) {
        // Closing one may close or destroy another, as a progress window does its stop question.
        if (!dialog || !dialog->isVisible())
            continue;
        if (auto* window = dynamic_cast<DialogWindow*>(dialog.data()))
            window->closeWindow();
        else
            dialog->reject();
    }
}

bool DialogWindow::isAnyOpen()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->isVisible() && dynamic_cast<const DialogWindow*>(window);
    });
}

void DialogWindow::moveInsideScreen(QPoint origin)
{
    // A window has no real size until it is first shown.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    // The centre picks the screen. With two screens 1920 wide side by side, origin x 1900 and
    // width 400 put the centre at 2099, so the window goes to the second screen and x becomes
    // 1920.
    const QRect frame(origin, frameSize());
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    move(UIUtility::clampedInto(frame, (screen ? screen : this->screen())->availableGeometry()).topLeft());
}

void DialogWindow::ensureLoaded()
{
    // The flag is set before the hook runs, so a nested call from windowDidLoad returns at once.
    // Buttons and fields created after this pass do not get the treatment below.
    if (std::exchange(m_isLoaded, true))
        return;
    windowDidLoad();
    // Left to Qt, a default button would take Return before our own rule sees it.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // A text field keeps the release of every key for itself, and Escape answers on its release.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QDialog::eventFilter(watched, event);
    keyReleaseEvent(static_cast<QKeyEvent*>(event));
    return true;
}

int DialogWindow::contentWidth() const
{
    return m_widthStrut->sizeHint().width();
}

void DialogWindow::setContentWidth(int width)
{
    // The stretch added by the constructor is always the first item, so one button makes the count
    // 2.
    const bool hasButtons = m_buttons->count() > 1;
    m_widthStrut->changeSize(width, hasButtons ? kGapAboveButtons : 0, QSizePolicy::Minimum,
                             QSizePolicy::Fixed);
    // A spacer that changes size does not tell its layout, which would go on using the old size.
    layout()->invalidate();
}

QPushButton* DialogWindow::addButton(std::string_view titleKey, const QString& objectName,
                                     std::function<void()> action)
{
    auto* button = new QPushButton(Platform::text(titleKey), this);
    button->setObjectName(objectName);
    button->setMinimumHeight(kButtonHeight);
    connect(button, &QPushButton::clicked, this, std::move(action));
    m_buttons->addWidget(button);
    // The width stays the same; the call is for the gap, which goes from 0 to 18 with the first
    // button.
    setContentWidth(contentWidth());
    return button;
}

void DialogWindow::setKeyButtons(QPushButton* ok, QPushButton* cancel)
{
    m_okButton = ok;
    m_cancelButton = cancel;
}

void DialogWindow::didPressReturn()
{
    if (m_okButton && (focusWidget() == m_okButton || !m_cancelButton))
        m_okButton->click();
    else if (m_cancelButton)
        m_cancelButton->click();
}

void DialogWindow::didPressEscape()
{
    if (QPushButton* button = m_cancelButton ? m_cancelButton : m_okButton)
        button->click();
}

void DialogWindow::didPushCloseBox()
{
    closeWindow();
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // A key that is still held from the window before must not answer this one.
    const bool isFresh = !event->isAutoRepeat();
    switch (event->key()) {
    case Qt::Key_Escape:
        // Repeats never set the flag, so letting go of an Escape that was pressed in an earlier
        // window does nothing here.
        m_sawEscapePress |= isFresh;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isFresh)
            didPressReturn();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DialogWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyReleaseEvent(event);
    else if (!event->isAutoRepeat() && std::exchange(m_sawEscapePress, false))
        didPressEscape();
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (std::exchange(m_isPlaced, true))
        return;
    // Otherwise the keyboard would start on a button that nobody can see.
    if (m_okButton && m_cancelButton && m_cancelButton->isHidden() && focusWidget() == m_cancelButton)
        m_okButton->setFocus();
    // Qt sets WA_Moved on an explicit move, so a position chosen earlier is kept.
    if (!testAttribute(Qt::WA_Moved))
        UIUtility::centerWindowFrame(AppShell::shared().mainWindow(), this);
    windowDidBecomeKey();
}

void DialogWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    AppShell::shared().dialogDidClose();
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from hiding the window itself; didPushCloseBox decides. The
    // window may be closed by other means before the queued call runs, hence its visibility test.
    event->ignore();
    // Queued, because the answer may destroy the window, and Qt touches it again after this event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                didPushCloseBox();
        },
        Qt::QueuedConnection);
}

void DialogWindow::prepareToShow(Qt::WindowModality modality)
{
    ensureLoaded();
    // Qt does not apply a new modality to a window that is already visible.
    if (isVisible())
        return;
    setWindowModality(modality);

    // A modal window opened over another modal one belongs to that one, so it stays above it. A
    // modeless window goes with the main window.
    QWidget* owner = modality == Qt::NonModal ? nullptr : QApplication::activeModalWidget();
    if (!owner)
        owner = AppShell::shared().mainWindow();
    if (owner && owner->windowHandle()) {
        // The native window must exist before it can be given a transient parent.
        create();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
}
