/*
 * Builds the context menu of one file and passes its commands on to the ThumbnailItemDelegate.
 * Commands and submenus carry a ThumbnailMenuTag in data(), by which updateThumbnailMenuState()
 * tells them apart. The profile commands name the file that the menu was opened on, while the
 * rating commands ask for the selection when they run.
 */
#include "Views/ThumbnailPain/Cell/ThumbnailItemMenu.h"

#include "Platform/Gui/Text.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemDelegate.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

namespace {

// The action is named after its title's key.
QAction* addItem(QMenu& menu, const std::string& titleKey, const std::function<void()>& command)
{
    // The menu is also the connection's context, so the command cannot run after the menu is gone.
    QAction* action = menu.addAction(Platform::text(titleKey), &menu, command);
    action->setObjectName(QString::fromStdString(titleKey));
    return action;
}

} // namespace

ThumbnailItemMenu::ThumbnailItemMenu(ThumbnailItemDelegate& delegate, const std::string& fileID,
                                     QWidget* parent)
    : QMenu(parent), m_delegate(delegate)
{
    using enum ThumbnailMenuTag;
    setObjectName("thumbnailItemMenu");

    // The lambda holds its own copy of the ID, since the caller's string may change while the menu
    // is open.
    addCommand(CopyProfile, "CONTEXTMENU_COPY_CONVERSION_PROFILE",
               [this, fileID] { m_delegate.delegateThumbnailItemProfileCopy(fileID); });
    addCommand(PasteProfile, "CONTEXTMENU_PASTE_CONVERSION_PROFILE",
               [this, fileID] { m_delegate.delegateThumbnailItemProfilePaste(fileID); });
    addCommand(Convert, "CONTEXTMENU_CONVERT", [this] { m_delegate.delegateThumbnailItemConvertImage(); });
    addSeparator();
    addCommand(SaveCopy, "MENU_IMAGE_COPY", [this] { m_delegate.delegateThumbnailItemSaveCopyImage(); });
    addCommand(Delete, "MENU_IMAGE_DELETE", [this] { m_delegate.delegateThumbnailItemDeleteImage(); });
    addSeparator();
    addCommand(OpenFolder, "MENU_OPEN_FOLDER", [this] { m_delegate.delegateThumbnailItemOpenFolder(); });
    m_delegate.delegateThumbnailItemApplications(addSubmenu(OpenWith, "MENU_OPEN_FILES"));
    fillRatingMenu(addSubmenu(SetRating, "MENU_SET_RATING"));
    // This separator is tagged, unlike the others, so that it can be hidden together with the
    // command below it.
    addSeparator()->setData(static_cast<int>(CustomSettingsSeparator));
    addCommand(CopyToCustomSettings, "MENU_CAMERA_PROFILE_ATTACHED_PROFILE_COPY",
               [this, fileID] { m_delegate.delegateThumbnailItemCopyToCustomSettings(fileID); });

    // This has to come last, because the delegate can only set the state of actions that already
    // exist.
    m_delegate.delegateThumbnailItemSetMenuState(*this, fileID);
}

void ThumbnailItemMenu::addCommand(ThumbnailMenuTag tag, const char* titleKey,
                                   const std::function<void()>& command)
{
    addItem(*this, titleKey, command)->setData(static_cast<int>(tag));
}

QMenu& ThumbnailItemMenu::addSubmenu(ThumbnailMenuTag tag, const char* titleKey)
{
    QMenu* submenu = addMenu(Platform::text(titleKey));
    // The name and the tag go on the submenu's action, because that is what the parent's actions()
    // returns.
    submenu->menuAction()->setObjectName(titleKey);
    submenu->menuAction()->setData(static_cast<int>(tag));
    return *submenu;
}

void ThumbnailItemMenu::fillRatingMenu(QMenu& submenu)
{
    // This reading of the selection only decides the check mark. The commands read it again when
    // they are chosen.
    const auto commonRating = ThumbnailRecords::commonRating(m_delegate.delegateThumbnailItemSelectedItems());
    // The ratings run from the highest down to 0, which takes the rating away. A rating of 3 uses
    // the key MENU_RATING_RATE3.
    for (int rating = ThumbnailRecords::kMaxRating; rating >= 0; --rating) {
        QAction* action = addItem(submenu, "MENU_RATING_RATE" + std::to_string(rating), [this, rating] {
            m_delegate.delegateThumbnailItemSetRating(m_delegate.delegateThumbnailItemSelectedItems(), rating,
                                                      false);
        });
        action->setCheckable(true);
        action->setChecked(commonRating == rating);
    }
    submenu.addSeparator();
    // false comes first, which puts the decrease above the increase.
    for (const bool increase : {false, true}) {
        addItem(submenu, increase ? "MENU_INCREASE_RATING" : "MENU_DECREASE_RATING", [this, increase] {
            m_delegate.delegateThumbnailItemChangeRating(m_delegate.delegateThumbnailItemSelectedItems(),
                                                         increase);
        });
    }
}
