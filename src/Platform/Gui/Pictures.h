#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include <optional>
#include <string_view>

// The application's own drawings: resources/icons/<area>/NAME.svg and resources/cursors/NAME.svg, found by
// their bare NAME. A name without a drawing gives a null picture. Main thread.
namespace Platform {

bool hasPicture(std::string_view name);

// An icon that is sharp at every size. Its states are tints of the one drawing: as drawn when normal, white
// under the pointer, the accent colour when checked, faint when disabled.
QIcon icon(std::string_view name);

// The drawing fitted into `size` points on a screen of the given pixel ratio, in `tint` if there is one.
// Results are cached, so this may be called while painting.
QPixmap picture(std::string_view name, QSize size, qreal pixelRatio = 1.0,
                std::optional<QColor> tint = std::nullopt);

// The size of the drawing's view box.
QSize pictureSize(std::string_view name);

// A cursor of the drawing's own size. The hot spot defaults to its centre.
QCursor cursor(std::string_view name, QPoint hotSpot = {-1, -1});

} // namespace Platform
