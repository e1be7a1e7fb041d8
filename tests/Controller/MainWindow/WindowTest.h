#pragma once

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/AppShell.h"
#include "Controller/MainWindow/MainWindow.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "support/RunningApplication.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class WindowTest : public testing::Test {
protected:
    static constexpr std::uint32_t kRed = 0xC03030;
    static constexpr std::uint32_t kGreen = 0x30C030;
    static constexpr std::uint32_t kBlue = 0x3030C0;
    static constexpr const char* kStockmode = "RawSetting_Stockmode";
    static constexpr const char* kAsShot = "Orvane";
    static constexpr const char* kMonochrome = "Grisant";

    // A.KDW is red, B.KDW green and C.KDW blue.
    void writeThreeRawFiles() const
    {
        writeKdw(app.path("A.KDW"), {.color = kRed, .shotNumber = 1});
        writeKdw(app.path("B.KDW"), {.color = kGreen, .shotNumber = 2});
        writeKdw(app.path("C.KDW"), {.color = kBlue, .shotNumber = 3});
    }

    // The colour in the middle of an area's picture.
    std::string colorOf(int areaIndex = -1) const
    {
        const Ref<QLNImageInfo> info =
            app.context().images().GetImageInfo(app.area(areaIndex).previewIndex());
        if (!info || !app.area(areaIndex).isShowEnableImage())
            return "none";
        const QImage image = QImage::fromData(info->GetData(), static_cast<int>(info->GetSize()));
        return nameOfColor(image.pixelColor(image.rect().center()));
    }

    // The colour in the middle of what an area paints, which may differ from the picture in its slot.
    std::string colorOnScreen(int areaIndex = -1) const
    {
        const QImage screen = app.area(areaIndex).contentView().grab().toImage();
        return nameOfColor(screen.pixelColor(screen.rect().center()));
    }

    // The colour whose counts in the histogram peak at the brightest level; "none" while it is empty.
    std::string colorOfHistogram() const
    {
        const auto& counts = app.window().histogram().histogramView()->histogramData();
        if (!counts)
            return "none";
        const auto peakLevel = [&](QLNCtrlHistogram::Channel channel) {
            const auto& levels = counts->at(channel);
            return std::distance(levels.begin(), std::ranges::max_element(levels));
        };
        const auto red = peakLevel(QLNCtrlHistogram::kRed);
        const auto green = peakLevel(QLNCtrlHistogram::kGreen);
        const auto blue = peakLevel(QLNCtrlHistogram::kBlue);
        if (red == green && green == blue)
            return "grey";
        return red > std::max(green, blue) ? "red" : green > blue ? "green" : "blue";
    }

    static std::string nameOfColor(const QColor& color)
    {
        if (color.saturation() < 40)
            return "grey";
        return color.hue() < 60 || color.hue() > 300 ? "red" : color.hue() < 180 ? "green" : "blue";
    }

    bool hasSettings(const std::string& name) const
    {
        return std::filesystem::exists(app.path(name) + ".quillon");
    }

    void split(const char* titleKey)
    {
        app.choose(titleKey);
        app.settle();
    }

    // A click on the middle of an area of two side by side, through the window, with nothing waited for.
    void pressArea(int index)
    {
        const QWidget& pane = *app.window().previewPainView;
        const QPoint spot(pane.width() * (1 + 2 * index) / 4, pane.height() / 2);
        QTest::mouseClick(app.window().windowHandle(), Qt::LeftButton, {}, pane.mapTo(&app.window(), spot));
    }

    void clickArea(int index, bool waits = true)
    {
        pressArea(index);
        ASSERT_TRUE(waitUntil([&] { return app.area(index).isActive(); }));
        // The area's file is loaded as the one being edited.
        if (waits)
            app.settle();
    }

    // Two areas side by side, the right one given the second file through the strip and the left one, which
    // still shows the first, made active again.
    void showSideBySideWithTheLeftActive(const std::string& left, const std::string& right)
    {
        app.click(left);
        split("MENU_SPLIT_SIDE_BY_SIDE");
        clickArea(1);
        app.click(right);
        clickArea(0);
    }

    // Opens the active area's context menu and hands its items over, by their tags.
    void withPreviewMenu(const std::function<void(std::map<PreviewMenuTag, QAction*>&)>& use)
    {
        const WhenShown<QMenu> opened([&](QMenu& menu) {
            std::map<PreviewMenuTag, QAction*> items;
            for (QAction* item : menu.actions())
                items[static_cast<PreviewMenuTag>(item->data().toInt())] = item;
            use(items);
            menu.close();
        });
        QWidget& view = app.area().contentView();
        QContextMenuEvent event(QContextMenuEvent::Mouse, view.rect().center(),
                                view.mapToGlobal(view.rect().center()));
        QApplication::sendEvent(&view, &event);
        ASSERT_TRUE(waitUntil([&] { return opened.count() == 1; }));
        app.settle();
    }

    std::string colorOfFile(const std::string& name) const
    {
        const QImage image(QString::fromStdString(app.path(name)));
        return image.isNull() ? "none" : nameOfColor(image.pixelColor(image.rect().center()));
    }

    static ErrorAlertWindowController* alert() { return visibleWindow<ErrorAlertWindowController>(); }
    static ProcessingStatus status() { return AppShell::shared().getProcessingStatus(); }
    SplitMode splitMode() const { return app.window().previewPainView->splitMode(); }

    RunningApplication app;
};
