#include "platform/picture_cache.h"

#include <sys/stat.h>

#include <exception>
#include <list>
#include <map>
#include <utility>

#include "platform_base/files.h"
#include "platform_base/paths.h"

namespace platform {

namespace {

// What tells a file apart from the one an entry was made from: a file written anew through a
// temporary file has another inode, one rewritten in place another time or size.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    int64_t ModifiedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Of a resolved path.
bool IdentityOf(const std::string& file, FileIdentity& out) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {st.st_dev, st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

struct Entry {
    // The listings' generation when the file was last found as it was: until the game writes a file,
    // a picture that loaded is not looked at on disk again.
    uint64_t Checked = 0;
    bool Exists = false;
    FileIdentity Identity;
    std::shared_ptr<const DecodedPicture> Picture;  // null for a kept failure or a size-only entry
    PictureSize Size;
    std::exception_ptr Failure;
    // The path a failure was asked by: its message names the file as that path spells it.
    std::string FailedPath;
    std::list<std::pair<std::string, int>>::iterator Use;
};

// The file as it is on disk (ResolvePath) and the scale, 0 for the header's size of a file: the screens
// ask for one file with more than one spelling ("FULL\" and "full\"), and it is decoded once.
using Key = std::pair<std::string, int>;

struct Cache {
    std::map<Key, Entry> entries;
    std::list<Key> uses;  // most recent first
    PictureCacheCounts counts;
    // The paths asked so far as they resolve, while the folder listings stay as they were.
    std::map<std::string, std::string> resolved;
    uint64_t resolvedGeneration = 0;

    const std::string& Resolved(const std::string& path) {
        if (resolvedGeneration != FolderListingsGeneration()) {
            resolved.clear();
            resolvedGeneration = FolderListingsGeneration();
        }
        auto it = resolved.find(path);
        if (it == resolved.end()) it = resolved.emplace(path, ResolvePath(path)).first;
        return it->second;
    }

    void Touch(Entry& e) { uses.splice(uses.begin(), uses, e.Use); }

    void Drop(std::map<Key, Entry>::iterator it) {
        if (it->second.Picture) counts.Bytes -= PixelBytes(*it->second.Picture);
        uses.erase(it->second.Use);
        entries.erase(it);
    }

    static uint64_t PixelBytes(const DecodedPicture& p) {
        return uint64_t(p.Pixels.Width()) * uint64_t(p.Pixels.Height()) * 4;
    }

    // Drops the entries used longest ago until a picture of the given bytes fits beside the rest: the
    // pixels kept stay within the budget while a new picture is decoded, not only once it is kept.
    void MakeRoom(uint64_t bytes) {
        while (counts.Bytes > 0 && counts.Bytes + bytes > PictureCacheBudgetBytes) Drop(entries.find(uses.back()));
    }

    Entry& Put(const Key& key, Entry e) {
        if (auto old = entries.find(key); old != entries.end()) Drop(old);
        uses.push_front(key);
        e.Use = uses.begin();
        if (e.Picture) counts.Bytes += PixelBytes(*e.Picture);
        Entry& kept = entries.insert_or_assign(key, std::move(e)).first->second;
        // The newest entry stays even when it alone is over the budget; the oldest go first.
        while (counts.Bytes > PictureCacheBudgetBytes && uses.size() > 1) Drop(entries.find(uses.back()));
        return kept;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The kept entry for the key when it still describes the file: the same file, or still no file; a
// failure only for the path it was asked by.
Entry* Fresh(Cache& cache, const Key& key, const std::string& path, FileIdentity& identity, bool& exists) {
    const uint64_t generation = FolderListingsGeneration();
    auto it = cache.entries.find(key);
    if (it != cache.entries.end() && it->second.Failure && it->second.FailedPath != path) {
        cache.Drop(it);
        it = cache.entries.end();
    }
    if (it != cache.entries.end() && !it->second.Failure && it->second.Checked == generation) {
        cache.Touch(it->second);
        ++cache.counts.Hits;
        return &it->second;
    }
    exists = IdentityOf(key.first, identity);
    if (it == cache.entries.end()) return nullptr;
    Entry& e = it->second;
    if (exists == e.Exists && (!exists || e.Identity == identity)) {
        e.Checked = generation;
        cache.Touch(e);
        ++cache.counts.Hits;
        return &e;
    }
    cache.Drop(it);
    return nullptr;
}

// The kept entry for the path at the scale, or one made by fill(entry); a failure is kept and thrown again.
template <typename Fill>
const Entry& Lookup(const std::string& path, int scale, Fill fill) {
    Cache& cache = TheCache();
    const Key key{cache.Resolved(path), scale};
    FileIdentity identity;
    bool exists = false;
    Entry* kept = Fresh(cache, key, path, identity, exists);
    if (!kept) {
        Entry e;
        e.Checked = FolderListingsGeneration();
        e.Exists = exists;
        e.Identity = identity;
        try {
            fill(e);
        } catch (const std::exception&) {
            e.Failure = std::current_exception();
            e.FailedPath = path;
        }
        kept = &cache.Put(key, std::move(e));
    }
    if (kept->Failure) std::rethrow_exception(kept->Failure);
    return *kept;
}

// The bytes of the pixels the file decodes to at the scale; 0 when its header cannot be read (the
// decoding then says why).
uint64_t DecodedBytes(const std::vector<uint8_t>& bytes, const std::string& path, bool jpeg, int jpegScale) {
    try {
        PictureSize size = ReadPictureSize(bytes, path);
        if (jpeg) size = ScaledJpegSize(size, jpegScale);
        return uint64_t(size.Width) * uint64_t(size.Height) * 4;
    } catch (const std::exception&) {
        return 0;
    }
}

void Decode(Entry& e, const std::vector<uint8_t>& bytes, const std::string& path, int jpegScale) {
    const bool jpeg = DetectPictureFormat(bytes) == PictureFormat::Jpeg;
    TheCache().MakeRoom(DecodedBytes(bytes, path, jpeg, jpegScale));
    auto picture = std::make_shared<DecodedPicture>();
    picture->Pixels = DecodePicture(bytes, path, jpegScale);
    picture->Jpeg = jpeg;
    ++TheCache().counts.Decodes;
    e.Picture = std::move(picture);
}

}  // namespace

std::shared_ptr<const DecodedPicture> CachedPicture(const std::string& path, int jpegScale) {
    return Lookup(path, jpegScale, [&](Entry& e) { Decode(e, ReadPictureFile(path), path, jpegScale); }).Picture;
}

std::shared_ptr<const DecodedPicture> CachedPictureAtScale(const std::string& path,
                                                           const std::function<int(PictureSize)>& scaleFor) {
    // The bytes read for the size serve the decoding too when the picture at that scale is not kept.
    std::vector<uint8_t> bytes;
    const PictureSize size = Lookup(path, 0, [&](Entry& e) {
                                 bytes = ReadPictureFile(path);
                                 e.Size = ReadPictureSize(bytes, path);
                             }).Size;
    const int scale = scaleFor(size);
    return Lookup(path, scale, [&](Entry& e) { Decode(e, bytes.empty() ? ReadPictureFile(path) : bytes, path, scale); })
        .Picture;
}

void ForgetCachedPictures() {
    Cache& cache = TheCache();
    cache.entries.clear();
    cache.uses.clear();
    cache.resolved.clear();
    cache.counts.Bytes = 0;
}

PictureCacheCounts PictureCacheStats() {
    PictureCacheCounts c = TheCache().counts;
    c.Entries = TheCache().entries.size();
    return c;
}

}  // namespace platform
