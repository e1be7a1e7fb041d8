/*
 * Builds the whole About window in its constructor, from top to bottom: icon, three centred
 * labels, the library notices and an OK button. addLabel makes the labels and scales their font
 * from the window's own. Nothing changes after construction, and OK just closes the window.
 */
#include "Controller/Windows/VersionInformationWindowController.h"

#include "Common/UIUtility.h"
#include "Platform/Folders.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kIconSize(96, 96);
constexpr QSize kNoticesSize(520, 170);
constexpr qreal kProductFontScale = 1.8;
constexpr QColor kDetailColor = Platform::Colors::gray(110);

constexpr char kNotices[] = R"(This software is based in part on the work of the Independent JPEG Group.

Quillon uses these libraries unchanged. Their full licences come with the
system's packages, in /usr/share/doc.

Qt: GNU Lesser General Public License, version 3
GLib and GIO: GNU Lesser General Public License, version 2.1 or later
libplist: GNU Lesser General Public License, version 2.1 or later
libjpeg-turbo: Independent JPEG Group, modified BSD and zlib licences
LibTIFF: © 1988-1997 Sam Leffler, © 1991-1997 Silicon Graphics, Inc.)";

} // namespace

VersionInformationWindowController::VersionInformationWindowController()
{
    setObjectName("VersionInformationWindowController");
    setWindowTitle(Platform::text("MENU_ABOUT"));
    UIUtility::setBlackBackgroundColor(this);

    auto* icon = new QLabel(this);
    icon->setObjectName("imgAppIcon");
    // The device's pixel ratio is passed along so that the picture can suit a high-density screen.
    icon->setPixmap(Platform::picture("quillon", kIconSize, devicePixelRatioF()));
    contentLayout()->addWidget(icon, 0, Qt::AlignHCenter);

    addLabel("productText", QString::fromStdString(Platform::applicationName()), Qt::white,
             kProductFontScale);
    addLabel(
        "versionText",
        Platform::text("ABOUT_VERSION", {Platform::applicationVersion(), Platform::applicationBuildNumber()}),
        kDetailColor);
    addLabel("copyrightText", Platform::text("ABOUT_COPYRIGHT"), kDetailColor);

    auto* notices = new QPlainTextEdit(kNotices, this);
    notices->setObjectName("licenseText");
    notices->setReadOnly(true);
    // Long lines scroll sideways instead of breaking, which keeps one library to a line. The fixed
    // size below keeps a longer text from stretching the window.
    notices->setLineWrapMode(QPlainTextEdit::NoWrap);
    notices->setFixedSize(kNoticesSize);
    // Added to the layout's usual spacing, to set the notices apart from the labels.
    contentLayout()->addSpacing(contentLayout()->spacing());
    contentLayout()->addWidget(notices);

    QPushButton* ok = addButton("BUTTON_OK", "btnOK", [this] { closeWindow(ModalResult::OK); });
    setKeyButtons(ok, nullptr);
    // A read-only text field can still take the focus, so OK is given it explicitly.
    ok->setFocus();
}

void VersionInformationWindowController::addLabel(const QString& objectName, const QString& text,
                                                  const QColor& color, qreal fontScale)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    QFont scaled = font();
    // Relative to the window's font, so the labels follow the system's text size: 10 points become
    // 18 for the product name. The font has to be sized in points, as pointSizeF gives -1 for one
    // sized in pixels.
    scaled.setPointSizeF(scaled.pointSizeF() * fontScale);
    label->setFont(scaled);
    UIUtility::setTextColor(label, color);
    contentLayout()->addWidget(label, 0, Qt::AlignHCenter);
}
