#include "platform/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace platform {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The free family that serves a family name of the screens.
std::string StandInFamily(std::string_view family) {
    const std::string name = Lower(family);
    if (name == "courier new" || name == "curier new" || name == "courier" || name == "liberation mono")
        return "Liberation Mono";
    static const std::set<std::string> sans = {"arial",   "ariel", "small fonts", "ms sans serif", "liberation sans",
                                               "default", ""};
    if (!sans.contains(name)) {
        static std::set<std::string> warned;
        if (warned.insert(name).second)
            std::fprintf(stderr, "font \"%s\" is not known; Liberation Sans stands in\n", std::string(family).c_str());
    }
    return "Liberation Sans";
}

// Asks fontconfig for a real face of the family with that weight and slant; empty when the family
// fontconfig answers with is another one.
std::string MatchFace(const std::string& family, bool bold, bool italic) {
    static std::once_flag init;
    // Fontconfig's caches are released at exit, so leak checks see only our own memory.
    std::call_once(init, [] {
        FcInit();
        std::atexit(FcFini);
    });
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        FcChar8* gotFamily = nullptr;
        FcChar8* gotFile = nullptr;
        int weight = 0, slant = 0;
        if (FcPatternGetString(match, FC_FAMILY, 0, &gotFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &gotFile) == FcResultMatch &&
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch) {
            // Only a real face of the asked family and style will do: no synthetic bold or slant.
            const bool styleOk = (weight >= FC_WEIGHT_BOLD) == bold && (slant != FC_SLANT_ROMAN) == italic;
            if (Lower(reinterpret_cast<const char*>(gotFamily)) == Lower(family) && styleOk)
                file = reinterpret_cast<const char*>(gotFile);
        }
        FcPatternDestroy(match);
    }
    return file;
}

// One opened face at one em size and underline setting; kerning off, normal hinting.
class FontCache {
public:
    // Never destroyed: the fonts must not be closed after a back end has shut SDL2_ttf down at exit.
    static FontCache& Instance() {
        static FontCache* cache = new FontCache;
        return *cache;
    }

    TTF_Font* Get(const TFont& font) {
        const int em = std::max(font.EmPixels(), 1);
        // Texts come in runs of one font: the last one asked is answered without looking its file up.
        if (last_ && font.Name == lastName_ && font.Bold() == lastBold_ && font.Italic() == lastItalic_ &&
            em == lastEm_ && font.Underline() == lastUnderline_)
            return last_;
        last_ = Open(font, em);
        lastName_ = font.Name;
        lastBold_ = font.Bold();
        lastItalic_ = font.Italic();
        lastEm_ = em;
        lastUnderline_ = font.Underline();
        return last_;
    }

private:
    TTF_Font* Open(const TFont& font, int em) {
        const std::string file = FontFileFor(font.Name, font.Bold(), font.Italic());
        const auto key = std::make_tuple(file, em, font.Underline());
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second.get();
        const std::vector<char>& bytes = FileBytes(file);
        TTF_Font* opened = bytes.empty() ? TTF_OpenFont(file.c_str(), em)
                                         : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, em);
        if (!opened) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
        TTF_SetFontKerning(opened, 0);
        TTF_SetFontHinting(opened, TTF_HINTING_NORMAL);
        TTF_SetFontStyle(opened, font.Underline() ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
        fonts_.emplace(key, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(opened, TTF_CloseFont));
        return opened;
    }

    FontCache() {
        if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    // The bytes of a font file, read once and kept as long as its faces: a face opened on the file
    // itself reads each new glyph with a seek and a read, two system calls a glyph of every new text.
    // Empty when the file cannot be read; the face is then opened on the file, which reports it.
    const std::vector<char>& FileBytes(const std::string& file) {
        auto [it, added] = files_.try_emplace(file);
        if (added) {
            std::ifstream in(file, std::ios::binary);
            if (in.is_open()) it->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return it->second;
    }
    std::map<std::string, std::vector<char>> files_;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts_;
    TTF_Font* last_ = nullptr;  // opened fonts stay open: the last one asked, for its name and style
    std::string lastName_;
    bool lastBold_ = false, lastItalic_ = false, lastUnderline_ = false;
    int lastEm_ = 0;
};

}  // namespace

int TFont::EmPixels() const {
    if (PixelHeight > 0) return PixelHeight;
    return int(std::lround(Size * 96.0 / 72.0));
}

int ScaledFontSize(double fontScale, int size) { return int(std::nearbyint(fontScale * size)); }

std::string FontFileFor(std::string_view family, bool bold, bool italic) {
    static std::map<std::tuple<std::string, bool, bool>, std::string> known;
    const std::string standIn = StandInFamily(family);
    const auto key = std::make_tuple(standIn, bold, italic);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::string file = MatchFace(standIn, bold, italic);
    if (file.empty()) file = MatchFace(standIn == "Liberation Mono" ? "DejaVu Sans Mono" : "DejaVu Sans", bold, italic);
    if (file.empty())
        throw std::runtime_error("no font found for \"" + std::string(family) + "\" (install fonts-liberation)");
    known.emplace(key, file);
    return file;
}

namespace {

std::vector<uint32_t> CodePoints(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        out.push_back(Win1252CodePoint(byte));
    }
    return out;
}

}  // namespace

