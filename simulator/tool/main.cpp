// quillon-camera: the hand that plugs the simulated camera in, also while Quillon runs.

#include "Platform/SafeFile.h"
#include "simulator/camera/CallControl.h"
#include "simulator/camera/Shot.h"
#include "simulator/samples/Samples.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>

using namespace Simulator;

namespace {

constexpr char kUsage[] = R"(Usage: quillon-camera COMMAND

  plug [OPTION...]      Plug the simulated camera in.
      --model NAME            The model whose KDW files it develops (Simulator).
      --firmware VERSION
      --two-batteries         The body holds two batteries.
      --no-slots              It has no custom-setting slots.
      --deferred              It develops a preview only when asked to.
      --no-tiff16             It offers no 16-bit TIFF.
      --noise-reduction-2     It has the second kind of noise reduction.
  unplug                Pull the cable.
  battery CODE...       Set the levels of body 1, body 2, grip 1 and grip 2: 0 none, 1 empty,
                        7 to 12 for 10 % to 100 %, 13 charging, 255 mains.
  delay MS              Make each transfer and development take this much longer.
  fail CALL CODE        Make a library call fail, as in "fail ConvertImage 0x2004". Code 0 ends that.
  status                Show all of the above.
  wrap IN.jpg OUT.KDW [--model NAME] [--favourite STARS]
                        Make a KDW file of any JPEG file. With a favourite mark of 0 to 5 stars, it has
                        that mark in place of a rating, and Quillon offers to turn it into one.
  samples FOLDER [--size PIXELS]
                        Draw sample pictures into the folder, and list them.

The camera's state lies in $QUILLON_SIMULATOR_DIR, or else in quillon-simulator under $XDG_STATE_HOME
(~/.local/state when that is unset).
)";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of the command line. A command takes its options out first, then the rest in order.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool empty() const { return m_words.empty(); }
    bool flag(const std::string& name) { return std::erase(m_words, name) != 0; }

    std::string option(const std::string& name, const std::string& usual)
    {
        const auto found = std::find(m_words.begin(), m_words.end(), name);
        if (found == m_words.end())
            return usual;
        if (found + 1 == m_words.end())
            throw UsageError(name + " needs a value");
        std::string value = found[1];
        m_words.erase(found, found + 2);
        return value;
    }

    std::string next(const std::string& what)
    {
        if (m_words.empty())
            throw UsageError(what + " is missing");
        std::string word = m_words.front();
        m_words.erase(m_words.begin());
        return word;
    }

    void finish() const
    {
        if (!m_words.empty())
            throw UsageError("unexpected argument " + m_words.front());
    }

private:
    std::vector<std::string> m_words;
};

