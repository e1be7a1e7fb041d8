/*
 * Gathers helpers for widgets: pictures, palette colours, window placement, path and file name
 * texts, and the set-up of Qt's file dialog. The named background setters all end in
 * setBackGroundColor, and the placement helpers compute in plain rectangles before any window is
 * moved. prepareFileDialog changes the dialog's options first and then its child widgets, and the
 * button it puts in runs makeFolderIn on each click. Apart from what is written into the widgets
 * passed in, no state is kept between calls.
 */
#include "Common/UIUtility.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "Platform/Gui/Workspace.h"
#include "QLN/Common/TraceLog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLayout>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace UIUtility {
namespace {

using Platform::Colors::gray;

// How many leading components only say where volumes are mounted.
qsizetype mountPrefixLength(const QStringList& components)
{
    // Volumes are mounted under the account's name, which the environment need not carry.
    const QString user = Platform::toQString(Platform::userName());
    // The path must be longer than the prefix, so something is always left to show:
    // /mnt/card/photos loses one component, while /mnt alone keeps its own.
    for (const QStringList& prefix : {QStringList{"run", "media", user}, {"media", user}, {"mnt"}}) {
        if (components.size() > prefix.size() && components.first(prefix.size()) == prefix)
            return prefix.size();
    }
    return 0;
}

// Where the window is too high for the frame, its title bar stays in reach.
int clampTop(int top, int height, const QRect& frame)
{
    // In a frame from 0 to 1000, a window 400 high asked to start at 700 starts at 600. One 1200
    // high would get -200 from the inner step, and the outer one lifts that to 0.
    return std::max(std::min(top, frame.y() + frame.height() - height), frame.y());
}

} // namespace

QPixmap image(std::string_view name)
{
    return Platform::picture(name, Platform::pictureSize(name), qApp->devicePixelRatio());
}

QPixmap resizeImage(const QPixmap& source, QSize size)
{
    if (source.isNull())
        return {};
    // The size is in logical pixels: 100 by 50 asked of a source with ratio 2 gives 200 by 100
    // real pixels. The proportions are the caller's concern.
    return source.scaled(size * source.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void setBackGroundColor(QWidget* view, const QColor& color)
{
    // A clear colour stays out of the palette: the style derives the outlines of controls from it.
    const bool isClear = color.alpha() == 0;
    // Switching the fill off is enough for a clear background; a colour set earlier stays in the
    // palette unseen.
    view->setAutoFillBackground(!isClear);
    if (isClear)
        return;
    QPalette palette = view->palette();
    palette.setColor(view->backgroundRole(), color);
    view->setPalette(palette);
}

void setClearBackgroundColor(QWidget* view)
{
    setBackGroundColor(view, Qt::transparent);
}

void setBlackBackgroundColor(QWidget* view)
{
    setBackGroundColor(view, Qt::black);
}

void setGray10BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(10));
}

void setGray30BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(30));
}

void setGray45BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(45));
}

void setGray90BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(90));
}

void setGray95BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(95));
}

void setGray110BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(110));
}

void setGray120BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(120));
}

void setGray128BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(128));
}

void setGray160BackgroundColor(QWidget* view)
{
    setBackGroundColor(view, gray(160));
}

void setActiveBorderColor(QWidget* view)
{
    setBackGroundColor(view, Platform::Colors::kAccent);
}

void setTextColor(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    // The Disabled group is left alone, so disabled text keeps its own look.
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    view->setPalette(palette);
}

QString createDisplayPathString(const std::string& path)
{
    const QString text = Platform::toQString(path);
    const QStringList components = text.split('/', Qt::SkipEmptyParts);
    // A relative path is shown as it is, and so is the bare root, which has no components to join.
    if (!text.startsWith('/') || components.isEmpty())
        return text;
    // For example, /mnt/card/photos becomes "card > photos".
    return components.sliced(mountPrefixLength(components)).join(" > ");
}

QPoint centeredOrigin(const QRect& parent, QSize child, const QRect& visibleFrame)
{
    // A child 400 wide over a parent at 0 that is 1000 wide starts at 300. The steps below then
    // pull it back into the visible frame.
    int x = parent.x() + (parent.width() - child.width()) / 2;
    x = std::max(x, visibleFrame.x());
    x = std::min(x, visibleFrame.x() + visibleFrame.width() - child.width());
    const int y = parent.y() + (parent.height() - child.height()) / 2;
    return {x, clampTop(y, child.height(), visibleFrame)};
}

void centerWindowFrame(const QWidget* parent, QWidget* childWindow)
{
    if (!parent || !childWindow)
        return;
    // A window has no real size until it is first shown.
    if (!childWindow->testAttribute(Qt::WA_Resized))
        childWindow->adjustSize();
    // Any widget inside the parent window will do, since its top-level frame is what counts. Both
    // sizes include the title bar and borders.
    childWindow->move(centeredOrigin(parent->window()->frameGeometry(), childWindow->frameSize(),
                                     parent->screen()->availableGeometry()));
}

