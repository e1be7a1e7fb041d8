/*
 * Creates the five buttons, stacks them and keeps their pictures in step with the sort order and
 * the filter. The setters only translate a state into a picture name through ToolPictures; they
 * neither store the state nor react to clicks. Whoever owns a set must therefore pass on each
 * change, and must connect to the public button pointers.
 */
#include "Views/ThumbnailPain/Tools/ThumbnailToolButtons.h"

#include "Views/ThumbnailPain/Tools/ToolPictures.h"

#include <QVBoxLayout>

namespace {

constexpr QSize kIconSize(24, 24);
constexpr QSize kButtonSize(34, 32);

} // namespace

IconButton* ThumbnailToolButtons::makeButton(const QString& objectName, std::string_view toolTipKey,
                                             QWidget* parent)
{
    // Made without a picture, so whoever calls this has to set one. The constructor below does so
    // through its state setters.
    auto* button = new IconButton({}, toolTipKey, parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(kIconSize);
    button->setFixedSize(kButtonSize);
    return button;
}

ThumbnailToolButtons::ThumbnailToolButtons(const QString& namePrefix, QWidget* parent)
    : QWidget(parent),
      sortButton(makeButton(namePrefix + "SortButton", "ToolTip_Caption_Sort", this)),
      targetOnlySupportButton(
          makeButton(namePrefix + "TargetOnlySupportButton", "ToolTip_Caption_SupportOnly", this)),
      targetOnlyKDWButton(makeButton(namePrefix + "TargetOnlyKDWButton", "ToolTip_Caption_RAWOnly", this)),
      kdwLinkButton(makeButton(namePrefix + "KDWLinkButton", "MENU_LINK_ORIGINAL_RAW_FILE", this)),
      targetRatingButton(makeButton(namePrefix + "TargetRatingButton", "MENU_IMAGE_FILTER_BY_RATING", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The order in this list is the order on screen, from top to bottom.
    for (IconButton* button :
         {sortButton, targetOnlySupportButton, targetOnlyKDWButton, kdwLinkButton, targetRatingButton})
        layout->addWidget(button);
    // Without margins or spacing, five buttons of 34 by 32 give a fixed size of 34 by 160. The
    // tool dock derives its own size from this.
    setFixedSize(layout->sizeHint());

    // Gives the buttons their first pictures, which stand until the owner passes the real state.
    setSortButtonState(SortOrder::NameAscending);
    setFilteringButtonState(FileFilter::kDefault);
}

void ThumbnailToolButtons::setSortButtonState(SortOrder order)
{
    // The name is empty for an invalid order, and the button then keeps its last picture.
    if (const std::string_view name = ToolPictures::sort(order); !name.empty())
        sortButton->setPicture(name);
}

void ThumbnailToolButtons::setFilteringButtonState(std::uint32_t filter)
{
    targetOnlySupportButton->setPicture(ToolPictures::supportedOnly(filter));
    targetOnlyKDWButton->setPicture(ToolPictures::kdwOnly(filter));
    kdwLinkButton->setPicture(ToolPictures::link(filter));
    // The rating is part of the same filter value, so a full update includes it. Callers need the
    // separate setter only when nothing but the rating picture should change.
    setRatingFilterButtonState(filter);
}

void ThumbnailToolButtons::setRatingFilterButtonState(std::uint32_t filter)
{
    if (const std::string name = ToolPictures::rating(filter); !name.empty())
        targetRatingButton->setPicture(name);
}
