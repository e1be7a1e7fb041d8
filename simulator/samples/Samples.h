#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Simulator::Samples {

inline constexpr int kUsualLongSide = 3000;

/// Why a sample's name was left as it was.
enum class Kept {
    NotDrawnHere, ///< The file at that name is not one that an earlier drawing put there: the user's own.
    ChangedSince, ///< It was drawn there, but its bytes have changed since, by a crop over it for one.
};

struct SampleFile {
    std::string path;
    std::optional<Kept> kept; ///< Empty when it was drawn now.
};

struct Drawing {
    std::vector<SampleFile> files; ///< In order.
    /// What stands at the record's name when it is not a record that a drawing wrote, such as "a symbolic
    /// link". It is left as it is, and nothing is recorded.
    std::optional<std::string> keptRecord;
};

/// Draws the sample pictures into the folder, on several threads. A sample that an earlier drawing put there,
/// and that is as it was drawn, is drawn anew at the size asked for; any other file at a sample's name is
/// kept. The folder's record of what was drawn, `kRecordName`, is what tells the two apart; anything else at
/// its name counts as no record. Throws std::system_error.
Drawing write(const std::string& folder, int longSide = kUsualLongSide);

/// The hidden file in the folder that names each sample drawn there, with its size and a hash of its bytes.
inline constexpr char kRecordName[] = ".quillon-samples";

} // namespace Simulator::Samples
