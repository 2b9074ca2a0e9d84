/*
 * Joins the six topic lists end to end, in the order of the braced list, and passes the joined
 * vector to the picture writer.
 */
#include "screen_pictures.h"

namespace assetgen {

std::vector<art::Picture> ScreenPictures() {
    std::vector<art::Picture> all;
    for (auto&& list : {ScreenTopPictures(), BackgroundPictures(), FramePictures(), BanknotePictures(), PlanePictures(),
                        QuickHelpPictures()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

void WriteScreenPictures(OutputFolder& out) { art::WritePictures(out, ScreenPictures()); }

}  // namespace assetgen
