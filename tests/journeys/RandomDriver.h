#pragma once

#include "Platform/SafeFile.h"
#include "support/RunningApplication.h"

#include <deque>
#include <optional>
#include <random>
#include <set>

class MenuItem;

namespace Testing {

// An impatient user and a hostile world: gives the window random commands without waiting for their end,
// answers its questions at random, and meanwhile pulls the cable, fails and stalls the camera's calls, and
// adds and removes files, and fails the application's own writes. The seed fixes the dice, but not the order
// in which threads run.
//
// Saving a crop over its source is the one command with which it replaces a picture. It never edits or rates
// the file named kSparedFile.
class RandomDriver {
public:
    static constexpr const char* kSparedFile = "SPARED.KDW";

    RandomDriver(RunningApplication& app, unsigned seed);

    // Takes the steps, then ends every fault, question and crop. False if the window never came to rest.
    bool run(int stepCount);

    // The last steps, for the message of a failure.
    std::string recentSteps() const;
    // The steps before the spared file first had a sidecar, if it had one.
    const std::string& stepsBeforeSparedSidecar() const { return m_stepsBeforeSparedSidecar; }

    // By name in the folder: the files that were shown or selected when the user chose, pasted or applied
    // settings, and crops saved under a name that the user typed.
    const std::set<std::string>& givenSettings() const { return m_givenSettings; }
    // Those that were selected for a conversion, which gives its new file settings and leaves the source
    // alone.
    const std::set<std::string>& converted() const { return m_converted; }
    // The pictures on which the user saved a crop.
    const std::set<std::string>& croppedOver() const { return m_croppedOver; }
    // The files that appeared without the user: they are nobody's copy.
    const std::set<std::string>& visitors() const { return m_visitors; }

private:
    void takeNextStep();
    void actAsUser();
    void actAsWorld();
    void windDown();

    void answerWindow(QWidget& window);
    void answerPopup(QWidget& popup);
    void chooseMenuItem();
    void clickThumbnail();
    void openSetting();
    void dragInPreview();
    void useCropTool();
    void useProfilePane();
    void failWrites();
    void endFaults();

    bool mayEdit() const;
    void noteGivenSettings(std::set<std::string>& files);
    void note(const std::string& step);
    int roll(int sides) { return static_cast<int>(m_dice() % sides); }
    template <typename List>
    auto pick(const List& list)
    {
        return list[roll(static_cast<int>(std::size(list)))];
    }

    RunningApplication& m_app;
    std::mt19937 m_dice;
    int m_stepsLeft = 0;
    std::optional<CallLatch> m_stall;
    std::set<std::string> m_failingCalls;
    std::optional<Platform::ScopedFileFault> m_writeFault;
    std::set<std::string> m_givenSettings;
    std::set<std::string> m_converted;
    std::set<std::string> m_croppedOver;
    std::set<std::string> m_visitors;
    std::deque<std::string> m_recentSteps;
    std::string m_stepsBeforeSparedSidecar;
};

} // namespace Testing
