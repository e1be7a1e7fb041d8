/*
 * Fills the menu once, in the constructor, with translated entries that forward to the delegate.
 * Entries whose state may need changing carry a tag, and the delegate receives the finished menu
 * last to set that state. The actions keep a reference to the delegate, which must therefore
 * outlive the menu.
 */
#include "Views/PreviewPain/Area/PreviewContextMenu.h"

#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "Views/PreviewPain/PreviewCodes.h"
#include "Views/PreviewPain/PreviewPainViewDelegate.h"
#include "Views/PreviewPain/PreviewSettings.h"

#include <QAbstractButton>

namespace {

using Delegate = PreviewPainViewDelegate;

// The tag is stored as an int in the action's data, so an entry can be recognised without its
// translated text.
QAction* tagged(QAction* action, PreviewMenuTag tag)
{
    action->setData(static_cast<int>(tag));
    return action;
}

void fillRatingMenu(QMenu& menu, Delegate& delegate, std::int64_t current)
{
    // Runs from the highest rating down to 0, and the number completes the text key, as in
    // MENU_RATING_RATE0.
    for (int rating = QDEV_RATING_MAXIMUM; rating >= 0; --rating) {
        QAction* action =
            menu.addAction(Platform::text("MENU_RATING_RATE" + std::to_string(rating)),
                           [&delegate, rating] { delegate.delegatePreviewPainSetRating(rating); });
        action->setCheckable(true);
        // A rating of -1 equals none of these, so a file without one shows no check mark.
        action->setChecked(rating == current);
    }
    menu.addSeparator();
    menu.addAction(Platform::text("MENU_DECREASE_RATING"),
                   [&delegate] { delegate.delegatePreviewPainChangeRating(false); });
    menu.addAction(Platform::text("MENU_INCREASE_RATING"),
                   [&delegate] { delegate.delegatePreviewPainChangeRating(true); });
}

} // namespace

PreviewContextMenu::PreviewContextMenu(Delegate& delegate, std::int64_t rating,
                                       QAbstractButton& updatePreview, QWidget* parent)
    : QMenu(parent)
{
    using enum PreviewMenuTag;
    setObjectName("previewContextMenu");
    // The menu must be created with new, and no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    // The command is a member pointer captured by value, since this helper's parameters are gone
    // by the time the entry is chosen.
    const auto addCommand = [&](PreviewMenuTag tag, const char* key, void (Delegate::*command)()) {
        return tagged(addAction(Platform::text(key), [&delegate, command] { (delegate.*command)(); }), tag);
    };
    const auto addSubmenu = [&](PreviewMenuTag tag, const char* key) -> QMenu& {
        QMenu* submenu = addMenu(Platform::text(key));
        // The tag goes on the submenu's own action, which is the entry that stands in this menu.
        tagged(submenu->menuAction(), tag);
        return *submenu;
    };

    // Goes through the button's click(), so a disabled button does nothing here either.
    tagged(addAction(Platform::text("UPDATE_PREVIEW_IMAGE_BUTTON_CAPTION"), &updatePreview,
                     &QAbstractButton::click),
           UpdatePreview);
    // Tagged as well, so the separator can be hidden together with its entry.
    tagged(addSeparator(), UpdatePreviewSeparator);
    addCommand(CopyProfile, "CONTEXTMENU_COPY_CONVERSION_PROFILE", &Delegate::delegatePreviewPainProfileCopy);
    addCommand(PasteProfile, "CONTEXTMENU_PASTE_CONVERSION_PROFILE",
               &Delegate::delegatePreviewPainProfilePaste);
    addCommand(Convert, "CONTEXTMENU_CONVERT", &Delegate::delegatePreviewPainConvertImage);
    addSeparator();
    addCommand(CopyToCustomSettings, "MENU_CAMERA_PROFILE_ATTACHED_PROFILE_COPY",
               &Delegate::delegatePreviewPainCopyToCustomSettings);
    tagged(addSeparator(), CopyToCustomSettingsSeparator);
    fillRatingMenu(addSubmenu(Rating, "MENU_SET_RATING"), delegate, rating);
    addSeparator();
    addCommand(SaveCopy, "MENU_IMAGE_COPY", &Delegate::delegatePreviewPainSaveCopyImage);
    addCommand(Delete, "MENU_IMAGE_DELETE", &Delegate::delegatePreviewPainDeleteImage);
    addSeparator();
    addCommand(OpenFolder, "MENU_OPEN_FOLDER", &Delegate::delegatePreviewPainOpenFolder);
    // The delegate fills this submenu itself.
    delegate.delegatePreviewPainApplications(addSubmenu(OpenWith, "MENU_OPEN_FILES"));
    addSeparator();

    QAction* showFileName =
        addCommand(ShowFileName, "MENU_SHOW_FILENAME", &Delegate::delegatePreviewPainChangeShowFilename);
    showFileName->setCheckable(true);
    // The setting records hiding while the entry speaks of showing, hence the negation.
    // setChecked() does not emit triggered, so the command is not run here.
    showFileName->setChecked(!PreviewSettings::isInformationHidden());

    // Has to stay last: entries added later would miss the delegate's adjustments.
    delegate.delegatePreviewPainSetMenuState(*this);
}
