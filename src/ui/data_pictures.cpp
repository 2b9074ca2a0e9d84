/*
 * Loads and draws pictures named by a path below the application folder, and turns a failed read
 * into a false result. Every load passes through LoadReporting, which catches the exception and
 * reports each path once until NewPictureShowing empties the set. The unit functions first settle
 * which file to use, then let a callback choose the decoding scale from the picture's width.
 */
#include "ui/data_pictures.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "model/units.h"
#include "platform/application.h"
#include "platform/picture_cache.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"

namespace {

// The files reported since the last showing began.
std::set<std::string>& ReportedFiles() {
    // Being local to the function, the set is built at the first call, whatever the order in which
    // other globals are set up.
    static std::set<std::string> reported;
    return reported;
}

// The text arrives in Windows-1252: the message box takes it as it is, stderr gets it as UTF-8.
// Without an application, or once it has terminated, no box is opened.
void ReportMissingPicture(const std::string& text) {
    platform::Application* app = platform::Application::Current();
    if (app && !app->Terminated()) {
        std::fprintf(stderr, "%s: %s\n", app->Title.c_str(), platform::Win1252ToUtf8(text).c_str());
        app->MessageBox(text, app->Title, platform::TBoxIcon::Error, platform::TBoxButtons::OK);
    } else {
        std::fprintf(stderr, "%s\n", platform::Win1252ToUtf8(text).c_str());
    }
}

// Decodes at the scale chosen by the width stored in the file's header; a file not kept yet is read once.
void LoadScaledByWidth(platform::TBitmap& picture, const std::string& path,
                       const std::function<int(int width)>& scaleFor) {
    const auto decoded =
        platform::CachedPictureAtScale(path, [&](platform::PictureSize size) { return scaleFor(size.Width); });
    picture.Pixels() = decoded->Pixels;
    // A photograph has no transparent colour.
    if (decoded->Jpeg) picture.Transparent = false;
}

bool LoadReporting(const std::string& appPath, const std::function<void(const std::string&)>& load) {
    const std::string path = platform::AppFolder() + appPath;
    try {
        load(path);
        return true;
    } catch (const std::exception& e) {
        // insert reports true only for a path not yet in the set, so a second failure in the same
        // showing is silent. The answer is false both times.
        if (ReportedFiles().insert(appPath).second) ReportMissingPicture(e.what());
        return false;
    }
}

}  // namespace

bool LoadDataPicture(platform::TBitmap& picture, const std::string& appPath, int jpegScale) {
    return LoadReporting(appPath, [&](const std::string& path) { picture.LoadFromFile(path, jpegScale); });
}

bool DrawDataPicture(platform::TCanvas& canvas, int x, int y, const std::string& appPath, int jpegScale,
                     bool transparent) {
    // Drawn straight from the kept picture, without a copy of its own.
    std::shared_ptr<const platform::DecodedPicture> picture;
    // After a failure the pointer is still empty, so the function must return before the drawing
    // below uses it.
    if (!LoadReporting(appPath, [&](const std::string& path) { picture = platform::CachedPicture(path, jpegScale); }))
        return false;
    canvas.Draw(x, y, picture->Pixels, transparent);
    return true;
}

void NewPictureShowing() { ReportedFiles().clear(); }

std::string UnitPicturePath(uint16_t unitId) {
    // Ids up to and including the capacity index the catalogue; higher ones get the blank
    // picture's path.
    if (unitId > UnitCatalogueCapacity) return BlankUnitPicture;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    return "\\QLR\\ROB\\" + unit.PictureFolder.str() + "\\" + unit.PictureFile.str() + ".bin";
}

bool UnitPictureExists(uint16_t unitId) {
    // Asked at every drawing of a card: the answer stands until a file is written through the writers.
    static std::map<std::string, bool> known;
    static uint64_t generation = 0;
    // A changed generation drops all answers before the lookup. The first call needs no special
    // case, since the map starts empty.
    if (generation != platform::FolderListingsGeneration())
        known.clear(), generation = platform::FolderListingsGeneration();
    const std::string path = platform::AppFolder() + UnitPicturePath(unitId);
    const auto it = known.find(path);
    if (it != known.end()) return it->second;
    // A missing file is remembered as well, so its absence does not cost a file check at each
    // drawing.
    return known[path] = platform::FileExists(path);
}

// Turns the two scales into a callback for the other overload. The limit itself counts as narrow:
// width 55 takes narrowScale, 56 takes wideScale.
bool LoadUnitPicture(platform::TBitmap& picture, uint16_t unitId, int wideScale, int narrowScale,
                     bool blankWhenMissing) {
    return LoadUnitPicture(
        picture, unitId, [=](int width) { return width > WidePictureLimit ? wideScale : narrowScale; },
        blankWhenMissing);
}

bool LoadUnitPicture(platform::TBitmap& picture, uint16_t unitId, const std::function<int(int width)>& scaleFor,
                     bool blankWhenMissing) {
    // The blank picture replaces only a file that does not exist. One that exists but cannot be
    // read is still reported, as is a missing one when blankWhenMissing is false.
    const std::string file =
        blankWhenMissing && !UnitPictureExists(unitId) ? std::string(BlankUnitPicture) : UnitPicturePath(unitId);
    return LoadReporting(file, [&](const std::string& path) { LoadScaledByWidth(picture, path, scaleFor); });
}
