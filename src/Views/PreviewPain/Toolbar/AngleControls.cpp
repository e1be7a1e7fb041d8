/*
 * Keeps a slider and a text field on one angle and reports changes through three handlers. A
 * slider movement is reported at once and its completion after 500 ms of quiet, while a typed
 * angle waits two seconds and is then reported together with its completion. Both waits share one
 * single-shot timer, and two flags record whether it stands for a typed angle, an open turn or
 * both. Angles set from outside pass through setAngle(), which reports nothing.
 */
#include "Views/PreviewPain/Toolbar/AngleControls.h"

#include "Platform/Gui/Text.h"
#include "Views/PreviewPain/Crop/AngleText.h"
#include "Views/PreviewPain/Geometry/TurnAngles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace std::chrono_literals;

namespace {

constexpr auto kQuietAfterTurning = 500ms;
constexpr auto kQuietAfterTyping = 2s;
constexpr double kMaximumAngle = 180;
// One pixel of the handle's travel for each step at the least, and room to grow finer.
constexpr int kLeastTravel = 2 * AngleSlider::kMaximumSteps;
constexpr int kLongestTravel = kLeastTravel * 3 / 2;

// The leading number of a text that looks like a decimal, and 0 for any other.
double typedAngle(const QString& text)
{
    // "-12.5" gives -12.5 and "200" is clamped to 180, while "12." and a lone "-" do not match and
    // give 0.
    static const QRegularExpression decimal("^[-]?[0-9]+(.[0-9]+)?$");
    static const QRegularExpression leadingNumber(R"(^-?[0-9]+(\.[0-9]+)?)");
    if (!decimal.match(text).hasMatch())
        return 0;
    return std::clamp(leadingNumber.match(text).captured().toDouble(), -kMaximumAngle, kMaximumAngle);
}

// The slider's width at which its handle travels that many pixels: the groove less the handle, in this style.
int widthForTravel(const QSlider& slider, int travel)
{
    // Measures the groove at a trial width to learn what the style cuts off. With a travel of 200,
    // a groove of 196 and a handle of 20, the result is 200 + 4 + 20 = 224.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.rect.setWidth(travel);
    const QStyle& style = *slider.style();
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    return travel + (travel - groove.width()) + handle.width();
}

} // namespace

AngleControls::AngleControls(Handlers handlers, QWidget* parent)
    : QWidget(parent),
      m_handlers(std::move(handlers)),
      m_angleSlider(new QSlider(Qt::Horizontal, this)),
      m_angleValueTxt(new QLineEdit(angleText(0), this))
{
    m_angleSlider->setObjectName("AngleSlider");
    m_angleSlider->setAccessibleName(Platform::text("TOOLTIP_ANGLE"));
    m_angleSlider->setRange(-AngleSlider::kMaximumSteps, AngleSlider::kMaximumSteps);
    m_angleSlider->setPageStep(AngleSlider::kStepsPerDegree);
    // The range must be set by now, since the measuring copies it into the style option.
    m_angleSlider->setMinimumWidth(widthForTravel(*m_angleSlider, kLeastTravel));
    m_angleSlider->setMaximumWidth(widthForTravel(*m_angleSlider, kLongestTravel));
    connect(m_angleSlider, &QSlider::valueChanged, this,
            [this](int steps) { didChangeAngleSlider(m_sliderScale.angleAt(steps)); });

    m_angleValueTxt->setObjectName("AngleValueTxt");
    m_angleValueTxt->setAccessibleName(Platform::text("TOOLTIP_ANGLE"));
    m_angleValueTxt->setAlignment(Qt::AlignRight);
    m_angleValueTxt->setFixedWidth(fontMetrics().horizontalAdvance("-180.00") + 4);
    // textEdited() comes from the user's typing alone, so the setText() calls in this class do not
    // start a commit.
    connect(m_angleValueTxt, &QLineEdit::textEdited, this, &AngleControls::validateAngleValueText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_angleSlider, 1);
    row->addWidget(m_angleValueTxt);
    auto* unit = new QLabel(u"°"_qs, this);
    unit->setObjectName("AngleUnit");
    row->addWidget(unit);
    row->addStretch();

    m_valueChangeTimer.setSingleShot(true);
    m_valueChangeTimer.callOnTimeout(this, &AngleControls::commit);
}

void AngleControls::setAngle(double angle)
{
    showAngle(angle);
    // Without the blocker the new value would come back through didChangeAngleSlider() as a
    // movement by the user.
    const QSignalBlocker blocker(m_angleSlider);
    m_angleSlider->setValue(m_sliderScale.follow(angle));
}

void AngleControls::showAngle(double angle)
{
    m_hasTypedAngle = false;
    // With a turn open the timer keeps running, because the completion of that turn is still owed.
    // Otherwise it could only have been waiting for the typed angle dropped here.
    if (!m_isTurnOpen)
        m_valueChangeTimer.stop();
    m_angle = angle;
    m_angleValueTxt->setText(angleText(angle));
}

void AngleControls::completeSoon()
{
    m_hasTypedAngle = false;
    m_isTurnOpen = true;
    // Starting a running timer begins the wait anew, so movements at 0, 300 and 600 ms complete
    // once, at 1100 ms.
    m_valueChangeTimer.start(kQuietAfterTurning);
}

void AngleControls::commitNow()
{
    if (isCommitPending())
        commit();
}

void AngleControls::cancelCommit()
{
    m_valueChangeTimer.stop();
    m_hasTypedAngle = false;
    m_isTurnOpen = false;
}

void AngleControls::didChangeAngleSlider(double angle)
{
    // A typed angle still waiting counts as pending too, though the movement drops it.
    const bool isFirstMovement = !isCommitPending();
    showAngle(angle);
    // The pending state had to be read before this point, as showAngle() may stop the timer. The
    // wait starts after the handler, so it runs even if the handler calls setAngle() or
    // cancelCommit().
    m_handlers.didMoveSlider(angle, isFirstMovement);
    completeSoon();
}

void AngleControls::validateAngleValueText(const QString& text)
{
    // The pattern needs at least one character, so an emptied field also gets the last angle back.
    static const QRegularExpression allowedCharacters("^[-|0-9.]+$");
    if (!allowedCharacters.match(text).hasMatch())
        m_angleValueTxt->setText(angleText(m_angle));
    m_hasTypedAngle = true;
    m_valueChangeTimer.start(kQuietAfterTyping);
}

void AngleControls::commit()
{
    // Read before cancelCommit() clears it. Cancelling first also means that the handlers find
    // nothing pending, and that commitNow() leaves no timer to fire a second time.
    const bool hasTypedAngle = m_hasTypedAngle;
    cancelCommit();
    if (hasTypedAngle) {
        // Rewrites the field as well: a typed "200" then shows 180, and 180 is what gets reported.
        setAngle(typedAngle(m_angleValueTxt->text()));
        m_handlers.didTypeAngle(m_angle);
    }
    m_handlers.didComplete();
}
