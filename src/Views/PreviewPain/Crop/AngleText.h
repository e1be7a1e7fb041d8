#pragma once

#include <QString>

// One decimal, with a point in every locale and no minus before a zero.
inline QString angleText(double angle)
{
    const QString text = QString::number(angle, 'f', 1);
    return text == u"-0.0" ? text.mid(1) : text;
}
