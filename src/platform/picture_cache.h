// Decoded pictures kept by file and scale, shared by every screen: a paint that draws a picture asks
// here and decodes only the first time. An entry is checked against the file it came from (its
// identity, size and time on disk) whenever a file was written through the writers or the application
// folder was set since it was last checked (the data folder does not change while the game runs), so a
// file written anew is decoded
// anew; a failure is checked at every call, so a paint that runs again does not read the file again
// while it stays as it was, and reads it once it was written.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/picture_io.h"
#include "platform/surface.h"

namespace platform {

struct DecodedPicture {
    Surface Pixels;
    bool Jpeg = false;
};

// The picture of the file (resolved like every data path) at 1/jpegScale for a JPEG. Throws the
// FileError that loading it threw, also when the failure was kept from an earlier call.
std::shared_ptr<const DecodedPicture> CachedPicture(const std::string& path, int jpegScale = 1);
// The picture at the JPEG scale that scaleFor picks from its header's size; the size is kept with the
// file's identity like the pictures, and a file not kept yet is read once for both.
std::shared_ptr<const DecodedPicture> CachedPictureAtScale(const std::string& path,
                                                           const std::function<int(PictureSize)>& scaleFor);

// Drops every entry.
void ForgetCachedPictures();

struct PictureCacheCounts {
    uint64_t Decodes = 0;  // pictures decoded from their files
    uint64_t Hits = 0;     // answers from a kept picture or a kept failure
    uint64_t Bytes = 0;    // the pixels kept now
    uint64_t Entries = 0;
};
PictureCacheCounts PictureCacheStats();

// The pixels kept at most: the working set of a session, what the screens come back to mission after
// mission. The pictures every mission draws (the backgrounds, frames and labels of the screens all
// missions go through, the map's views) are about 14 MiB at the scales drawn; the game's whole data
// folder is about 35 MiB, and keeping it all would let a session grow to it over the missions played.
// Past the budget the picture used longest ago goes first, before the new one is decoded, so the
// budget holds the picture being decoded too: one of a mission's own screens, decoded again (a few
// milliseconds) when a screen shows it again.
// A new application folder moves the listings' generation as a write does: every entry is checked
// against its file again, and those of the folder before go as the budget needs the room.
inline constexpr uint64_t PictureCacheBudgetBytes = uint64_t(16) << 20;

}  // namespace platform
