#pragma once

class QMenu;
struct WindowContext;

// Enables and hides the items of a preview area's context menu for the file that it shows. Main thread.
void setPreviewMenuState(WindowContext& context, QMenu& menu);
