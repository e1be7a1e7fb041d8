/*
 * Ties each stored key to its struct member, once for the configuration and once for the layout.
 * The record argument is unnamed and serves only to select the overload; the visitor applies the
 * member pointer to whatever record it holds, so the same list serves reading, writing and
 * copying. Members differ in type, so a visitor has to be generic. A field without a visit here is
 * neither loaded nor saved.
 */
#pragma once

#include "QLN/PreferenceConfig.h"
#include "QLN/PreferenceLayout.h"

// The keys of the two settings files: each calls visit(key, pointer to member) for every stored field.

template <typename Visit>
void ForEachStoredField(const PreferenceConfig&, Visit visit)
{
    // The key is a literal, independent of the member's name. Changing it makes values in existing
    // files count as missing, so the field falls back to its default.
    visit("DevelopmentMode", &PreferenceConfig::DevelopmentMode);
    visit("HistogramViewMode", &PreferenceConfig::HistogramViewMode);
    visit("OverExposedWarning", &PreferenceConfig::OverExposedWarning);
    visit("UnderExposedWarning", &PreferenceConfig::UnderExposedWarning);
    visit("FolderPath", &PreferenceConfig::FolderPath);
    visit("CameraConnectionMonitoringInterval", &PreferenceConfig::CameraConnectionMonitoringInterval);
    visit("CameraConnectedMonitoringInterval", &PreferenceConfig::CameraConnectedMonitoringInterval);
    visit("FolderMonitoringInterval", &PreferenceConfig::FolderMonitoringInterval);
    // PreferenceController::SetConfig keeps the live value of this field, though it is loaded and
    // saved like the others.
    visit("MonitoringIntervalShowStatus", &PreferenceConfig::MonitoringIntervalShowStatus);
    visit("PreviewDisplayMode", &PreferenceConfig::PreviewDisplayMode);
    visit("CopyImageFolderPath", &PreferenceConfig::CopyImageFolderPath);
    visit("InformationDisplayMode", &PreferenceConfig::InformationDisplayMode);
    // BlinkInterval and PreviewTimerInterval are left out of this list, which is what keeps them
    // from being saved.
    visit("ProfileCopyToCurrent", &PreferenceConfig::ProfileCopyToCurrent);
    visit("ProfileCopyToCustom", &PreferenceConfig::ProfileCopyToCustom);
    // ReadConfig reads this key a second time with a range check, so the spelling there must
    // match.
    visit("SelectedCustomSetting", &PreferenceConfig::SelectedCustomSetting);
    visit("CropStyle", &PreferenceConfig::CropStyle);
    visit("CropRatioWidth", &PreferenceConfig::CropRatioWidth);
    visit("CropRatioHeight", &PreferenceConfig::CropRatioHeight);
    visit("ActiveFilePath", &PreferenceConfig::ActiveFilePath);
}

template <typename Visit>
void ForEachStoredField(const PreferenceLayout&, Visit visit)
{
    visit("WindowSizeWidth", &PreferenceLayout::WindowSizeWidth);
    visit("WindowSizeHeight", &PreferenceLayout::WindowSizeHeight);
    visit("WindowPositionX", &PreferenceLayout::WindowPositionX);
    visit("WindowPositionY", &PreferenceLayout::WindowPositionY);
    visit("WindowMaximized", &PreferenceLayout::WindowMaximized);
    visit("UserFrameWindowPosX", &PreferenceLayout::UserFrameWindowPosX);
    visit("UserFrameWindowPosY", &PreferenceLayout::UserFrameWindowPosY);
    visit("UserFrameWindowWidth", &PreferenceLayout::UserFrameWindowWidth);
    visit("UserFrameWindowHeight", &PreferenceLayout::UserFrameWindowHeight);
    visit("WindowZoomed", &PreferenceLayout::WindowZoomed);
    // ReadLayout names this key again to limit it to 0 to 2; both spellings must agree.
    visit("PreviewSplitState", &PreferenceLayout::PreviewSplitState);
    // The stored number can differ from the one in memory: SaveLayout drops the comparison bits
    // for "or more" and ReadLayout restores them.
    visit("FilteringCondition", &PreferenceLayout::FilteringCondition);
    visit("SortCondition", &PreferenceLayout::SortCondition);
    visit("OpenStateFolderPain", &PreferenceLayout::OpenStateFolderPain);
    visit("OpenStateHistgramPain", &PreferenceLayout::OpenStateHistgramPain);
    visit("OpenStateImageInformationPain", &PreferenceLayout::OpenStateImageInformationPain);
    visit("OpenStateLeftPain", &PreferenceLayout::OpenStateLeftPain);
    visit("OpenStateRightPain", &PreferenceLayout::OpenStateRightPain);
    visit("SplitThumbnailPosition", &PreferenceLayout::SplitThumbnailPosition);
    visit("SplitLeftPainPosition", &PreferenceLayout::SplitLeftPainPosition);
    visit("SplitRightPainPosition", &PreferenceLayout::SplitRightPainPosition);
    visit("SplitFolderPainPosition", &PreferenceLayout::SplitFolderPainPosition);
    visit("SplitRawInfoPosition", &PreferenceLayout::SplitRawInfoPosition);
    visit("OpenStateUserProfile", &PreferenceLayout::OpenStateUserProfile);
    visit("OpenStateCameraProfile", &PreferenceLayout::OpenStateCameraProfile);
    visit("OpenStateThumbnailPain", &PreferenceLayout::OpenStateThumbnailPain);
    // When this key is missing, the field holds kHeightNotSet until FixSplitPosition works out a
    // height.
    visit("SplitThumbnailHeight", &PreferenceLayout::SplitThumbnailHeight);
    // ReadLayout reads this key again after the visits, because its default depends on
    // WindowSizeWidth and SplitRightPainPosition.
    visit("SplitRightPainWidth", &PreferenceLayout::SplitRightPainWidth);
}
