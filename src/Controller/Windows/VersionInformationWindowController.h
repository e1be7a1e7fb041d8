#pragma once

#include "Common/DialogWindow.h"

// The About window: name, version, copyright and the notices of the libraries we use. Main thread.
class VersionInformationWindowController final : public DialogWindow {
public:
    VersionInformationWindowController();

private:
    void addLabel(const QString& objectName, const QString& text, const QColor& color, qreal fontScale = 1.0);
};
