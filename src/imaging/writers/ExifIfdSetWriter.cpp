/*
 * Builds the directories of an Exif structure in a TIFF stream and links them through pointer
 * entries. The work on a directory has two phases: its entries, pointers to children included, are
 * added before it is placed, and values and child offsets are written afterwards, when the offsets
 * are known. A child is therefore placed after its parent, and its offset is then written back
 * into the parent. The copying methods follow the same pattern with a source's directories, and
 * take special care of the maker note. The last methods close the segment of a JPEG file, whose
 * length has only 16 bits.
 */
#include "imaging/writers/ExifIfdSetWriter.h"

#include "imaging/tiff/TiffStripWriter.h"
#include "imaging/writers/MakerNote.h"

using enum ImageStatus;
using TiffTag::ExifIfdPointer;
using TiffTag::GpsIfdPointer;
using TiffTag::InteropIfdPointer;

namespace {

constexpr uint32_t kLongestSegment = UINT16_MAX;
// A maker note keeps its place only across a gap of at most this many zeros. In a JPEG file the whole Exif
// segment is shorter; a TIFF file may hold its note behind the picture, and is not to double in size.
constexpr uint32_t kLongestGapBeforeMakerNote = 1 << 16;

// All entries of the list must be there before Write gives the directory its place; the values
// follow once it has one.
ImageStatus PlaceWithList(TiffIfd& ifd, TagList list)
{
    IMAGING_TRY(ifd.AddEntriesFromList(list));
    IMAGING_TRY(ifd.Write());
    return ifd.WriteList(list);
}

// The parent's pointer may have come with the source's tags. It must never keep the source's offset.
ImageStatus CopyChild(const TiffIfd* source, TagList list, TiffIfd& child, TiffIfd& parent, uint16_t tag)
{
    if (!parent.FindEntry(tag))
        return Ok;
    // Without a source directory the child is placed with the entries it has, so that the pointer
    // leads to a directory written here.
    IMAGING_TRY(source ? child.CopyFrom(*source, list) : child.Write());
    return parent.WriteInteger(tag, child.GetOffset());
}

// CreateIfds gave the directory the first default's entry. Unless the source's value took its place, the
// default's value fills it, since a version of four zero bytes names no version of Exif.
ImageStatus WriteDefaultNotCopied(const TiffIfd& source, TiffIfd& destination, TagList defaults)
{
    // The directory is still unplaced if IFD0 has no Exif pointer, because CopyExifIfd then
    // returns without doing anything.
    if (defaults.empty() || !defaults.front().data || !destination.IsPlaced())
        return Ok;
    const TagDescriptor& fallback = defaults.front();
    const TiffEntry* ours = destination.FindEntry(fallback.tag);
    const TiffEntry* theirs = source.FindEntry(fallback.tag);
    if (!ours || (theirs && theirs->type == ours->type && theirs->count == ours->count))
        return Ok;
    return destination.SetDescribed(fallback, fallback.data);
}

} // namespace

// Puts the three tag lists back to their defaults, so a caller's own lists must be set after it. A
// kept failure is not cleared here; Conclude does that.
void ExifIfdSetWriter::Init(ByteStream& stream)
{
    m_stream = &stream;
    Free();
    ifd0ExtraTags = {};
    exifDefaultTags = ExifDefaultTags;
    gpsExtraTags = {};
}

// The entry of the first default keeps the Exif IFD from counting as empty, so AddPointerTo and
// WriteChild do not pass over it even if the caller adds no tag.
ImageStatus ExifIfdSetWriter::CreateIfds(TiffStream& tiff)
{
    for (auto* ifd : {&ifd0, &ifd1, &exifIfd, &gpsIfd, &ifd1ExifIfd, &ifd1GpsIfd, &interopIfd})
        *ifd = std::make_unique<TiffIfd>(tiff);
    return exifDefaultTags.empty() ? Ok : exifIfd->EnsureEntry(exifDefaultTags.front());
}

ImageStatus ExifIfdSetWriter::AddPointerTo(const TiffIfd* child, TiffIfd& parent, uint16_t tag)
{
    return child && child->HasEntries() ? parent.EnsureEntry({tag, TiffType::Long, 1}) : Ok;
}

ImageStatus ExifIfdSetWriter::WriteChild(TiffIfd* child, TiffIfd& parent, uint16_t tag)
{
    if (!child || !child->HasEntries())
        return Ok;
    IMAGING_TRY(child->Write());
    return parent.WriteInteger(tag, child->GetOffset());
}

