/*
 * Tests the bounded request queue on its own and then the reader, whose threads call a delegate to
 * produce images. The delegate counts its calls, and the tests wait on or compare those counts
 * because the work happens on other threads. The cache is tested directly, through registering and
 * finding images.
 */
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"

#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <atomic>

using testing::ElementsAre;
using Testing::waitUntil;

namespace {

// The reader's threads write the counters while the test thread reads them, hence the atomics.
class Target final : public ThumbnailReaderDelegate {
public:
    QImage readThumbnailImage(const ThumbnailSource& source, const QImage& cacheImage) override
    {
        // Hits are counted before served, so a test that has seen served reach its number also
        // sees the matching hit. Both come before the throw, which makes a failed request count as
        // served.
        cacheHits += cacheImage.isNull() ? 0 : 1;
        ++served;
        if (source.fileID == "huge")
            throw std::bad_alloc();
        return image;
    }

    const QImage image{1, 1, QImage::Format_RGB32};
    std::atomic<int> served = 0;
    std::atomic<int> cacheHits = 0;
};

ThumbnailSource file(std::string fileID)
{
    ThumbnailSource source;
    source.fileID = std::move(fileID);
    return source;
}

std::vector<std::string> drain(ThumbnailQueue& queue)
{
    std::vector<std::string> fileIDs;
    // Checking the count first means that getRequest is never called on an empty queue.
    while (queue.count() > 0)
        fileIDs.push_back(queue.getRequest()->source.fileID);
    return fileIDs;
}

TEST(ThumbnailQueue, ServesTheNewestFirstAndDropsWhatIsOvertaken)
{
    const std::shared_ptr<Target> views[] = {std::make_shared<Target>(), std::make_shared<Target>(),
                                             std::make_shared<Target>(), std::make_shared<Target>()};
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> requests;
        std::vector<std::string> served;
    } cases[] = {
        {"full", {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}}, {"d", "c", "b"}},
        {"same view", {{"a", 0}, {"b", 1}, {"c", 0}}, {"c", "b"}},
        {"same file", {{"a", 0}, {"b", 1}, {"a", 2}}, {"a", "b"}},
        {"only the first match goes", {{"a", 0}, {"b", 1}, {"b", 0}}, {"b", "b"}},
    };
    for (const auto& [what, requests, served] : cases) {
        ThumbnailQueue queue(3);
        for (const auto& [fileID, view] : requests)
            queue.addRequest({file(fileID), views[view]});
        EXPECT_EQ(drain(queue), served) << what;
    }
}

TEST(ThumbnailReader, NoRequestIsLeftAsleepAndAFailureCostsOnlyItself)
{
    ThumbnailReader reader;
    const auto target = std::make_shared<Target>();
    // Each request arrives just as the threads go back to waiting.
    for (int round = 1; round <= 300; ++round) {
        reader.requestImageFile(file(round % 10 == 0 ? "huge" : "a"), target);
        // One request at a time is outstanding, so the count cannot run past the round. Every
        // tenth request throws, and the wait in the next round fails if that stopped the reader.
        ASSERT_TRUE(waitUntil([&] { return target->served == round; }));
    }
    EXPECT_GT(target->cacheHits, 0);
}

TEST(ThumbnailReader, CacheForgetsWhatWasServedLeastRecently)
{
    ThumbnailReader reader;
    const QImage image(1, 1, QImage::Format_RGB32);
    for (int number = 0; number < 101; ++number)
        reader.registerCacheImage(image, std::to_string(number));
    // 101 images fit. Renewing "0" leaves "1" as the oldest, so "new" pushes out "1". Registering
    // a null image removes "3", and "2" remains untouched.
    reader.registerCacheImage(reader.findCacheImage("0"), "0");
    reader.registerCacheImage(image, "new");
    reader.registerCacheImage({}, "3");

    std::vector<bool> isCached;
    for (const char* fileID : {"0", "1", "2", "3", "new"})
        isCached.push_back(!reader.findCacheImage(fileID).isNull());
    EXPECT_THAT(isCached, ElementsAre(true, false, true, false, true));
}

TEST(ThumbnailReader, EndsWithRequestsPendingAndTargetsGone)
{
    for (int round = 0; round < 20; ++round) {
        std::weak_ptr<Target> lastTarget;
        {
            ThumbnailReader reader;
            for (int number = 0; number < 200; ++number) {
                const auto target = std::make_shared<Target>();
                reader.requestImageFile(file(std::to_string(number)), target);
                // Keeps no ownership, so after the inner block the target can only be alive if the
                // reader's threads or queue left a reference behind. Repeating this 20 times
                // varies the moment at which the reader is destroyed.
                lastTarget = target;
            }
        }
        EXPECT_TRUE(lastTarget.expired());
    }
}

} // namespace
