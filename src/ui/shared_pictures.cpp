/*
 * Defines the bitmaps and image lists shared by the screens and fills them from the application
 * folder. They exist from program start but hold no pictures until LoadSharedBitmaps has run, so
 * it must come before any drawing that uses them. A file that fails to load is not handled here.
 */
#include "ui/shared_pictures.h"

#include <optional>
#include <string>

#include "platform_base/paths.h"
#include "ui/unit_card.h"

platform::TBitmap CardBitmap;
platform::TBitmap FieldCardBitmap;
platform::TBitmap ExchangeBitmap;
platform::TBitmap EstablishButtonBitmap;
platform::TBitmap VisitButtonBitmap;

platform::TImageList SymbolImages(28, 20);
platform::TImageList BlastImages(ExplosionFrameSize, ExplosionFrameSize, true);
platform::TImageList RankImages(15, 31);
platform::TImageList FlagImages(20, 13);
platform::TImageList ArrowImages(20, 20);
platform::TImageList StationImages(15, 15, true);
platform::TImageList SmallStationImages(12, 12, true);

namespace {

void LoadAppPicture(platform::TBitmap& bitmap, const char* file) {
    bitmap.LoadFromFile(platform::ResolvePath(platform::AppFolder() + file));
}

// Loads the strip into a work bitmap and cuts it into the list, cell by cell, row by row.
void CutStrip(platform::TImageList& list, const char* file, int columns, int rows,
              std::optional<platform::TColor> mask = std::nullopt) {
    platform::TBitmap work;
    LoadAppPicture(work, file);
    // Without this a second load would add its cells behind the old ones instead of replacing
    // them.
    list.Clear();
    list.AddStrip(work, columns, rows, mask);
}

}  // namespace

void LoadSharedBitmaps() {
    CardBitmap.SetSize(CardSize, CardSize + CardCaptionHeight);
    CardBitmap.Transparent = true;
    // Purple pixels of the card are left out when it is drawn; the field card gets no such colour
    // here.
    CardBitmap.SetTransparentColor(platform::clPurple);
    FieldCardBitmap.SetSize(CardSize, CardSize + CardCaptionHeight);

    LoadAppPicture(EstablishButtonBitmap, "\\QLR\\SCR\\BT\\btESTABLISH.BMP");
    LoadAppPicture(VisitButtonBitmap, "\\QLR\\SCR\\BT\\btVISIT.BMP");
    LoadAppPicture(ExchangeBitmap, "\\QLR\\SCR\\BERZA.BMP");

    CutStrip(SymbolImages, "\\QLR\\il\\MR_SYMBOL.BMP", 5, 4);
    // The lists constructed with true as last argument are the ones cut with a mask colour.
    CutStrip(BlastImages, "\\QLR\\IL\\MR_BUM.BMP", 6, 4, platform::clWhite);
    CutStrip(RankImages, "\\QLR\\IL\\MR_CIN.BMP", 6, 2);
    // Cells count from 0 along each row, so with seven columns index 7 is the first flag of the
    // second row.
    CutStrip(FlagImages, "\\QLR\\IL\\MR_ZAS.BMP", 7, 17);
    CutStrip(ArrowImages, "\\QLR\\il\\MR_AROW.BMP", 4, 1);
    CutStrip(StationImages, "\\QLR\\il\\MR_BAZE.BMP", 5, 1, platform::clFuchsia);
    CutStrip(SmallStationImages, "\\QLR\\il\\MR_BAZEml.BMP", 5, 1, platform::clFuchsia);
}
