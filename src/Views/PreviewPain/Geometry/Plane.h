#pragma once

#include <algorithm>
#include <cmath>

// The values of the preview's geometry. Unless said otherwise y grows upwards, which is why these are not
// Qt's types: there "top" is the smaller y, a rectangle contains its far edges, and equality is fuzzy.
namespace Plane {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    Point half() const { return {width / 2, height / 2}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point center, Size size)
    {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    static Rect spanning(Point a, Point b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    bool operator==(const Rect&) const = default;
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point center() const { return origin() + size().half(); }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return size().isEmpty(); }
    bool isFinite() const { return std::isfinite(x + y + width + height); }
    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    // Half open, and so false for a negative size.
    bool contains(Point point) const
    {
        return point.x >= x && point.x < maxX() && point.y >= y && point.y < maxY();
    }
};

} // namespace Plane
