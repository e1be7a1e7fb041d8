// quillon-camera: the hand that plugs the simulated camera in, also while Quillon runs.

#include "Platform/CommandLine.h"
#include "Platform/SafeFile.h"
#include "simulator/camera/CallControl.h"
#include "simulator/camera/Shot.h"
#include "simulator/samples/Samples.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>

using namespace Simulator;
using Platform::CommandLine;
using Platform::UsageError;

namespace {

// usage() appends the list of calls, so the text must end with the line that introduces them. The
// usual size, the record's name and the options are written out here by hand: a change to
// kUsualLongSide, kRecordName or kTraits needs one here too.
constexpr char kUsage[] = R"(Usage: quillon-camera COMMAND

  plug [OPTION...]      Plug the simulated camera in. Without options it is the same camera again, the
                        one plugged in or else the one last pulled out, as it was: its batteries, delay,
                        model and traits stay. Any option, even one that names the usual value such
                        as --model Simulator, plugs in another camera, with full batteries and no delay.
      --model NAME            The model whose KDW files it develops (Simulator).
      --firmware VERSION
      --two-batteries         The body holds two batteries.
      --no-slots              It has no custom-setting slots.
      --deferred              It develops a preview only when asked to.
      --no-tiff16             It offers no 16-bit TIFF.
      --noise-reduction-2     It has the second kind of noise reduction.
  unplug                Pull the cable. Failures set with fail stay, with or without a camera.
  battery CODE...       Set the levels of body 1, body 2, grip 1 and grip 2: 0 none, 1 empty,
                        7 to 12 for 10 % to 100 %, 13 charging, 255 mains.
  delay MS              Make each transfer and development take this much longer.
  fail CALL CODE        Make one of the library's calls below fail, as in "fail ConvertImage 0x2004".
                        Code 0 ends that.
  status                Show all of the above.
  wrap IN.jpg OUT.KDW [--model NAME] [--favourite STARS]
                        Make a KDW file of any JPEG file. With a favourite mark of 0 to 5 stars, it has
                        that mark in place of a rating, and Quillon offers to turn it into one.
  samples FOLDER [--size PIXELS]
                        Draw the sample pictures into the folder, with a long side of 3000 pixels or
                        PIXELS, and list them. Those that it drew there before are drawn anew, unless
                        they have changed since; a file of that name that it did not draw is kept.
                        Each file that it kept is told on standard error. What it drew is recorded in
                        the folder's .quillon-samples; anything else at that name is left as it is, and
                        then every file at a sample's name is kept.
  --help, -h            Show this.
  --                    End the options: every word after it is a name, such as a folder.

The camera's state lies in $QUILLON_SIMULATOR_DIR, or else in quillon-simulator under $XDG_STATE_HOME
(~/.local/state when that is unset).

The calls that fail takes:
)";

constexpr std::size_t kUsageWidth = 100;
constexpr char kCallIndent[] = "  ";

/// The usage, and after it the calls, in alphabetical order and as many to a line as fit.
std::string usage()
{
    // Begin and end come from two separate calls, and the views do not own their text, so this
    // relies on calls() handing out one lasting list.
    std::vector<std::string_view> calls(CallControl::calls().begin(), CallControl::calls().end());
    std::ranges::sort(calls);
    std::string text = kUsage;
    std::string line;
    for (const std::string_view call : calls) {
        // Counts the space before the call: a line of exactly 100 characters still fits. A call
        // that is too long by itself gets its own line, as an empty line is never flushed.
        if (!line.empty() && line.size() + 1 + call.size() > kUsageWidth) {
            text += line + '\n';
            line.clear();
        }
        line.append(line.empty() ? kCallIndent : " ").append(call);
    }
    // The last line has not been flushed by the loop.
    return text + line + '\n';
}