int TextWidth(const TFont& font, std::string_view text1252) {
    if (text1252.empty()) return 0;
    TTF_Font* f = FontCache::Instance().Get(font);
    // The sum of the hinted advances: the ink of a last glyph reaching past its advance does not count.
    int width = 0;
    for (const uint32_t cp : CodePoints(text1252)) {
        int advance = 0;
        if (TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &advance) == 0) width += advance;
    }
    return width;
}

int TextHeight(const TFont& font) { return TTF_FontHeight(FontCache::Instance().Get(font)); }

int TextAscent(const TFont& font) { return TTF_FontAscent(FontCache::Instance().Get(font)); }

namespace {

// A string as SDL2_ttf renders it: one byte a pixel, non-zero where a glyph is.
struct GlyphMask {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Ink;
    TRect InkBox;  // around the pixels with ink; nothing is drawn outside it
};

// The strings drawn so far, by font and text: the screens draw the same captions on every paint, and
// rendering a string costs far more than copying its mask. The colour is applied when it is drawn.
// Emptied when its masks would grow past RenderedTextsBudgetBytes.
class RenderedTexts {
public:
    static RenderedTexts& Instance() {
        static RenderedTexts* texts = new RenderedTexts;
        return *texts;
    }

    // nullptr when the text cannot be rendered.
    const GlyphMask* Find(TTF_Font* font, std::string_view text1252) {
        if (auto it = masks_.find(std::pair<TTF_Font*, std::string_view>(font, text1252)); it != masks_.end())
            return &it->second;
        auto key = std::make_pair(font, std::string(text1252));
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Solid(font, Win1252ToUtf8(text1252).c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return nullptr;
        GlyphMask mask{glyphs->w, glyphs->h, std::vector<uint8_t>(size_t(glyphs->w) * size_t(glyphs->h)), {}};
        SDL_LockSurface(glyphs);
        TRect box{glyphs->w, glyphs->h, 0, 0};
        for (int y = 0; y < glyphs->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + size_t(y) * size_t(glyphs->pitch);
            for (int x = 0; x < glyphs->w; ++x) {
                mask.Ink[size_t(y) * size_t(glyphs->w) + size_t(x)] = row[x] != 0;
                if (row[x] != 0)
                    box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                           std::max(box.Bottom, y + 1)};
            }
        }
        mask.InkBox = box;
        SDL_UnlockSurface(glyphs);
        SDL_FreeSurface(glyphs);
        if (inkBytes_ + mask.Ink.size() > RenderedTextsBudgetBytes) {
            masks_.clear();
            inkBytes_ = 0;
        }
        inkBytes_ += mask.Ink.size();
        return &masks_.emplace(std::move(key), std::move(mask)).first->second;
    }

    size_t InkBytes() const { return inkBytes_; }

private:
    size_t inkBytes_ = 0;
    // Found by a view of the text: a text drawn again is looked up without a copy of it.
    struct TextOrder {
        using is_transparent = void;
        static std::pair<TTF_Font*, std::string_view> View(const std::pair<TTF_Font*, std::string>& k) {
            return {k.first, k.second};
        }
        static std::pair<TTF_Font*, std::string_view> View(const std::pair<TTF_Font*, std::string_view>& k) {
            return k;
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };
    std::map<std::pair<TTF_Font*, std::string>, GlyphMask, TextOrder> masks_;
};

}  // namespace

size_t RenderedTextBytes() { return RenderedTexts::Instance().InkBytes(); }

TRect DrawText(Surface& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text1252) {
    if (text1252.empty()) return {};
    // Solid rendering: the glyphs' pixels only, no blended edges.
    const GlyphMask* glyphs = RenderedTexts::Instance().Find(FontCache::Instance().Get(font), text1252);
    if (!glyphs) return {};
    const TRect area = Intersect(Intersect(glyphs->InkBox.Offset(x, y), clip), target.BoundsRect());
    const uint32_t ink = font.Color.ToPixel();
    if (area.Empty()) return {};
    const int width = area.Right - area.Left;
    for (int py = area.Top; py < area.Bottom; ++py) {
        // Restricted and without a branch, so that the row is blended on whole vectors: the mask never
        // overlaps the target, and a pixel without ink is written back as it was.
        const uint8_t* __restrict__ src =
            glyphs->Ink.data() + size_t(py - y) * size_t(glyphs->Width) + size_t(area.Left - x);
        uint32_t* __restrict__ dst = target.Row(py) + area.Left;
        for (int i = 0; i < width; ++i) dst[i] = src[i] != 0 ? ink : dst[i];
    }
    return area;
}

}  // namespace platform