namespace {

bool isPlainFolderName(const QString& name)
{
    // With a separator or a dot name, mkdir could reach outside the folder on display.
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

// Asks for the name first, makes the folder, which must not be there yet, and opens it.
void makeFolderIn(QFileDialog* panel)
{
    bool isAnswered = false;
    const QString name = QInputDialog::getText(panel, Platform::text("FILE_DIALOG_NEW_FOLDER_TITLE"),
                                               Platform::text("FILE_DIALOG_NEW_FOLDER_NAME"),
                                               QLineEdit::Normal, QString(), &isAnswered)
                             .trimmed();
    // Cancelling and a blank name both end quietly, without an alert.
    if (!isAnswered || name.isEmpty())
        return;
    QDir folder = panel->directory();
    // mkdir also fails when the name is taken, so a bad name, an existing folder and a refused
    // write all lead to the same alert.
    if (isPlainFolderName(name) && folder.mkdir(name)) {
        panel->setDirectory(folder.filePath(name));
        return;
    }
    QLNAlertWindowController alert;
    alert.setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
    alert.setAlertMessageTextValue(
        Platform::text("FILE_DIALOG_NEW_FOLDER_FAILED", {name.toStdString(), folder.path().toStdString()}));
    alert.btnCancelConfirm()->hide();
    alert.doModal();
}

// Qt's own button makes a folder named "New Folder" through the dialog's model, and then has the user rename
// it there, which a read-only model refuses. Ours takes its place.
void replaceNewFolderButton(QFileDialog* panel)
{
    // The button is found by the object name that Qt gives it. If it or its layout is not there,
    // the dialog stays unchanged.
    auto* qtButton = panel->findChild<QToolButton*>("newFolderButton");
    QLayout* row = qtButton && qtButton->parentWidget() ? qtButton->parentWidget()->layout() : nullptr;
    if (!row)
        return;
    auto* button = new QToolButton(qtButton->parentWidget());
    button->setObjectName("makeFolderButton");
    button->setIcon(qtButton->icon());
    button->setAutoRaise(qtButton->autoRaise());
    button->setToolTip(Platform::text("FILE_DIALOG_NEW_FOLDER_TITLE"));
    button->setAccessibleName(button->toolTip());
    // replaceWidget hands back the old layout item, which the caller has to delete. The old button
    // itself is only hidden, because the dialog still uses it.
    delete row->replaceWidget(qtButton, button);
    qtButton->hide();
    // With the panel as context, the connection ends when the panel does, so the captured pointer
    // cannot outlive it.
    QObject::connect(button, &QToolButton::clicked, panel, [panel] { makeFolderIn(panel); });
}

} // namespace

void prepareFileDialog(QFileDialog* panel)
{
    if (!panel)
        return;
    // This has to come first: only Qt's own dialog has the child widgets that are looked up below.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setOption(QFileDialog::ReadOnly);
    replaceNewFolderButton(panel);
    auto* list = panel->findChild<QTreeView*>("treeView");
    if (!list)
        return;
    QHeaderView* header = list->header();
    // The first column takes the spare width and the others fit their contents, so the last one
    // must not stretch as well.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QRect clampedInto(const QRect& frame, const QRect& visibleFrame)
{
    // Cutting the size first keeps each upper bound at or above its lower one, which std::clamp
    // requires. A frame at x 1800 and 400 wide, in an area from 0 to 1920, moves to 1520.
    const QSize size = frame.size().boundedTo(visibleFrame.size());
    const int x =
        std::clamp(frame.x(), visibleFrame.x(), visibleFrame.x() + visibleFrame.width() - size.width());
    const int y =
        std::clamp(frame.y(), visibleFrame.y(), visibleFrame.y() + visibleFrame.height() - size.height());
    return {QPoint(x, y), size};
}

QPoint checkOverhangScreen(const QWidget* window, const QScreen* screen)
{
    const QRect frame = window ? window->frameGeometry() : QRect();
    // Without a screen the window's own position is returned; without a window as well, that is
    // the origin.
    if (!screen)
        return frame.topLeft();

    // Sideways the whole screen counts, but the top is held to the available area, clear of
    // panels. On a screen 1920 wide, a window at 1700 that is 300 wide moves to 1620.
    const QRect bounds = screen->geometry();
    int x = frame.x();
    if (frame.right() > bounds.right())
        x = bounds.x() + bounds.width() - frame.width();
    else if (x < bounds.x())
        x = bounds.x();
    return {x, clampTop(frame.y(), frame.height(), screen->availableGeometry())};
}

QString replaceInhibitCharacterForFileName(const QString& name, const QString& replaceString)
{
    constexpr QStringView kForbidden = u"\\\u00A5/:*?\"<>|";
    QString result;
    // Each forbidden character is replaced by the whole string, so "a/b:c" with "_" gives "a_b_c",
    // and an empty string just drops them. The replacement itself is not checked.
    for (const QChar character : name)
        result += kForbidden.contains(character) ? replaceString : QString(character);
    return result;
}

bool isOSVer10_15_2()
{
    const std::string version = Platform::Workspace::shared().productVersion();
    TRACE_LOG("OS Version [%s]", version.c_str());
    // An exact match: neither 10.15 nor 10.15.3 counts.
    return version == "10.15.2";
}

} // namespace UIUtility
