#pragma once

#include "Controller/Menu/MenuItem.h"

// The seven menus with their titles, commands, tags and shortcuts, in their order on the screen.
MenuItemLayout mainMenuLayout();

// The key of the text that names the relation of a rating filter.
const char* ratingRelationKey(std::uint32_t filterCondition);