// The Exif pointer is added unconditionally, the GPS pointer only if the GPS IFD has entries by
// now. GPS tags therefore have to be added before this call.
ImageStatus ExifIfdSetWriter::AddIfd0Pointers()
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(ifd0->AddEntriesFromList(ExifPointerTag));
    IMAGING_TRY(AddPointerTo(gpsIfd.get(), *ifd0, GpsIfdPointer));
    return ifd0->AddEntriesFromList(ifd0ExtraTags);
}

// Needs IFD0 to be placed already, as its offset goes into the TIFF header here.
ImageStatus ExifIfdSetWriter::WriteIfd0Pointers(TiffStream& tiff)
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(ifd0->WriteList(ifd0ExtraTags));
    return tiff.SetFirstIfdOffset(ifd0->GetOffset());
}

// Adds the pointer even while the GPS IFD is still empty. WriteGpsIfd later fills in its value.
ImageStatus ExifIfdSetWriter::AddGpsPointer()
{
    IMAGING_TRY(RequireIfds());
    return ifd0->AddEntriesFromList(GpsPointerTag);
}

ImageStatus ExifIfdSetWriter::WriteGpsPointer(TiffStream& tiff)
{
    IMAGING_TRY(RequireIfds());
    return tiff.SetFirstIfdOffset(ifd0->GetOffset());
}

// IFD0 must be placed and hold the Exif pointer. The Interoperability pointer is added before the
// Exif IFD is placed, and its offset is written after.
ImageStatus ExifIfdSetWriter::WriteExifIfd()
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(AddPointerTo(interopIfd.get(), *exifIfd, InteropIfdPointer));
    IMAGING_TRY(PlaceWithList(*exifIfd, exifDefaultTags));
    IMAGING_TRY(WriteChild(interopIfd.get(), *exifIfd, InteropIfdPointer));
    // Comes after the default list, so that this version replaces one from the caller's tags.
    IMAGING_TRY(exifIfd->SetListed(ExifTags, TiffTag::ExifVersion, kExifVersion));
    IMAGING_TRY(ifd0->WriteInteger(ExifIfdPointer, exifIfd->GetOffset()));
    return gpsIfd->HasEntries() ? WriteGpsIfd() : Ok;
}

// Unlike the call in WriteExifIfd, a direct call places the GPS IFD even if it has no entries.
ImageStatus ExifIfdSetWriter::WriteGpsIfd()
{
    IMAGING_TRY(RequireIfds());
    IMAGING_TRY(PlaceWithList(*gpsIfd, gpsExtraTags));
    return ifd0->WriteInteger(GpsIfdPointer, gpsIfd->GetOffset());
}

// Null and unplaced directories are passed over, which is how dropped or unused ones stay out of
// the file.
ImageStatus ExifIfdSetWriter::RewriteIfd(TiffIfd* ifd)
{
    return ifd && ifd->IsPlaced() ? ifd->Write() : Ok;
}

ImageStatus ExifIfdSetWriter::RewriteAll()
{
    for (const auto* ifd : {&ifd0, &exifIfd, &ifd1, &gpsIfd, &ifd1ExifIfd, &ifd1GpsIfd, &interopIfd})
        IMAGING_TRY(RewriteIfd(ifd->get()));
    return Ok;
}

ImageStatus ExifIfdSetWriter::AddThumbnailPointers()
{
    IMAGING_TRY(AddPointerTo(ifd1ExifIfd.get(), *ifd1, ExifIfdPointer));
    return AddPointerTo(ifd1GpsIfd.get(), *ifd1, GpsIfdPointer);
}

ImageStatus ExifIfdSetWriter::WriteThumbnailExifIfd()
{
    IMAGING_TRY(RequireThumbnailIfd());
    return WriteChild(ifd1ExifIfd.get(), *ifd1, ExifIfdPointer);
}

ImageStatus ExifIfdSetWriter::WriteThumbnailGpsIfd()
{
    IMAGING_TRY(RequireThumbnailIfd());
    return WriteChild(ifd1GpsIfd.get(), *ifd1, GpsIfdPointer);
}

// IFD1 has been placed.
ImageStatus ExifIfdSetWriter::LinkThumbnail()
{
    IMAGING_TRY(WriteThumbnailExifIfd());
    IMAGING_TRY(WriteThumbnailGpsIfd());
    return ifd0->SetNextIfdOffset(ifd1->GetOffset());
}

// The pointers, the strip entry and whatever prepare adds must be in IFD1 before WriteStrips,
// since LinkThumbnail expects a placed directory. A null image returns Ok ahead of Keep, so it
// neither reports nor changes a kept failure.
template <typename StripWriter, typename Image, typename Prepare>
ImageStatus ExifIfdSetWriter::WriteStripThumbnail(const Image* image, Prepare prepare)
{
    if (!image)
        return Ok;
    return Keep([&] {
        IMAGING_TRY(RequireThumbnailIfd());
        StripWriter writer(*ifd1);
        IMAGING_TRY(AddThumbnailPointers());
        IMAGING_TRY(ifd1->AddEntry(TiffTag::StripOffsets, TiffType::Long, 1));
        IMAGING_TRY(prepare(writer));
        IMAGING_TRY(writer.WriteStrips(image));
        return LinkThumbnail();
    });
}

