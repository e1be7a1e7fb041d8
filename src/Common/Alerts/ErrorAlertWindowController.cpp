#include "Common/Alerts/ErrorAlertWindowController.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's width, and the tallest it grows before it scrolls.
constexpr QSize kListSize(520, 200);
// What an item of the list takes beside its text: the view's own margin within each row.
constexpr int kItemMargin = 4;

// As tall as its lines, wrapped at the list's width, or as tall as it may be.
int listHeightFor(const QListWidget& list, const QStringList& lines)
{
    const int frame = 2 * list.frameWidth();
    const int textWidth = kListSize.width() - frame - 2 * (list.spacing() + kItemMargin);
    int height = frame;
    for (const QString& line : lines) {
        const QRect wrapped =
            list.fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), Qt::TextWordWrap, line);
        height += wrapped.height() + 2 * list.spacing() + kItemMargin;
    }
    return std::min(height, kListSize.height());
}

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
        m_warnListView->setFixedHeight(listHeightFor(*m_warnListView, lines));
        m_warnListView->show();
        alertMessageText()->hide();
    });
}

void ErrorAlertWindowController::didPushOKButton()
{
    if (delegate())
        delegate()->delegateAlertWindowControllerClose(this, errorStatus());
}
