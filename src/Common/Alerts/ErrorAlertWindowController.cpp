#include "Common/Alerts/ErrorAlertWindowController.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kListSize(520, 200);

} // namespace

ErrorAlertWindowController::ErrorAlertWindowController()
    : m_btnOKErrorAlert(addButton("BUTTON_OK", "btnOKErrorAlert", [this] { didPushOKButton(); })),
      m_warnListView(new QListWidget(this))
{
    setObjectName("ErrorAlertWindowController");
    m_warnListView->setObjectName("warnListView");
    m_warnListView->setMinimumWidth(kListSize.width());
    m_warnListView->setFixedHeight(kListSize.height());
    m_warnListView->setSelectionMode(QAbstractItemView::NoSelection);
    m_warnListView->setWordWrap(true);
    m_warnListView->setSpacing(2);
    m_warnListView->hide();
    contentLayout()->addWidget(m_warnListView);
    setKeyButtons(m_btnOKErrorAlert, nullptr);
    m_btnOKErrorAlert->setFocus();
}

void ErrorAlertWindowController::setWarningList(const QStringList& lines)
{
    onMainThread([this, lines] {
        m_warnListView->clear();
        m_warnListView->addItems(lines);
        m_warnListView->show();
        alertMessageText()->hide();
    });
}

void ErrorAlertWindowController::didPushOKButton()
{
    if (delegate())
        delegate()->delegateAlertWindowControllerClose(this, errorStatus());
}
