#pragma once
// The course of a run, read once per simulated second from the save record, the configs and the
// city: when the milestones of the content fall (the first affordable upgrade, each unlock, each
// area's first clearing, offices at their top level, the last upgrade, the end of the content),
// how long the player waited at most with nothing to buy, and whether the run kept moving. It
// only reads; the scripted player and the whole-game tests take their measure of a game here.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lawn::app {

class Timeline {
public:
    // How far the content is taken, at one moment.
    struct Standing {
        int upgradesBought = 0, upgrades = 0;
        int officesAtTop = 0, offices = 0;
        int officeLevels = 0;
        // Areas the player owns or can buy, those of them bought, and those bought and cleared
        // at least once.
        int areasBought = 0, areasDone = 0, areas = 0;
        int clearings = 0;
        int missionsDone = 0, missions = 0;
        int tutorialsDone = 0, tutorials = 0;
        // Something the player can buy now: a global upgrade or an office level.
        bool affordable = false;
        std::uint64_t bills = 0;
        // What the rest of the content costs in Bills: upgrades not bought, office levels to go.
        std::uint64_t billsToSpend = 0;

        // Nothing left to buy or do: every upgrade, every office at its top level, every area
        // bought and cleared, every mission and tutorial done.
        bool Complete() const;
        // Grows with every purchase, level, clearing, mission and tutorial.
        long Progress() const;
    };

    struct Milestone {
        double seconds = 0.0;
        std::string what;
    };

    // The game as it stands; nothing while the city and the save record are not up.
    static std::optional<Standing> Read();

    // One look at the game, `seconds` into the run; new milestones are kept (and returned).
    std::vector<Milestone> Sample(double seconds);

    const std::vector<Milestone>& Milestones() const { return milestones; }
    const std::optional<Standing>& Last() const { return last; }
    // The longest time with nothing affordable while content was left, and when it began.
    double LongestWait() const { return longestWait; }
    double LongestWaitStart() const { return longestWaitStart; }
    // When the content ran out; nothing while it lasts.
    std::optional<double> EndOfContent() const { return endOfContent; }
    // The most Bills held at once while content was left, and when.
    std::uint64_t PeakBills() const { return peakBills; }
    double PeakBillsAt() const { return peakBillsAt; }
    // Bills earned in each window of kIncomeWindow seconds (spending counted back in).
    static constexpr double kIncomeWindow = 300.0;
    const std::vector<std::uint64_t>& IncomeByWindow() const { return incomeByWindow; }
    // The summary lines printed after a run.
    std::vector<std::string> Summary() const;

private:
    void Note(double seconds, std::string what, std::vector<Milestone>& fresh);

    std::optional<Standing> last;
    std::set<int> bought;
    std::map<int, int> areaStates;
    std::set<int> clearedAreas;
    std::set<int> officesAtTop;
    std::set<int> missionsDone;
    std::map<int, int> officeLevels;
    std::uint64_t earned = 0;
    std::uint64_t surplus = 0;
    std::vector<std::uint64_t> incomeByWindow;
    bool affordableSeen = false;
    bool tutorialsDoneSeen = false;
    std::optional<double> waitingSince;
    double longestWait = 0.0, longestWaitStart = 0.0;
    std::optional<double> endOfContent;
    std::uint64_t peakBills = 0;
    double peakBillsAt = 0.0;
    std::vector<Milestone> milestones;
};

// "1:02:03" for 3723 seconds, "12:05" below an hour.
std::string ClockText(double seconds);

}  // namespace lawn::app
