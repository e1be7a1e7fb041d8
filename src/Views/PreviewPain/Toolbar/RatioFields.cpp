/*
 * Lets the user type the width and height of a crop ratio, and keeps both in the settings. An edit
 * passes from didEdit() to the stored term and the saved configuration, and starts a two-second
 * timer shared by both fields. The timer, the Return key, a loss of focus or commitNow() leads to
 * commit(), which tells the owner that the ratio changed but passes no values, so the receiver has
 * to read the settings.
 */
#include "Views/PreviewPain/Toolbar/RatioFields.h"

#include "Platform/Gui/Text.h"
#include "Views/PreviewPain/PreviewSettings.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

constexpr auto kQuietAfterTyping = 2s;

// Accepts 1 to 99999. An empty text, "0" and "000" fail, and five digits cannot overflow toInt().
bool validateRatioVal(const QString& text)
{
    static const QRegularExpression upToFiveDigits(QRegularExpression::anchoredPattern("[0-9]{1,5}"));
    return upToFiveDigits.match(text).hasMatch() && text.toInt() != 0;
}

} // namespace

RatioFields::RatioFields(std::function<void()> didChangeRatio, QWidget* parent)
    : QWidget(parent), m_didChangeRatio(std::move(didChangeRatio))
{
    setObjectName("cropRatioFields");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 0, 0);
    row->setSpacing(4);
    addField("cropRatioWValue", "TOOLBAR_IMAGE_CROP_W", "TOOLTIP_IMAGE_CROP_W",
             PreviewSettings::config().CropRatioWidth);
    addField("cropRatioHValue", "TOOLBAR_IMAGE_CROP_H", "TOOLTIP_IMAGE_CROP_H",
             PreviewSettings::config().CropRatioHeight);

    m_valueRatioTimer.setSingleShot(true);
    m_valueRatioTimer.setInterval(kQuietAfterTyping);
    m_valueRatioTimer.callOnTimeout(this, &RatioFields::commit);
}

void RatioFields::commitNow()
{
    if (isCommitPending())
        commit();
}

bool RatioFields::eventFilter(QObject*, QEvent* event)
{
    // A field's own editingFinished() stays silent when nothing was changed.
    if (event->type() == QEvent::FocusOut && isVisible())
        commit();
    // The event is only watched: returning true would keep it from the field.
    return false;
}

void RatioFields::addField(const char* name, const char* labelKey, const char* toolTipKey,
                           Setting<std::int64_t>& term)
{
    auto* label = new QLabel(Platform::text(labelKey), this);
    label->setToolTip(Platform::text(toolTipKey));

    auto* field = new QLineEdit(QString::number(term.get()), this);
    field->setObjectName(name);
    field->setAccessibleName(label->toolTip());
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(fontMetrics().horizontalAdvance("999999") + 4);
    field->installEventFilter(this);
    // The lambda keeps a reference to the setting, which must therefore outlive the field.
    connect(field, &QLineEdit::textEdited, this, [this, field, &term] { didEdit(*field, term); });
    connect(field, &QLineEdit::returnPressed, this, &RatioFields::commit);

    layout()->addWidget(label);
    layout()->addWidget(field);
}

void RatioFields::didEdit(QLineEdit& field, Setting<std::int64_t>& term)
{
    if (!validateRatioVal(field.text())) {
        // Falls back to the last valid term. The timer is left alone, so an earlier valid edit is
        // still reported.
        field.setText(QString::number(term.get()));
        return;
    }
    term = field.text().toInt();
    MainController::GetInstance()->m_preferenceController->SaveConfig();
    m_valueRatioTimer.start();
}

void RatioFields::commit()
{
    // Stopping the timer first keeps a commit by Return or focus loss from being repeated when the
    // quiet time ends.
    cancelCommit();
    m_didChangeRatio();
}
