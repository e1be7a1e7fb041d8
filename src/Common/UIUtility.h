#pragma once

#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

class QFileDialog;
class QScreen;
class QWidget;

// Stateless helpers of the user interface. Those that take or make a widget or a picture belong to the main
// thread. Coordinates have their origin at the top left.
namespace UIUtility {

// The named drawing at its own size; null when there is none.
QPixmap image(std::string_view name);
QPixmap resizeImage(const QPixmap& source, QSize size);

void setBackGroundColor(QWidget* view, const QColor& color);
void setClearBackgroundColor(QWidget* view);
void setBlackBackgroundColor(QWidget* view);
void setGray10BackgroundColor(QWidget* view);
void setGray30BackgroundColor(QWidget* view);
void setGray45BackgroundColor(QWidget* view);
void setGray90BackgroundColor(QWidget* view);
void setGray95BackgroundColor(QWidget* view);
void setGray110BackgroundColor(QWidget* view);
void setGray120BackgroundColor(QWidget* view);
void setGray128BackgroundColor(QWidget* view);
void setGray160BackgroundColor(QWidget* view);
// Fills the view with the accent colour; it draws no border.
void setActiveBorderColor(QWidget* view);

// The colour of labels, check boxes and radio buttons in the view and below it.
void setTextColor(QWidget* view, const QColor& color);

// "home > ann > Pictures". A path on a removable volume starts at the volume's name.
QString createDisplayPathString(const std::string& path);

// Centres the child on the parent, within the parent's screen. Does nothing when either is null.
void centerWindowFrame(const QWidget* parent, QWidget* childWindow);
QPoint centeredOrigin(const QRect& parent, QSize child, const QRect& visibleFrame);

// Every file and folder dialog passes through here before it shows. It becomes one that Qt draws itself and
// that is read-only, since Qt's own would otherwise delete a folder with every picture in it, for good, or
// rename a file behind the application's back. A new folder can still be made, under a name asked for first.
// Its size, kind and date columns take the width of what they show, and the name column the rest; Qt's fixed
// widths cut a date short. Does nothing to a null dialog.
void prepareFileDialog(QFileDialog* panel);

// Moves the frame into the visible area, and shrinks it only where it is larger than that.
QRect clampedInto(const QRect& frame, const QRect& visibleFrame);

// An origin that brings the window back onto the screen; its own when it fits.
QPoint checkOverhangScreen(const QWidget* window, const QScreen* screen);

QString replaceInhibitCharacterForFileName(const QString& name, const QString& replaceString);

bool isOSVer10_15_2();
// Whether the toolkit is old enough to need drawing work-arounds. None that we build with is.
constexpr bool isLessThanTargetOSVersion(double /*version*/)
{
    return false;
}

} // namespace UIUtility