std::int64_t number(const std::string& word, std::int64_t lowest, std::int64_t highest)
{
    const bool isHexadecimal = word.starts_with("0x");
    const char* end = word.data() + word.size();
    std::int64_t value = 0;
    const auto result =
        std::from_chars(word.data() + (isHexadecimal ? 2 : 0), end, value, isHexadecimal ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != end || value < lowest || value > highest)
        throw UsageError(word + " is not a number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest));
    return value;
}

/// An option of `plug`, and the inquiry value that it sets.
struct Trait {
    const char* option;
    std::size_t index;
    std::int64_t value;
};

constexpr Trait kTraits[] = {{"--two-batteries", QDEV_INQUIRY_BODY_BATTERIES, 2},
                             {"--no-slots", QDEV_INQUIRY_CUSTOM_SLOTS, 0},
                             {"--deferred", QDEV_INQUIRY_DEVELOPMENT, 2},
                             {"--no-tiff16", QDEV_INQUIRY_TIFF_DEPTHS, 1},
                             {"--noise-reduction-2", QDEV_INQUIRY_NOISE_REDUCTION_TYPE, 2}};

Camera requiredCamera()
{
    const std::optional<Camera> camera = pluggedCamera();
    if (!camera)
        throw std::runtime_error("no camera is plugged in");
    return *camera;
}

void plugCommand(Arguments& arguments)
{
    Camera camera;
    camera.model = arguments.option("--model", camera.model);
    camera.firmware = arguments.option("--firmware", camera.firmware);
    for (const Trait& trait : kTraits) {
        if (arguments.flag(trait.option))
            camera.inquiry[trait.index] = trait.value;
    }
    arguments.finish();
    if (camera.inquiry[QDEV_INQUIRY_BODY_BATTERIES] == 2)
        camera.batteries[1] = QDEV_BATTERY_100;
    plug(camera);
}

void unplugCommand(Arguments& arguments)
{
    arguments.finish();
    unplug();
}

void batteryCommand(Arguments& arguments)
{
    Camera camera = requiredCamera();
    for (std::size_t index = 0; index == 0 || (index < camera.batteries.size() && !arguments.empty());
         ++index)
        camera.batteries[index] = number(arguments.next("the code"), 0, QDEV_BATTERY_MAINS);
    arguments.finish();
    update(camera);
}

void delayCommand(Arguments& arguments)
{
    constexpr std::chrono::milliseconds kLongest = std::chrono::hours(1);
    Camera camera = requiredCamera();
    camera.delay = std::chrono::milliseconds(number(arguments.next("the delay"), 0, kLongest.count()));
    arguments.finish();
    update(camera);
}

void failCommand(Arguments& arguments)
{
    constexpr std::string_view kPrefix = "QDEV_";
    std::string call = arguments.next("the call");
    if (call.starts_with(kPrefix))
        call.erase(0, kPrefix.size());
    if (call.empty() ||
        !std::all_of(call.begin(), call.end(), [](unsigned char c) { return std::isalnum(c); }))
        throw UsageError(call + " is not the name of a call");
    const std::int64_t code = number(arguments.next("the code"), 0, UINT32_MAX);
    arguments.finish();
    CallControl::fail(call, code);
}

void statusCommand(Arguments& arguments)
{
    arguments.finish();
    if (const std::optional<Camera> camera = pluggedCamera()) {
        std::cout << "Plugged in: " << camera->model << ", firmware " << camera->firmware;
        for (const Trait& trait : kTraits) {
            if (camera->inquiry[trait.index] == trait.value)
                std::cout << ' ' << trait.option;
        }
        std::cout << "\nBatteries:";
        for (const std::int64_t level : camera->batteries)
            std::cout << ' ' << level;
        std::cout << "\nDelay: " << camera->delay.count() << " ms\n";
    } else {
        std::cout << "No camera is plugged in.\n";
    }
    for (const auto& [call, code] : CallControl::failures())
        std::cout << "Failing: " << call << " with 0x" << std::hex << code << '\n';
}

void wrapCommand(Arguments& arguments)
{
    const std::string model = arguments.option("--model", kModel);
    const std::string mark = arguments.option("--favourite", "");
    const std::int64_t favorites =
        mark.empty() ? std::int64_t{QDEV_FAVORITES_NONE} : number(mark, 0, QDEV_RATING_MAXIMUM);
    const std::string input = arguments.next("the JPEG file");
    const std::string output = arguments.next("the KDW file");
    arguments.finish();
    const std::optional<std::string> jpeg = Platform::readFile(input);
    if (!jpeg)
        throw std::runtime_error("cannot read " + input);
    if (const std::error_code error =
            Platform::createFile(output, wrapAsKdw(*jpeg, model, static_cast<int>(favorites))))
        throw std::system_error(error, output);
}

void samplesCommand(Arguments& arguments)
{
    const auto longSide =
        number(arguments.option("--size", std::to_string(Samples::kUsualLongSide)), 150, 5000);
    const std::string folder = arguments.next("the folder");
    arguments.finish();
    for (const std::string& path : Samples::write(folder, static_cast<int>(longSide)))
        std::cout << path << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string, void (*)(Arguments&)> commands = {
        {"plug", plugCommand},   {"unplug", unplugCommand},  {"battery", batteryCommand},
        {"delay", delayCommand}, {"fail", failCommand},      {"status", statusCommand},
        {"wrap", wrapCommand},   {"samples", samplesCommand}};
    try {
        Arguments arguments({argv + 1, argv + argc});
        if (arguments.flag("--help")) {
            std::cout << kUsage;
            return 0;
        }
        const std::string name = arguments.next("the command");
        if (!commands.contains(name))
            throw UsageError("unknown command " + name);
        commands.at(name)(arguments);
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quillon-camera: " << error.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quillon-camera: " << error.what() << '\n';
        return 1;
    }
}
