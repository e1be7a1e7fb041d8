/*
 * Drives a grid dialog from click to result. A click becomes a setting through the subclass's
 * mapping, goes to the delegate to be tried, and becomes current only when accepted. Until the
 * answer comes, OK and Cancel are disabled, a further click waits in `m_heldClick`, and a cancel
 * is only noted. A subclass must call `setGridView` and `addReadout` before the window loads.
 */
#include "Views/RawSettingPain/Grid/GridWindowController.h"

#include "Views/RawSettingPain/Grid/GridView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

GridWindowController::GridWindowController(GridWindowDelegate& delegate, SettingValue previous,
                                           std::string_view okKey, std::string_view cancelKey)
    : m_delegate(delegate),
      m_previous(previous),
      m_current(previous),
      m_btnCancel(addButton(cancelKey, "btnCancel", [this] { didPushCancel(); })),
      m_btnOK(addButton(okKey, "btnOK", [this] { didPushOK(); }))
{
    setContentWidth(0);
    m_btnOK->setFocus();
}

void GridWindowController::setGridView(GridView* view)
{
    m_gridView = view;
    view->setClickHandler([this](GridPosition position) { notifyMouseClicked(settingAt(position)); });
}

void GridWindowController::addReadout(const QString& firstCaption, const QString& secondCaption, int divisor)
{
    auto* line = new QHBoxLayout;
    const auto addValue = [this, line](const QString& caption, const char* objectName) {
        auto* label = new QLabel(this);
        label->setObjectName(objectName);
        // A fixed width keeps the line from shifting as the numbers change length.
        label->setFixedWidth(fontMetrics().horizontalAdvance("-0000"));
        line->addWidget(new QLabel(caption.trimmed(), this));
        line->addWidget(label);
        return label;
    };

    line->addStretch();
    m_firstValueLabel = addValue(firstCaption, "lblFirstValue");
    m_secondValueLabel = addValue(secondCaption, "lblSecondValue");
    line->addStretch();
    contentLayout()->addLayout(line);
    m_readoutDivisor = divisor;
}

void GridWindowController::windowDidLoad()
{
    // The first update can't be made in the constructor, since `positionOf` is pure virtual there.
    updateWindowSettings();
}

void GridWindowController::didPressReturn()
{
    (focusWidget() == m_btnCancel ? m_btnCancel : m_btnOK)->click();
}

void GridWindowController::didPressEscape()
{
    didPushCancel();
}

void GridWindowController::didPushCloseBox()
{
    didPushCancel();
}

void GridWindowController::notifyMouseClicked(SettingValue setting)
{
    if (m_isUpdating) {
        // Overwrites any click already held: of clicks A, B and C made while A is applied, B is
        // dropped and C comes next.
        m_heldClick = setting;
        return;
    }
    // Must precede the call, because the delegate may answer at once; set afterwards, it would
    // leave the dialog updating for good.
    setUpdating(true);
    m_delegate.gridWindowTrySetting(setting, [this, token = m_lifetime.token(), setting](bool isAccepted) {
        // The answer can arrive after the dialog is destroyed, so the token is checked before any
        // member is touched.
        if (token.isAlive())
            didApplyClick(setting, isAccepted);
    });
}

void GridWindowController::didApplyClick(SettingValue setting, bool isAccepted)
{
    if (isAccepted)
        m_current = setting;
    updateWindowSettings();
    setUpdating(false);

    // A cancel noted during the update takes precedence over a held click. The held one is cleared
    // as it is taken, so it is not applied twice.
    if (m_isCancelled)
        m_delegate.gridWindowDidEnd(std::nullopt);
    else if (const std::optional<SettingValue> held = std::exchange(m_heldClick, std::nullopt))
        notifyMouseClicked(*held);
}

void GridWindowController::setUpdating(bool isUpdating)
{
    m_isUpdating = isUpdating;
    m_btnOK->setEnabled(!isUpdating);
    m_btnCancel->setEnabled(!isUpdating);
    // Disabling OK passed the focus on, and Return after a click is meant to keep the value.
    if (!isUpdating)
        m_btnOK->setFocus();
}

void GridWindowController::updateWindowSettings()
{
    m_gridView->setSelectPosition(positionOf(m_current));
    m_firstValueLabel->setText(QString::number(m_current.value / m_readoutDivisor));
    m_secondValueLabel->setText(QString::number(m_current.value2 / m_readoutDivisor));
}

void GridWindowController::didPushOK()
{
    // Returning to the starting value counts as no choice, so OK then ends the dialog as Cancel
    // does.
    m_delegate.gridWindowDidEnd(m_current == m_previous ? std::nullopt : std::optional(m_current));
}

void GridWindowController::didPushCancel()
{
    // Escape and the close box get here even while the Cancel button is disabled; `didApplyClick`
    // then ends the dialog.
    m_isCancelled = true;
    if (!m_isUpdating)
        m_delegate.gridWindowDidEnd(std::nullopt);
}