// Reads a whole word as decimal, or as hexadecimal after "0x", so "0x2004" gives 8196. Both bounds
// are allowed. An empty word, trailing characters as in "12ab" and a value too large for 64 bits
// all end in a UsageError.
std::int64_t number(const std::string& word, std::int64_t lowest, std::int64_t highest)
{
    const bool isHexadecimal = word.starts_with("0x");
    const char* end = word.data() + word.size();
    std::int64_t value = 0;
    // from_chars does not take the "0x" prefix itself, so it is skipped here. It stops at the
    // first character that does not fit, hence the check that it reached the end.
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
    // The place in Camera::inquiry. plug writes the value there, and status names the option when
    // it finds that value, so one entry in the table serves both.
    std::size_t index;
    std::int64_t value;
};

constexpr Trait kTraits[] = {{"--two-batteries", QDEV_INQUIRY_BODY_BATTERIES, 2},
                             {"--no-slots", QDEV_INQUIRY_CUSTOM_SLOTS, 0},
                             {"--deferred", QDEV_INQUIRY_DEVELOPMENT, 2},
                             {"--no-tiff16", QDEV_INQUIRY_TIFF_DEPTHS, 1},
                             {"--noise-reduction-2", QDEV_INQUIRY_NOISE_REDUCTION_TYPE, 2}};

// Returns a copy: a command changes it, and nothing is stored until it calls update().
Camera requiredCamera()
{
    const std::optional<Camera> camera = pluggedCamera();
    if (!camera)
        throw std::runtime_error("no camera is plugged in");
    return *camera;
}

/// Without options, the camera that is plugged in or was pulled out last goes in again as it was. Any option
/// makes it another camera, fresh from its box: full batteries and no delay. That holds for one that names
/// what the usual camera has, so that "plug --model Simulator" brings back the plain camera.
void plugCommand(CommandLine& arguments)
{
    // plug takes no names, so every word is an option, or one that finish() refuses.
    const bool isAnother = !arguments.empty();
    // Supplies the defaults for the options, and is plugged in itself when no camera has been in
    // use yet.
    const Camera usual;
    Camera camera;
    camera.model = arguments.option("--model", usual.model);
    camera.firmware = arguments.option("--firmware", usual.firmware);
    for (const Trait& trait : kTraits) {
        if (arguments.flag(trait.option))
            camera.inquiry[trait.index] = trait.value;
    }
    // Refuses leftover words before anything is stored, so a mistyped option leaves the camera's
    // state as it was. The other commands keep the same order.
    arguments.finish();
    // The camera built above is dropped here: without options, the one plugged in wins, then the
    // one last pulled out, then the usual one.
    if (!isAnother)
        camera = pluggedCamera().value_or(unpluggedCamera().value_or(usual));
    else if (camera.inquiry[QDEV_INQUIRY_BODY_BATTERIES] == 2)
        camera.batteries[1] = QDEV_BATTERY_100;
    plug(camera);
}

void unplugCommand(CommandLine& arguments)
{
    arguments.finish();
    unplug();
}

void batteryCommand(CommandLine& arguments)
{
    Camera camera = requiredCamera();
    // The first round runs even without words, so that next() asks for at least one code. After
    // that, the loop ends with the words or the battery places. "battery 12 7" sets body 1 and 2
    // and leaves the grips as they were; a fifth code is left for finish() to refuse.
    for (std::size_t index = 0; index == 0 || (index < camera.batteries.size() && !arguments.empty());
         ++index)
        camera.batteries[index] = number(arguments.next("the code"), 0, QDEV_BATTERY_MAINS);
    arguments.finish();
    update(camera);
}

void delayCommand(CommandLine& arguments)
{
    // Converts to 3600000 ms, the highest delay accepted.
    constexpr std::chrono::milliseconds kLongest = std::chrono::hours(1);
    Camera camera = requiredCamera();
    camera.delay = std::chrono::milliseconds(number(arguments.next("the delay"), 0, kLongest.count()));
    arguments.finish();
    update(camera);
}

void failCommand(CommandLine& arguments)
{
    constexpr std::string_view kPrefix = "QDEV_";
    // Takes the call with or without its prefix, so QDEV_ConvertImage and ConvertImage mean the
    // same. No camera is asked for, as failures are kept apart from it.
    std::string call = arguments.next("the call");
    if (call.starts_with(kPrefix))
        call.erase(0, kPrefix.size());
    if (!CallControl::isCall(call))
        throw UsageError(call + " is not one of the calls below");
    // Any 32-bit code will do, in decimal or hexadecimal.
    const std::int64_t code = number(arguments.next("the code"), 0, UINT32_MAX);
    arguments.finish();
    CallControl::fail(call, code);
}

