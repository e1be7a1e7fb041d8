/*
 * Measures how the thumbnail pane's time and memory grow with the size of a folder, and how close
 * its loading comes to bare decoding. Each Browser registers its files with the shared
 * MainController and drives a real pane through synthetic events, waiting until the pane has
 * caught up so that the wait is part of the time. The measurements run one after the other on the
 * main thread and hand their ratios to Bench, which decides the exit status. MainController must
 * be initialised before the first Browser is made and ended after the last is gone.
 */
#include "Platform/Gui/MainLoop.h"
#include "Platform/Gui/Theme.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Loading/ThumbnailDecoder.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>

#include <malloc.h>

#include <array>

namespace {

// Fixes how many cells are in view, and with that how much each scroll or reopening has to load.
constexpr QSize kPaneSize(1500, 240);
constexpr int kRuns = 9;

void settle()
{
    // Work from the main queue can post Qt events and the other way round, so one pass over each
    // could leave some behind.
    for (int round = 0; round < 3; ++round) {
        Testing::flushMainQueue();
        QCoreApplication::processEvents();
    }
}

// A pane that shows a folder of one picture file under many IDs, each of which is read by itself.
class Browser {
public:
    Browser(const std::string& fileName, int count)
    {
        for (int number = 0; number < count; ++number) {
            m_fileIDs.push_back("IMG_" + std::to_string(number) + "_JPG_5242880_20240501101530");
            const auto record = MakeRef<QLNFileInfo>(m_fileIDs.back(), Testing::home(), fileName);
            record->m_supported = 1;
            MainController::GetInstance()->m_fileController->AddFileInfo(record);
        }
        m_pane.resize(kPaneSize);
        m_pane.show();
        // A reload follows a resize after a moment, and must not fall into a measurement.
        Platform::MainLoop::runFor(std::chrono::milliseconds(300));
    }

    int cellCount() const { return static_cast<int>(strip().visibleItems().size()); }

    void open()
    {
        m_pane.setDataSource(m_fileIDs);
        waitForPictures();
    }

    // Puts the pane back to a state without pictures, so that the next open() has to load them
    // again. An image left in a view would end waitForPictures() too early, since that looks only
    // for null images.
    void close()
    {
        m_pane.setDataSource({});
        settle();
        // The cast is unchecked: only a ThumbnailImageView may carry this object name below the
        // pane.
        for (QWidget* view : m_pane.findChildren<QWidget*>("thumbnailImageView"))
            static_cast<ThumbnailImageView*>(view)->cleraImage();
        ThumbnailReader::DestroyInstance();
    }

    void scrollTo(int index)
    {
        strip().documentView()->scrollPoint(index * strip().documentView()->stripGeometry().step());
        waitForPictures();
    }

    // Sends the press and release straight to the cell, without going through a position in the
    // window. The index must have a cell in the strip, so callers scroll near it first.
    void click(int index)
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, {}, {}, Qt::LeftButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(strip().itemAtIndex(index), &event);
        }
        settle();
    }

    // Settles after the press as well as the release, so that what the press sets off is done
    // before the key goes up.
    void tap(Qt::Key key)
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {});
            QCoreApplication::sendEvent(&m_pane, &event);
            settle();
        }
    }

    // The work of a user at the far end of the folder, where a search from the front would take longest.
    int nearEnd() const { return static_cast<int>(m_fileIDs.size()) - 50; }

    void scrollSteps()
    {
        // Goes from 19 cells past nearEnd() down to it and back up to 20 past it.
        for (int step = 0; step < 40; ++step)
            scrollTo(nearEnd() + std::abs(step - 19));
        // Ends where compare() had scrolled to, so that every run covers the same way.
        scrollTo(nearEnd());
    }

    void clicks()
    {
        // Goes round four neighbouring cells and ends on nearEnd() + 3, the one compare() clicks
        // beforehand. So each click, the first of a run included, lands on another cell than the
        // one before.
        for (int step = 0; step < 40; ++step)
            click(nearEnd() + step % 4);
    }

    void arrowKeys()
    {
        // Ten pairs of Left and Right cancel out, so the runs do not drift along the folder.
        for (int step = 0; step < 20; ++step)
            tap(step % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
    }

    void selectAllAndClick()
    {
        // Selects everything anew before each click, so that both clicks start from a full
        // selection.
        for (const int index : {nearEnd(), nearEnd() + 1}) {
            m_pane.selectAll();
            settle();
            click(index);
        }
    }

private:
    ThumbnailScrollView& strip() const { return *m_pane.thumbnailScrollView(); }

    // Returns only when each cell in view has an image. The cells are listed once, after settle()
    // has given the pane its chance to lay them out.
    void waitForPictures()
    {
        settle();
        const auto isBlank = [](const ThumbnailItem* item) {
            return item->thumbnailImageView()->image().isNull();
        };
        const std::vector<ThumbnailItem*> items = strip().visibleItems();
        while (std::any_of(items.begin(), items.end(), isBlank))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::vector<std::string> m_fileIDs;
    ThumbnailPainView m_pane;
};

// The least work that a screenful can take: the same number of decodes on as many threads as
// ThumbnailReader uses, with no pane.
void decodeOnFiveThreads(const std::string& path, int count)
{
    // Declared before the threads, which join when the array is destroyed, so the counter outlives
    // its last use.
    std::atomic<int> remaining = count;
    std::array<std::jthread, ThumbnailReader::kThreadCount> threads;
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // Each thread claims a decode by the value before the decrement, so exactly count of
            // them happen even though the counter ends below zero.
            while (remaining-- > 0) {
                QImageReader reader(QString::fromStdString(path));
                // Has to come before read(), so that the JPEG decoder can shrink while it decodes.
                // A 6000 x 4000 picture becomes kThumbnailEdge wide and two thirds of that high.
                reader.setScaledSize(
                    reader.size().scaled(kThumbnailEdge, kThumbnailEdge, Qt::KeepAspectRatio));
                benchmark::DoNotOptimize(reader.read());
            }
        });
    }
}

