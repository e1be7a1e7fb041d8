#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"

#include <QFont>

#include <optional>

class QWidget;

// The widths of the longest title and of the longest value text that the rows of the settings list can
// show, in a widget's font. Shaping every such text costs several times the rest of a reload, and the
// list reloads after every render, so they are measured again only when the rows offer other choices or
// the font changes: a reload that only brings other current values keeps them. Main thread.
class SettingTextWidths {
public:
    struct Widths {
        int title = 0;
        int value = 0;
    };

    Widths measure(const RawSettingRows& rows, const QWidget& widget);

private:
    RawSettingRows m_measuredRows;
    QFont m_font;
    int m_dpi = 0;
    std::optional<Widths> m_widths;
};
