// The whole data folder in one call: every picture, sound, help page and table the game reads.
//
// Every build runs the generator into build*/game, the folder the game starts in; it rewrites only files whose bytes
// changed and never a file the game writes itself (saved games, score tables, the names file). The map pictures come
// from real coastlines: tools/mapdata/reduce.mjs reduced public-domain Natural Earth country shapes once to
// land_shapes_data.cpp; the generator warps them with a thin-plate spline so that each country's interior point lands
// on its map point, rasterises every country, keeps the part that holds its fill points, and draws black borders so
// that the map screen's border fill of a country never leaves it. The tests fill every country of every map with the
// canvas's own flood fill, before and after the legend and the region links are drawn into the picture.
//
// The screens' own pictures (backgrounds, frames, banknotes, plane sprites, encounter scenes, quick-help sketches) are
// listed per topic as art::Picture entries: a path, how the game keys the picture, and a painter that takes the key
// colour, so a test can paint every keyed picture with two keys and find any art pixel that would vanish. Drawing
// helpers live in art.h (primitives), screen_style.h (the frame palette) and scenery.h (skies, skylines, silhouettes);
// tables.cpp writes the blank score tables and the names file with the game's own encoders, only where they are
// missing. The small art is drawn with one vector painter (painter.h: shapes four times larger, averaged down): the
// strips (strips, flags: simplified national flags from a table keyed by flag number), the unit pictures
// (unit_pictures, from the silhouettes of silhouettes, one per sub-type, varied by unit id; fixed portraits for the
// bosses), the station pictures and the button glyphs (station_pictures).
#pragma once

namespace assetgen {

class OutputFolder;

// Builds the tables the pictures are drawn from, then writes every file of the folder.
void WriteDataFolder(OutputFolder& out);

}  // namespace assetgen
