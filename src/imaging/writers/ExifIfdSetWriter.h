#pragma once

#include "imaging/exif/ExifIfdSet.h"
#include "imaging/image/Image_RGBBitmap.h"
#include "imaging/image/Image_YCCImage.h"
#include "imaging/tiff/TagLists.h"

// The base of everything that writes an Exif structure: it creates the seven directories, places them
// and links them. A caller adds its own tags through the directories before they are placed; one that
// stays empty is left out. RewriteAll comes last, so that the final values reach the file.
class ExifIfdSetWriter : public ExifIfds {
public:
    explicit ExifIfdSetWriter(ByteStream& stream) { Init(stream); }
    ExifIfdSetWriter(const ExifIfdSetWriter&) = delete;
    ExifIfdSetWriter& operator=(const ExifIfdSetWriter&) = delete;

    void Init(ByteStream& stream);
    ImageStatus CreateIfds(TiffStream& tiff);

    // Before and after IFD0 is placed.
    ImageStatus AddIfd0Pointers();
    ImageStatus WriteIfd0Pointers(TiffStream& tiff);
    ImageStatus AddGpsPointer();
    ImageStatus WriteGpsPointer(TiffStream& tiff);

    // The first also writes the Interoperability IFD and the GPS IFD, if they have entries.
    ImageStatus WriteExifIfd();
    ImageStatus WriteGpsIfd();

    // An uncompressed thumbnail in one strip. Null writes none.
    ImageStatus WriteThumbnail(const Image_RGBBitmap* bitmap);
    ImageStatus WriteYccThumbnail(const Image_YCCImage* image);
    ImageStatus WriteThumbnailExifIfd();
    ImageStatus WriteThumbnailGpsIfd();

    static ImageStatus RewriteIfd(TiffIfd* ifd);
    ImageStatus RewriteAll();

    // Borrowed lists of tags that are added, with their values, to IFD0, the Exif IFD and the GPS IFD.
    TagList ifd0ExtraTags;
    TagList exifDefaultTags;
    TagList gpsExtraTags;

protected:
    // A file's first failure is the whole file's: the steps after it do nothing and return it, so that the
    // last step (End, Close) tells whether the file is whole. The first step (Begin, Open) starts afresh.
    template <typename Step>
    ImageStatus Keep(Step&& step)
    {
        if (m_failure == ImageStatus::Ok)
            m_failure = step();
        return m_failure;
    }
    // The last step: its own result unless an earlier step failed. The next file starts afresh.
    ImageStatus Conclude(ImageStatus status)
    {
        const ImageStatus result = m_failure == ImageStatus::Ok ? status : m_failure;
        m_failure = ImageStatus::Ok;
        return result;
    }

    ByteStream& GetStream() const { return *m_stream; }
    ImageStatus RequireIfds() const { return Require(ifd0 != nullptr, ImageStatus::WrongState); }
    ImageStatus RequireThumbnailIfd() const { return Require(ifd0 && ifd1, ImageStatus::WrongState); }

    // The two halves of hanging a directory on its parent: the entry before the parent is placed, the
    // child and its offset after. Both pass over a child without entries.
    static ImageStatus AddPointerTo(const TiffIfd* child, TiffIfd& parent, uint16_t tag);
    static ImageStatus WriteChild(TiffIfd* child, TiffIfd& parent, uint16_t tag);
    ImageStatus AddThumbnailPointers();
    ImageStatus LinkThumbnail();

    // For the copiers: place the directories with the listed tags of the source's beside their own.
    ImageStatus CopyMainIfds(const ExifIfds& source, TagList ifd0Tags);
    ImageStatus CopyThumbnailIfd(const ExifIfds& source, TagList ifd1Tags);
    ImageStatus CopyThumbnailChildren(const ExifIfds& source);
    ImageStatus CopyExifIfd(const TiffIfd& source);
    ImageStatus PlaceMakerNote(const TiffEntry& source);
    ImageStatus MendMakerNote(const TiffEntry& source);

    // For JPEG files: closes the Exif segment at the end of the stream. A thumbnail that makes it too
    // long is unlinked, and the result is ThumbnailTooLarge.
    ImageStatus FinishExifSegment(uint32_t lengthPosition);
    bool IsThumbnailTooLarge(uint32_t lengthPosition) const;
    ImageStatus DropThumbnail();
    ImageStatus WriteSegmentLength(uint32_t lengthPosition, uint32_t end);

private:
    template <typename StripWriter, typename Image, typename Prepare>
    ImageStatus WriteStripThumbnail(const Image* image, Prepare prepare);

    ByteStream* m_stream = nullptr;
    ImageStatus m_failure = ImageStatus::Ok;
};