ImageStatus ExifIfdSetWriter::WriteThumbnail(const Image_RGBBitmap* bitmap)
{
    return WriteStripThumbnail<RgbStripWriter>(
        bitmap, [&](RgbStripWriter& writer) { return writer.PrepareForBitmap(bitmap); });
}

ImageStatus ExifIfdSetWriter::WriteYccThumbnail(const Image_YCCImage* image)
{
    return WriteStripThumbnail<YccStripWriter>(
        image, [&](YccStripWriter& writer) { return writer.PrepareForImage(image, YccSubsamplingTag); });
}

ImageStatus ExifIfdSetWriter::CopyMainIfds(const ExifIfds& source, TagList ifd0Tags)
{
    IMAGING_TRY(Require(source.ifd0 && source.exifIfd, NoExif));
    // A pointer is needed if either this set or the source has entries for the child. Both are
    // asked before CopyFrom places IFD0 and CopyExifIfd places the Exif IFD.
    for (const ExifIfds* set : {static_cast<const ExifIfds*>(this), &source}) {
        IMAGING_TRY(AddPointerTo(set->interopIfd.get(), *exifIfd, InteropIfdPointer));
        IMAGING_TRY(AddPointerTo(set->gpsIfd.get(), *ifd0, GpsIfdPointer));
    }
    IMAGING_TRY(ifd0->CopyFrom(*source.ifd0, ifd0Tags));
    IMAGING_TRY(ifd0->GetTiff().SetFirstIfdOffset(ifd0->GetOffset()));
    // IFD0 has to be placed by now, because the offsets of its children are written into it.
    IMAGING_TRY(CopyExifIfd(*source.exifIfd));
    IMAGING_TRY(WriteDefaultNotCopied(*source.exifIfd, *exifIfd, exifDefaultTags));
    IMAGING_TRY(CopyChild(source.interopIfd.get(), InteropTags, *interopIfd, *exifIfd, InteropIfdPointer));
    return CopyChild(source.gpsIfd.get(), GpsTags, *gpsIfd, *ifd0, GpsIfdPointer);
}

// Like CopyChild, but the maker note keeps its offset from the TIFF header if nothing lies there yet, as
// writers of Exif do: the offsets inside many a note count from that header, in ways of its maker's own.
ImageStatus ExifIfdSetWriter::CopyExifIfd(const TiffIfd& source)
{
    if (!ifd0->FindEntry(ExifIfdPointer))
        return Ok;
    IMAGING_TRY(exifIfd->AddEntriesLike(source, ExifTags));
    const TiffEntry* ours = exifIfd->FindEntry(TiffTag::MakerNote);
    const TiffEntry* theirs = source.FindEntry(TiffTag::MakerNote);
    // The note gets a place of its own only if it lies outside the entry, has the source's type
    // and count, and is wholly within the source's stream. Otherwise it is treated like the other
    // values.
    const bool placesNote = ours && theirs && !ours->IsInline() && theirs->count == ours->count &&
                            theirs->type == ours->type &&
                            source.GetTiff().GetStream().Contains(theirs->value, theirs->ByteSize());
    // The order of the steps matters: the value is held before Write, its place is chosen once the
    // directory has been written, and CopyValues then fills that place. Offsets can be mended only
    // after the bytes have arrived.
    if (placesNote)
        IMAGING_TRY(exifIfd->HoldValue(TiffTag::MakerNote));
    IMAGING_TRY(exifIfd->Write());
    if (placesNote)
        IMAGING_TRY(PlaceMakerNote(*theirs));
    IMAGING_TRY(exifIfd->CopyValues(source));
    if (placesNote)
        IMAGING_TRY(MendMakerNote(*theirs));
    return ifd0->WriteInteger(ExifIfdPointer, exifIfd->GetOffset());
}

