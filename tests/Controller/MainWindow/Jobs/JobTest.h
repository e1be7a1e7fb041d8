#pragma once

#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/MainWindow/WindowTest.h"
#include "Controller/Progress/ProgressGenericWindowController.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"

#include <QListWidget>

#include <algorithm>

using Names = std::vector<std::string>;

class JobTest : public WindowTest {
protected:
    // 01.KDW is red, 02.KDW green, 03.KDW blue, 04.KDW red again, and so on.
    Names writeRawFiles(int count) const
    {
        constexpr std::uint32_t kColors[] = {kRed, kGreen, kBlue};
        Names names;
        for (int number = 1; number <= count; ++number) {
            names.push_back((number < 10 ? "0" : "") + std::to_string(number) + ".KDW");
            writeKdw(app.path(names.back()), {.color = kColors[(number - 1) % 3], .shotNumber = number});
        }
        return names;
    }

    // What the disk holds, in name order and without the sidecars.
    static Names picturesIn(const std::string& folder, const std::string& extension = {})
    {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::filesystem::path& path = entry.path();
            if (extension.empty() ? path.extension() != ".quillon" : path.extension() == extension)
                names.push_back(path.filename());
        }
        std::ranges::sort(names);
        return names;
    }

    void run(const std::string& titleKey)
    {
        app.choose(titleKey);
        app.settle();
    }

    static void push(const QWidget& window, const char* button)
    {
        child<QAbstractButton>(window, button).click();
    }

    static void answerStopQuestion(const char* button)
    {
        push(waitForWindow<ConfirmAlertWindowController>(), button);
    }

    static void reach(const CallLatch& latch)
    {
        if (!waitUntil([&] { return latch.reached(); }))
            throw std::runtime_error("the held call was not made");
    }

    // Lets the held call go on, or fail with the code, and waits for the next.
    static void step(CallLatch& latch, const std::string& call, std::int64_t code = QDEV_OK)
    {
        failCall(call, code);
        latch.releaseOne();
        reach(latch);
        failCall(call, QDEV_OK);
    }

    static constexpr const char* kWrite = "FAILURE_CAUSE_WRITE";

    // A line of a failure list: the file and the cause that its code tells.
    static std::string failed(const std::string& name, const char* causeKey)
    {
        return name + ": " + Platform::text(causeKey).toStdString();
    }

    // Checks the list dialog that is showing, and answers it.
    static void expectList(const char* messageKey, const Names& expected)
    {
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitleText()->text().toStdString(), Platform::text(messageKey).toStdString());
        Names listed;
        for (int row = 0; row < alert()->warnListView()->count(); ++row)
            listed.push_back(alert()->warnListView()->item(row)->text().toStdString());
        EXPECT_EQ(listed, expected);
        alert()->btnOKErrorAlert()->click();
    }

    // What holds after every job, however it ended.
    void expectWindowGivenBack()
    {
        app.settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(app.workspace.heldSleepAssertions, 0);
        EXPECT_TRUE(app.isEnabled("MENU_REFRESH"));

        const std::size_t count = app.strip().size();
        writeJpeg(app.path("late.jpg"), {.shotNumber = 999});
        app.wakeWatch();
        EXPECT_TRUE(waitUntil([&] { return app.strip().size() > count; })) << "the folder watch still sleeps";
    }
};
