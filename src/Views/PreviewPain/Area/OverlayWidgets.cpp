/*
 * Paints the passive layers over a preview directly with QPainter, at the widget's current size.
 * The constructors pass through makePassive(), which lets mouse events reach what lies below.
 * ShadowLabel alone keeps its result between paints, because its blur has to go through a graphics
 * scene. The widgets on a plate paint it first and their own content on top.
 */
#include "Views/PreviewPain/Area/OverlayWidgets.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

namespace {

constexpr QColor kBackdropColor(0, 0, 0, 130);
constexpr qreal kBackdropRadius = 6;
// Half-black, two pixels to the right and two down, softened over two pixels: enough to hold white text
// apart from a bright picture.
constexpr QColor kShadowColor(0, 0, 0, 128);
constexpr QPoint kShadowOffset(2, 2);
constexpr qreal kShadowBlurRadius = 2.0;
constexpr int kShadowLabelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int kBorderWidth = 2;
constexpr int kIndicatorEdge = 48;
constexpr int kIndicatorInset = 13;
constexpr int kSpinMilliseconds = 900;
// QPainter counts arcs in sixteenths of a degree.
constexpr int kFullCircle = 360 * 16;

void makePassive(QWidget& widget, const char* name)
{
    widget.setObjectName(name);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

// White text and its shadow, as a drop-shadow effect on the label would draw them in every paint.
QImage textWithShadow(const QString& text, const QFont& font, QSize size, qreal pixelRatio)
{
    // Sized in device pixels but drawn in logical ones: a 100 by 20 label at ratio 2 gets a 200 by
    // 40 image. The fill is needed because a new QImage holds uninitialised memory.
    const auto transparentImage = [&] {
        QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        return image;
    };
    QImage sharp = transparentImage();
    QPainter textPainter(&sharp);
    textPainter.setFont(font);
    textPainter.setPen(Qt::white);
    textPainter.drawText(QRect(QPoint(), size), kShadowLabelFlags, text);
    // The painter has to let go of the image before its pixels are copied into the scene.
    textPainter.end();

    // The scene owns the item and the item owns the effect, so both go when this local scene does.
    QGraphicsScene scene;
    QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(sharp));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(kShadowColor);
    shadow->setOffset(kShadowOffset);
    shadow->setBlurRadius(kShadowBlurRadius);
    item->setGraphicsEffect(shadow);
    QImage shaded = transparentImage();
    QPainter shadedPainter(&shaded);
    // Source and target are the same rectangle, so the scene is drawn one to one, and shadow
    // beyond the label's edge is cut off.
    const QRectF bounds(QPointF(), size);
    scene.render(&shadedPainter, bounds, bounds);
    return shaded;
}

} // namespace

void paintOverlayBackdrop(QWidget& widget)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBackdropColor);
    painter.drawRoundedRect(widget.rect(), kBackdropRadius, kBackdropRadius);
}

ShadowLabel::ShadowLabel(const char* name, QWidget* parent) : QLabel(parent)
{
    makePassive(*this, name);
    setTextFormat(Qt::PlainText);
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    // The shadow's two pixels are kept free: a label 200 wide leaves 198 for the text.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, width() - kShadowOffset.x());
    Drawn drawn{shown, font(), size(), devicePixelRatioF()};
    // Font and pixel ratio count too, so a move to a screen of another density redraws the image.
    // The initial ratio of 0 matches no real one, which makes the first paint draw.
    if (drawn != m_drawn) {
        m_image = textWithShadow(shown, font(), size(), drawn.pixelRatio);
        m_drawn = std::move(drawn);
    }
    QPainter(this).drawImage(0, 0, m_image);
}

BadgeLabel::BadgeLabel(const char* name, const char* textKey, QWidget* parent)
    : QLabel(Platform::text(textKey), parent)
{
    makePassive(*this, name);
    setContentsMargins(10, 4, 10, 4);
    // Comes after the margins, so the size has room for the plate around the word.
    adjustSize();
}

void BadgeLabel::paintEvent(QPaintEvent* event)
{
    // The plate's painter ends when this call returns. QLabel can then open its own, as a widget
    // takes only one active painter at a time.
    paintOverlayBackdrop(*this);
    QLabel::paintEvent(event);
}

PictureOverlay::PictureOverlay(const char* name, int edge, QWidget* parent) : QWidget(parent)
{
    makePassive(*this, name);
    resize(edge, edge);
}

void PictureOverlay::setPicture(std::string pictureName)
{
    m_pictureName = std::move(pictureName);
    update();
}

void PictureOverlay::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, Platform::picture(m_pictureName, size(), devicePixelRatioF()));
}

BorderOverlay::BorderOverlay(const char* name, QWidget* parent) : QWidget(parent)
{
    makePassive(*this, name);
}

void BorderOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Clips to the widget less its inner part, so the fill leaves a two-pixel frame: in a 100 by
    // 50 widget the inner 96 by 46 stay untouched.
    painter.setClipRegion(QRegion(rect()) -
                          rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth));
    painter.fillRect(rect(), Platform::Colors::kAccent);
}

BusyIndicator::BusyIndicator(const char* name, QWidget* parent) : QWidget(parent)
{
    makePassive(*this, name);
    resize(kIndicatorEdge, kIndicatorEdge);
    m_spin.setStartValue(0);
    // Negative angles run clockwise in QPainter. One loop is a full turn, so the jump back to 0
    // does not show.
    m_spin.setEndValue(-kFullCircle);
    m_spin.setDuration(kSpinMilliseconds);
    // A count of -1 repeats without end; hideEvent() is what stops the timer while nothing is
    // visible.
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    paintOverlayBackdrop(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Platform::Colors::kText, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The inset leaves a 22-pixel square in the 48-pixel plate. The arc spans 4320 sixteenths, or
    // 270 degrees, so a quarter gap travels round.
    painter.drawArc(rect().adjusted(kIndicatorInset, kIndicatorInset, -kIndicatorInset, -kIndicatorInset),
                    m_spin.currentValue().toInt(), kFullCircle * 3 / 4);
}
