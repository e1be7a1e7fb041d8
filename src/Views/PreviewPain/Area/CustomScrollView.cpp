/*
 * Translates between the canvas's scroll origin, whose y grows upwards, and two Qt scroll bars,
 * which count downwards from the top. Bar movements and wheel turns become requests to m_scrollTo,
 * and the canvas is only read here. The bars follow when reflectCanvas() runs, so it has to be
 * called after a change of origin, limits or view size.
 */
#include "Views/PreviewPain/Area/CustomScrollView.h"

#include "Views/PreviewPain/Geometry/PreviewCanvas.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int kThickness = 14;
constexpr int kLineStep = 20;
constexpr double kPointsPerWheelNotch = 3 * kLineStep;

constexpr auto kOverlayStyle = R"(
    QScrollBar { background: transparent; border: none; padding: 3px; }
    QScrollBar::handle { background: rgba(20, 20, 20, 170); border: 1px solid rgba(255, 255, 255, 110); border-radius: 4px; }
    QScrollBar::handle:horizontal { min-width: 32px; }
    QScrollBar::handle:vertical { min-height: 32px; }
    QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
    QScrollBar::add-page, QScrollBar::sub-page { background: none; })";

QScrollBar* makeBar(Qt::Orientation orientation, const char* name, QWidget& view)
{
    auto* bar = new QScrollBar(orientation, &view);
    bar->setObjectName(name);
    bar->setStyleSheet(kOverlayStyle);
    bar->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A press on a bar must not go on to the view beneath it.
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setCursor(Qt::ArrowCursor);
    bar->setSingleStep(kLineStep);
    bar->hide();
    return bar;
}

void mirror(QScrollBar& bar, double value, double maximum, double page)
{
    // Setting the range or value would otherwise emit valueChanged and send the rounded position
    // back as a scroll request.
    const QSignalBlocker blocker(bar);
    // The range comes before the value, because setValue() clamps to the range in force. A limit
    // of 0.4 rounds to 0 and hides the bar.
    bar.setRange(0, qRound(maximum));
    bar.setPageStep(qRound(page));
    bar.setValue(qRound(value));
    bar.setVisible(bar.maximum() > 0);
}

} // namespace

CustomScrollView::CustomScrollView(const PreviewCanvas& canvas, QWidget& view, ScrollRequest scrollTo)
    : m_canvas(canvas),
      m_view(view),
      m_scrollTo(std::move(scrollTo)),
      m_horizontal(makeBar(Qt::Horizontal, "horizontalScroller", view)),
      m_vertical(makeBar(Qt::Vertical, "verticalScroller", view))
{
    // The handlers hold `this` with the view as their context, so this object must stay in place
    // for as long as the bars can signal.
    QObject::connect(m_horizontal, &QScrollBar::valueChanged, &view, [this](double value) {
        m_scrollTo({value, m_canvas.scrollOrigin().y});
    });
    QObject::connect(m_vertical, &QScrollBar::valueChanged, &view, [this](double value) {
        // Turns the count round: with a limit of 300, bar value 0 asks for y 300, the top, and
        // value 300 asks for y 0.
        m_scrollTo({m_canvas.scrollOrigin().x, m_canvas.maximumScroll().y - value});
    });
}

void CustomScrollView::reflectCanvas()
{
    const Plane::Point origin = m_canvas.scrollOrigin();
    const Plane::Point limit = m_canvas.maximumScroll();
    mirror(*m_horizontal, origin.x, limit.x, m_canvas.viewportSize().width);
    mirror(*m_vertical, limit.y - origin.y, limit.y, m_canvas.viewportSize().height);

    // Both bars stop 14 pixels short, so they do not overlap in the lower right corner.
    const QSize inner = m_view.size() - QSize(kThickness, kThickness);
    m_horizontal->setGeometry(0, inner.height(), inner.width(), kThickness);
    m_vertical->setGeometry(inner.width(), 0, kThickness, inner.height());
}

void CustomScrollView::scrollWheel(const QWheelEvent& event)
{
    if (m_isCropMode)
        return;
    QPointF travel = event.pixelDelta();
    // Devices without pixel deltas report angles: one notch is 120 units, and 120 * 60 / 120 gives
    // 60 points.
    if (travel.isNull())
        travel = QPointF(event.angleDelta()) * kPointsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep;
    if (event.modifiers().testFlag(Qt::ShiftModifier))
        travel = travel.transposed();
    // Positive travel moves the picture right or down, so x falls and y, which counts upwards,
    // rises. The sum is not clamped here.
    m_scrollTo(m_canvas.scrollOrigin() + Plane::Point{-travel.x(), travel.y()});
}