ImageStatus ExifIfdSetWriter::PlaceMakerNote(const TiffEntry& source)
{
    TiffStream& tiff = exifIfd->GetTiff();
    // Rounded up to an even offset, as TIFF asks of values: a stream of 1001 bytes gives 1002.
    const uint32_t end = tiff.GetStream().Size() + (tiff.GetStream().Size() & 1);
    uint32_t offset = 0;
    // The first comparison keeps the subtraction from wrapping. With end at 1002 and a source note
    // of 300 bytes at 1500, the gap is 498, so 798 zeros are appended and the note keeps offset
    // 1500. A note that began before end, or too far behind it, goes to the next free place
    // instead.
    if (source.value >= end && source.value - end <= kLongestGapBeforeMakerNote) {
        IMAGING_TRY(tiff.AppendZeros(source.value - end + source.ByteSize(), offset));
        offset = source.value;
    } else {
        IMAGING_TRY(tiff.AppendZeros(source.ByteSize(), offset));
    }
    return exifIfd->PlaceValueAt(TiffTag::MakerNote, offset);
}

// Runs after PlaceMakerNote and CopyValues, so the entry exists and its value is the note's new
// offset. A note that did not move needs no change, and one whose offsets MoveMakerNoteOffsets
// does not move stays as copied.
ImageStatus ExifIfdSetWriter::MendMakerNote(const TiffEntry& source)
{
    const uint32_t offset = exifIfd->FindEntry(TiffTag::MakerNote)->value;
    if (offset == source.value)
        return Ok;
    std::vector<uint8_t> note;
    IMAGING_TRY(exifIfd->ReadValue(TiffTag::MakerNote, note));
    if (!MoveMakerNoteOffsets(note, exifIfd->GetTiff().GetByteOrder(), source.value, offset))
        return Ok;
    return exifIfd->WriteValue(TiffTag::MakerNote, note.data());
}

// The source must have an IFD1, which callers check. Pointers for the children of both sets are
// added before CopyFrom, as in CopyMainIfds.
ImageStatus ExifIfdSetWriter::CopyThumbnailIfd(const ExifIfds& source, TagList ifd1Tags)
{
    IMAGING_TRY(RequireThumbnailIfd());
    IMAGING_TRY(AddThumbnailPointers());
    IMAGING_TRY(AddPointerTo(source.ifd1ExifIfd.get(), *ifd1, ExifIfdPointer));
    IMAGING_TRY(AddPointerTo(source.ifd1GpsIfd.get(), *ifd1, GpsIfdPointer));
    return ifd1->CopyFrom(*source.ifd1, ifd1Tags);
}

ImageStatus ExifIfdSetWriter::CopyThumbnailChildren(const ExifIfds& source)
{
    IMAGING_TRY(CopyChild(source.ifd1ExifIfd.get(), ExifTags, *ifd1ExifIfd, *ifd1, ExifIfdPointer));
    IMAGING_TRY(CopyChild(source.ifd1GpsIfd.get(), GpsTags, *ifd1GpsIfd, *ifd1, GpsIfdPointer));
    return ifd0->SetNextIfdOffset(ifd1->GetOffset());
}

// The length counts from its own position, so that is where the measurement starts. Without a
// placed IFD1 there is no thumbnail to blame, and WriteSegmentLength judges the size.
bool ExifIfdSetWriter::IsThumbnailTooLarge(uint32_t lengthPosition) const
{
    return ifd1 && ifd1->IsPlaced() && m_stream->Size() - lengthPosition > kLongestSegment;
}

// All three directories go, or RewriteAll would write them over whatever takes their place.
ImageStatus ExifIfdSetWriter::DropThumbnail()
{
    ifd1.reset();
    ifd1ExifIfd.reset();
    ifd1GpsIfd.reset();
    return ifd0->SetNextIfdOffset(0);
}

// Used by JpegExifRebuilder, for which a thumbnail that is too large is a failure.
// JpegExifCopier::FinishAPP1 takes the same steps singly, so that it can cut the segment and go
// on.
ImageStatus ExifIfdSetWriter::FinishExifSegment(uint32_t lengthPosition)
{
    IMAGING_TRY(RequireIfds());
    if (IsThumbnailTooLarge(lengthPosition)) {
        IMAGING_TRY(DropThumbnail());
        return ThumbnailTooLarge;
    }
    return WriteSegmentLength(lengthPosition, m_stream->Size());
}

// Position 4 and end 1004 give a length of 1000, big-endian whatever the byte order of the TIFF
// data. The stream is left at end, where the next segment follows.
ImageStatus ExifIfdSetWriter::WriteSegmentLength(uint32_t lengthPosition, uint32_t end)
{
    if (ifd1 && !ifd1->IsPlaced())
        ifd1.reset(); // A thumbnail can no longer be added.
    IMAGING_TRY(Require(end - lengthPosition <= kLongestSegment, NoExif));
    IMAGING_TRY(m_stream->Seek(lengthPosition));
    IMAGING_TRY(m_stream->WriteBigEndian(static_cast<uint16_t>(end - lengthPosition)));
    return m_stream->Seek(end);
}
