/*
 * Keeps a property list in the MakerNote tag as a signature followed by XML; a note without that
 * signature, or with XML that can't be parsed, reads as an empty list.
 */
#include "simulator/picture/MakerNote.h"

namespace Simulator::MakerNote {
namespace {

constexpr std::string_view kSignature = "KESTRAVO";

} // namespace

Platform::PropertyList read(const Exif& exif)
{
    const std::string note = exif.bytes(Tags::kMakerNote);
    if (!note.starts_with(kSignature))
        return {};
    return Platform::PropertyList::fromXml(note.substr(kSignature.size())).value_or(Platform::PropertyList());
}

void write(Exif& exif, const Platform::PropertyList& note)
{
    exif.setBytes(Tags::kMakerNote, std::string(kSignature) + note.toXml());
}

} // namespace Simulator::MakerNote
