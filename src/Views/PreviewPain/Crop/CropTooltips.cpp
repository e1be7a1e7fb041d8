/*
 * Small windows that float beside the pointer and show values in rows of a label and a field, one
 * with the crop's size and angle, the other with an angle alone. The constructors build the rows
 * once. Each later call fills in the texts first and then places the window, because its size
 * depends on them.
 */
#include "Views/PreviewPain/Crop/CropTooltips.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "Views/PreviewPain/Crop/AngleText.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kCropInfoDistance = 12;
constexpr int kAngleTooltipDistance = 20;
constexpr QColor kBackground(30, 30, 30, 230);
constexpr QColor kTextColor = Platform::Colors::gray(192);
constexpr QColor kHelpColor = Platform::Colors::gray(120);

QString degreesText(double angle)
{
    return angleText(angle) + u'°';
}

QString pixelsText(double length)
{
    // Rounds to the nearest whole number: 119.6 shows as 120, followed by the unit's text.
    return QString::number(qRound(length)) + Platform::text("TOOLTIP_IMAGE_CROP_UNIT");
}

} // namespace

PointerTooltip::PointerTooltip(QWidget* parent, int distance)
    : QWidget(parent, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      m_rows(new QGridLayout(this)),
      m_distance(distance)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window lies close to the pointer, so it must not catch the mouse events of the drag it
    // accompanies.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_rows->setContentsMargins(10, 6, 10, 6);
    m_rows->setHorizontalSpacing(10);
    m_rows->setVerticalSpacing(2);
    m_rows->setColumnStretch(1, 1);
    m_rows->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* PointerTooltip::addRow(const char* labelKey, const char* fieldName)
{
    auto* label = new QLabel(Platform::text(labelKey), this);
    auto* field = new QLabel(this);
    field->setObjectName(fieldName);
    UIUtility::setTextColor(label, kTextColor);
    UIUtility::setTextColor(field, kTextColor);

    // Each row adds two items, so with four items present the next row is 2. This holds only while
    // no help line has been added, as that is a single item.
    const int row = m_rows->count() / 2;
    m_rows->addWidget(label, row, 0);
    m_rows->addWidget(field, row, 1);
    return field;
}

void PointerTooltip::addHelp(const char* key)
{
    auto* help = new QLabel(Platform::text(key), this);
    help->setObjectName("txtHelp");
    UIUtility::setTextColor(help, kHelpColor);
    // Goes below the rows so far and spans both columns.
    m_rows->addWidget(help, m_rows->rowCount(), 0, 1, 2);
}

void PointerTooltip::showBesidePointer()
{
    const QPoint pointer = QCursor::pos();
    const QScreen* target = QGuiApplication::screenAt(pointer);
    // Applies the new texts to the window's size now; otherwise the width and height below would
    // be those of the last texts.
    m_rows->activate();

    // In one move, or the window would flicker at the screen's edge.
    const QRect room = (target ? target : screen())->availableGeometry();
    // Keeps the window on the screen: with a room from 0 to 1920, a width of 200, a distance of 12
    // and the pointer at 1900, it goes to 1720 instead of 1912. If it is larger than the room, the
    // left and top edges win.
    move(std::max(room.x(), std::min(pointer.x() + m_distance, room.x() + room.width() - width())),
         std::max(room.y(), std::min(pointer.y() + m_distance, room.y() + room.height() - height())));
    show();
}

void PointerTooltip::paintEvent(QPaintEvent*)
{
    // With a translucent window nothing else fills the background.
    QPainter(this).fillRect(rect(), kBackground);
}

CropAreaInfo::CropAreaInfo(QWidget* parent)
    : PointerTooltip(parent, kCropInfoDistance),
      m_txtWidth(addRow("TOOLTIP_IMAGE_CROP_W", "txtWidth")),
      m_txtHeight(addRow("TOOLTIP_IMAGE_CROP_H", "txtHeight")),
      m_txtAngle(addRow("TOOLTIP_ANGLE", "txtAngle"))
{
    // Comes after the rows, because addRow() counts the items in pairs.
    addHelp("TOOLTIP_IMAGE_CROP_HELPMSG");
}

void CropAreaInfo::showCrop(QSizeF pixels, double angle)
{
    m_txtWidth->setText(pixelsText(pixels.width()));
    m_txtHeight->setText(pixelsText(pixels.height()));
    m_txtAngle->setText(degreesText(angle));
    showBesidePointer();
}

QLNAngleTooltipWnd::QLNAngleTooltipWnd(QWidget* parent)
    : PointerTooltip(parent, kAngleTooltipDistance), m_txtAngle(addRow("TOOLTIP_ANGLE", "txtAngle"))
{
}

void QLNAngleTooltipWnd::showAngle(double angle)
{
    m_txtAngle->setText(degreesText(angle));
    showBesidePointer();
}
