#include "Platform/Gui/OpenRequests.h"
#include "support/Waiting.h"

#include <QLocalSocket>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;

namespace {

constexpr char kName[] = "requests-test";

// As a later copy would, from outside the main loop.
bool sendFromAnotherThread(const std::vector<std::string>& paths)
{
    bool isSent = false;
    std::thread([&] { isSent = Platform::sendOpenRequest(kName, paths); }).join();
    return isSent;
}

} // namespace

TEST(OpenRequests, PathsArriveByteForByteAndOnlyWhileTheServerLives)
{
    EXPECT_FALSE(sendFromAnotherThread({"/nobody/listens.jpg"}));

    std::vector<std::vector<std::string>> received;
    {
        const Platform::OpenRequestServer server(
            kName, [&](std::vector<std::string> paths) { received.push_back(std::move(paths)); });
        ASSERT_TRUE(server.isListening());

        // A stray request that is not one of ours is dropped, and the next is taken as usual.
        QLocalSocket stray;
        stray.connectToServer(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                              kName);
        ASSERT_TRUE(stray.waitForConnected());
        stray.write("\xff\xff\xff\xff garbage");
        stray.disconnectFromServer();

        // A request without paths, which only asks for the window, arrives as one.
        const std::string strange = "/photos/line\nbreak \xff\xfe.KDW";
        ASSERT_TRUE(sendFromAnotherThread({}));
        ASSERT_TRUE(Testing::waitUntil([&] { return received.size() == 1; }));
        ASSERT_TRUE(sendFromAnotherThread({"/photos/A.jpg", "relative.jpg", strange}));
        ASSERT_TRUE(Testing::waitUntil([&] { return received.size() == 2; }));
        EXPECT_THAT(received, ElementsAre(testing::IsEmpty(), ElementsAre("/photos/A.jpg", strange)));
    }
    EXPECT_FALSE(sendFromAnotherThread({"/photos/A.jpg"}));
}
