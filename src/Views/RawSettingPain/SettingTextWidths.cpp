/*
 * Finds the widest title and the widest value text the rows can show, and keeps both with the
 * rows, font and resolution they were measured for. A later call measures again only when one of
 * these differs.
 */
#include "Views/RawSettingPain/SettingTextWidths.h"

#include "Views/RawSettingPain/RawSettingLabels.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

// Whatever a row can show, but not which of it it shows now.
bool offersTheSame(const RawSettingValueInfo& row, const RawSettingValueInfo& other)
{
    return row.rowId == other.rowId && row.title == other.title && row.values == other.values &&
           row.values2 == other.values2 && row.labels == other.labels;
}

} // namespace

SettingTextWidths::Widths SettingTextWidths::measure(const RawSettingRows& rows, const QWidget& widget)
{
    // A font sized in points has other pixel widths at another resolution, so an equal font alone
    // is not enough.
    if (m_widths && widget.font() == m_font && widget.logicalDpiY() == m_dpi &&
        std::ranges::equal(rows, m_measuredRows, offersTheSame))
        return *m_widths;

    const QFontMetrics metrics = widget.fontMetrics();
    Widths widths;
    for (const RawSettingValueInfo& row : rows) {
        widths.title = std::max(widths.title, metrics.horizontalAdvance(row.title));
        for (const QString& label : possibleValueLabels(row))
            widths.value = std::max(widths.value, metrics.horizontalAdvance(label));
    }
    m_measuredRows = rows;
    m_font = widget.font();
    m_dpi = widget.logicalDpiY();
    m_widths = widths;
    return widths;
}
