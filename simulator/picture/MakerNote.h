#pragma once

#include "Platform/PropertyList.h"
#include "simulator/picture/Exif.h"

// What the simulated camera records beyond standard Exif: a property list in the MakerNote field.
namespace Simulator::MakerNote {

/// The settings that the picture was developed with.
inline constexpr char kSettings[] = "Settings";
inline constexpr char kFavorites[] = "Favorites";
inline constexpr char kMultiShotKind[] = "MultiShotKind";
inline constexpr char kFrameNumber[] = "FrameNumber";
inline constexpr char kFrameTotal[] = "FrameTotal";
inline constexpr char kFocusMode[] = "FocusMode";
inline constexpr char kFocusPriority[] = "FocusPriority";
inline constexpr char kFocusAreaX[] = "FocusAreaX";
inline constexpr char kFocusAreaY[] = "FocusAreaY";
inline constexpr char kShutterType[] = "ShutterType";
inline constexpr char kScene[] = "Scene";

/// Empty for another maker's note.
Platform::PropertyList read(const Exif& exif);
void write(Exif& exif, const Platform::PropertyList& note);

} // namespace Simulator::MakerNote