void measureScreenful()
{
    const std::string path =
        Testing::writeJpeg(Testing::home() + "/large.JPG", {.width = 6000, .height = 4000, .detailed = true});
    Browser browser("large.JPG", 100);
    // Opened once outside the timing, because the number of cells is known only when the pane has
    // laid them out.
    browser.open();
    const int cellCount = browser.cellCount();
    const auto reopen = [&] {
        browser.close();
        browser.open();
    };
    Bench::expectAtMost("a screenful of 24-megapixel files / bare decodes",
                        Bench::ratio(
                            reopen, [&] { decodeOnFiveThreads(path, cellCount); }, kRuns),
                        1.5);
}

// Runs the same work on a large and a small folder and checks the ratio of their times. Both panes
// are brought to the same place near their end with the same cell clicked, which the works rely on
// and restore.
void compare(std::string_view name, void (Browser::*work)(), int count, int baselineCount, double target)
{
    Browser browser("small.JPG", count);
    Browser baseline("small.JPG", baselineCount);
    for (Browser* each : {&browser, &baseline}) {
        each->open();
        each->scrollTo(each->nearEnd());
        each->click(each->nearEnd() + 3);
    }
    Bench::expectAtMost(name, Bench::ratio([&] { (browser.*work)(); }, [&] { (baseline.*work)(); }, kRuns),
                        target);
}

double heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted apart from the rest, so both are added.
    // Freed memory that the allocator keeps does not count.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void measureMemory()
{
    Browser browser("small.JPG", 10000);
    browser.open();
    const auto scrollThrough = [&](int first, int last) {
        // Stops at every fifth file and waits for its pictures, so 0 to 300 makes 60 stops.
        for (int index = first; index < last; index += 5)
            browser.scrollTo(index);
        return heapInUse();
    };
    // Taken in a statement of its own, because it must come before the longer scroll. The list of
    // 10,000 files weighs on both figures, so growth beyond 5% comes from the scrolling.
    const double early = scrollThrough(0, 300);
    Bench::expectAtMost("memory after scrolling past 3,000 files / 300", scrollThrough(300, 3000) / early,
                        1.05);
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QApplication application(argc, argv);
    Platform::applyDarkTheme();
    const Platform::MainLoop mainLoop;
    // Browser's constructor adds its records to the controller's m_fileController, so this comes
    // before any measurement.
    MainController::GetInstance()->Init();
    Testing::writeJpeg(Testing::home() + "/small.JPG");

    measureScreenful();
    // The records of the large folder are in the core for both sides, so this measures the pane.
    compare("scroll step with 10,000 files / 100", &Browser::scrollSteps, 10000, 100, 1.5);
    compare("click with 10,000 files / 100", &Browser::clicks, 10000, 100, 1.5);
    compare("arrow key with 10,000 files / 100", &Browser::arrowKeys, 10000, 100, 1.5);
    measureMemory();
    // Selecting all may cost time in proportion to the files: four times as many may take 4 times
    // as long, and 4.6 leaves 15% on top.
    compare("select all and click with 40,000 files / 10,000", &Browser::selectAllAndClick, 40000, 10000,
            4.6);

    // Each Browser was local to its measurement, so no pane is left when the core ends.
    MainController::GetInstance()->End();
    return Bench::exitStatus();
}
