#include "WindowTest.h"

#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"

#include <QListWidget>
#include <QPointer>

using Attention = WindowTest;

TEST_F(Attention, OneDialogShowsTheLatestKnownCode)
{
    app.launch();
    AttentionPresenter& attention = *app.context().attention;
    attention.setCameraError(0x1234, "unknown");
    EXPECT_EQ(alert(), nullptr);

    attention.setCameraError(QDEV_ERROR_WRITE, "<b>A.KDW");
    const QPointer first(alert());
    attention.setCameraError(QDEV_ERROR_WRITE, "<b>A.KDW");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->alertTitleText()->text(), Platform::text("ERROR_ALERT_MESSAGE_ERROR_WRITE_MSG"));

    attention.setCameraError(QDEV_ERROR_WRITE, "B.KDW");
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(alert()->alertMessageText()->text(), "B.KDW");
}

TEST_F(Attention, WarningsErrorsAndALateFailureAreShownInTurn)
{
    app.launch();
    AttentionPresenter& attention = *app.context().attention;
    attention.warningList = {"forced.KDW"};
    attention.errorList = {"failed.KDW"};
    attention.showAttentionDialog({}, "warned", true, ErrorStatus::ThenPasteErrors);
    attention.setCameraErrorAfterList(QDEV_ERROR_FILE_READ, "late.KDW");

    for (const char* name : {"forced.KDW", "failed.KDW"}) {
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->warnListView()->item(0)->text(), name);
        // Placed with its list in, the dialog has its top-right corner at the window's centre.
        const QRect frame = alert()->frameGeometry();
        EXPECT_EQ(QPoint(frame.x() + frame.width(), frame.y()), app.window().frameGeometry().center());
        alert()->btnOKErrorAlert()->click();
    }
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertMessageText()->text(), "late.KDW");
    alert()->close();
    EXPECT_TRUE(waitUntil([] { return alert() == nullptr; }));
}

TEST_F(Attention, AFatalErrorFromTheCameraMonitorEndsTheApplicationOnceAnswered)
{
    app.launch();
    failCall("OpenUSB", QDEV_ERROR_SETTING_FILES_DAMAGED);
    auto& dialog = waitForWindow<ErrorAlertWindowController>();
    failCall("OpenUSB", 0);
    EXPECT_FALSE(app.delegate().isTerminated());
    dialog.btnOKErrorAlert()->click();
    EXPECT_TRUE(waitUntil([&] { return app.delegate().isTerminated(); }));
}