void statusCommand(CommandLine& arguments)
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
    // Comes last, because std::hex stays set on std::cout: the levels and the delay must be
    // printed before it to appear in decimal. Failures are listed with or without a camera.
    for (const auto& [call, code] : CallControl::failures())
        std::cout << "Failing: " << call << " with 0x" << std::hex << code << '\n';
}

void wrapCommand(CommandLine& arguments)
{
    const std::string model = arguments.option("--model", kModel);
    // Empty stands for no mark at all, which differs from a mark of 0 stars.
    const std::string mark = arguments.option("--favourite", "");
    const std::int64_t favorites =
        mark.empty() ? std::int64_t{QDEV_FAVORITES_NONE} : number(mark, 0, QDEV_RATING_MAXIMUM);
    const std::string input = arguments.next("the JPEG file");
    const std::string output = arguments.next("the KDW file");
    arguments.finish();
    // Read only once all the arguments have been accepted, and before the output is created, so an
    // unreadable input leaves no new file behind.
    const std::optional<std::string> jpeg = Platform::readFile(input);
    if (!jpeg)
        throw std::runtime_error("cannot read " + input);
    // An error code that is set counts as true; it is thrown on with the output's name.
    if (const std::error_code error =
            Platform::createFile(output, wrapAsKdw(*jpeg, model, static_cast<int>(favorites))))
        throw std::system_error(error, output);
}

void samplesCommand(CommandLine& arguments)
{
    // The default goes through the same check as a size typed in, so kUsualLongSide must stay
    // between 150 and 5000. These bounds also let the value fit an int below.
    const auto longSide =
        number(arguments.option("--size", std::to_string(Samples::kUsualLongSide)), 150, 5000);
    const std::string folder = arguments.next("the folder");
    arguments.finish();
    const Samples::Drawing drawing = Samples::write(folder, static_cast<int>(longSide));
    for (const Samples::SampleFile& file : drawing.files) {
        // Every sample is listed on standard output, drawn or kept, while the reasons go to
        // standard error, so a script can read the paths alone. For a sample drawn now, kept is
        // empty and equals neither reason.
        std::cout << file.path << '\n';
        if (file.kept == Samples::Kept::NotDrawnHere)
            std::cerr << "quillon-camera: kept " << file.path
                      << ", which it did not draw there; remove it to have it drawn\n";
        else if (file.kept == Samples::Kept::ChangedSince)
            std::cerr << "quillon-camera: kept " << file.path
                      << ", which has changed since it was drawn; remove it to have it drawn anew\n";
    }
    // Without a record, the next run cannot recognise its own samples either, which is why the
    // message asks for both to be removed.
    if (drawing.keptRecord)
        std::cerr
            << "quillon-camera: kept " << folder << '/' << Samples::kRecordName << ", " << *drawing.keptRecord
            << ", which it did not write, and recorded nothing; remove it and the samples that it kept to "
               "have them drawn anew\n";
}

} // namespace

int main(int argc, char** argv)
{
    // A new command needs an entry here and its lines in kUsage.
    const std::map<std::string, void (*)(CommandLine&)> commands = {
        {"plug", plugCommand},   {"unplug", unplugCommand},  {"battery", batteryCommand},
        {"delay", delayCommand}, {"fail", failCommand},      {"status", statusCommand},
        {"wrap", wrapCommand},   {"samples", samplesCommand}};
    return Platform::runTool("quillon-camera", usage(), argc, argv, [&](CommandLine& arguments) {
        // Takes the command's name off first, so that each command sees only its own words;
        // plugCommand relies on this when it tests whether there are any.
        const std::string name = arguments.next("the command");
        // Checked before at(), so that an unknown name is reported as a usage error rather than as
        // std::out_of_range.
        if (!commands.contains(name))
            throw UsageError("unknown command " + name);
        commands.at(name)(arguments);
    });
}
