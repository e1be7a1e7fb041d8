#include "Views/PreviewPain/Toolbar/AngleControls.h"

#include "Platform/Gui/Text.h"
#include "Views/PreviewPain/Crop/AngleText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>

using namespace std::chrono_literals;

namespace {

constexpr auto kQuietAfterTurning = 500ms;
constexpr auto kQuietAfterTyping = 2s;
constexpr double kMaximumAngle = 180;
constexpr int kStepsPerDegree = 10;

// The leading number of a text that looks like a decimal, and 0 for any other.
double typedAngle(const QString& text)
{
    static const QRegularExpression decimal("^[-]?[0-9]+(.[0-9]+)?$");
    static const QRegularExpression leadingNumber(R"(^-?[0-9]+(\.[0-9]+)?)");
    if (!decimal.match(text).hasMatch())
        return 0;
    return std::clamp(leadingNumber.match(text).captured().toDouble(), -kMaximumAngle, kMaximumAngle);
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
    m_angleSlider->setRange(qRound(-kMaximumAngle * kStepsPerDegree),
                            qRound(kMaximumAngle * kStepsPerDegree));
    m_angleSlider->setPageStep(kStepsPerDegree);
    m_angleSlider->setMinimumWidth(60);
    m_angleSlider->setMaximumWidth(240);
    connect(m_angleSlider, &QSlider::valueChanged, this,
            [this](double steps) { didChangeAngleSlider(steps / kStepsPerDegree); });

    m_angleValueTxt->setObjectName("AngleValueTxt");
    m_angleValueTxt->setAccessibleName(Platform::text("TOOLTIP_ANGLE"));
    m_angleValueTxt->setAlignment(Qt::AlignRight);
    m_angleValueTxt->setFixedWidth(fontMetrics().horizontalAdvance("-180.00") + 4);
    connect(m_angleValueTxt, &QLineEdit::textEdited, this, &AngleControls::validateAngleValueText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_angleSlider, 1);
    row->addWidget(m_angleValueTxt);
    row->addWidget(new QLabel(u"°"_qs, this));
    row->addStretch();

    m_valueChangeTimer.setSingleShot(true);
    m_valueChangeTimer.callOnTimeout(this, &AngleControls::commit);
}

void AngleControls::setAngle(double angle)
{
    m_hasTypedAngle = false;
    if (!m_isTurnOpen)
        m_valueChangeTimer.stop();
    m_angle = angle;
    m_angleValueTxt->setText(angleText(angle));
    const QSignalBlocker blocker(m_angleSlider);
    m_angleSlider->setValue(qRound(angle * kStepsPerDegree));
}

void AngleControls::completeSoon()
{
    m_hasTypedAngle = false;
    m_isTurnOpen = true;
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
    setAngle(angle);
    m_handlers.didMoveSlider(angle, isFirstMovement);
    completeSoon();
}

void AngleControls::validateAngleValueText(const QString& text)
{
    static const QRegularExpression allowedCharacters("^[-|0-9.]+$");
    if (!allowedCharacters.match(text).hasMatch())
        m_angleValueTxt->setText(angleText(m_angle));
    m_hasTypedAngle = true;
    m_valueChangeTimer.start(kQuietAfterTyping);
}

void AngleControls::commit()
{
    const bool hasTypedAngle = m_hasTypedAngle;
    cancelCommit();
    if (hasTypedAngle) {
        setAngle(typedAngle(m_angleValueTxt->text()));
        m_handlers.didTypeAngle(m_angle);
    }
    m_handlers.didComplete();
}
