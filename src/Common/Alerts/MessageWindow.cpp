/*
 * Stacks a bold heading over a message label and sends the text setters through one helper that
 * runs them on the window's thread.
 */
#include "Common/Alerts/MessageWindow.h"

#include "Common/MessageLabel.h"

#include <QVBoxLayout>

namespace {

constexpr int kGapBelowHeading = 8;

} // namespace

MessageWindow::MessageWindow()
    : m_alertTitleText(new MessageLabel(this)), m_alertMessageText(new MessageLabel(this))
{
    m_alertTitleText->setObjectName("alertTitleText");
    m_alertMessageText->setObjectName("alertMessageText");

    QFont bold = font();
    bold.setBold(true);
    m_alertTitleText->setFont(bold);
    // The gap is the heading's own, so that it goes when there is no heading.
    m_alertTitleText->setContentsMargins(0, 0, 0, kGapBelowHeading);

    auto* texts = new QVBoxLayout;
    // The heading's bottom margin is the whole gap, so spacing here would add to it.
    texts->setSpacing(0);
    texts->addWidget(m_alertTitleText);
    texts->addWidget(m_alertMessageText);
    contentLayout()->addLayout(texts);
}

void MessageWindow::setTitleTextValue(const QString& text)
{
    onMainThread([this, text] { setWindowTitle(text); });
}

void MessageWindow::setAlertTitleTextValue(const QString& text)
{
    onMainThread([this, text] { m_alertTitleText->setText(text); });
}

void MessageWindow::setAlertMessageTextValue(const QString& text)
{
    onMainThread([this, text] { m_alertMessageText->setText(text); });
}

void MessageWindow::onMainThread(std::function<void()> task)
{
    // From another thread the task is queued and not waited for, so the caller returns before the
    // text changes. Tasks must therefore capture their data by value, as the setters do.
    QMetaObject::invokeMethod(this, std::move(task), Qt::AutoConnection);
}
