// Reduces the public-domain Natural Earth 1:50m country shapes (as packaged in the npm package
// world-atlas 2.0.2) to the small source file the data-folder generator draws its maps from.
// Run once, by hand, when the shapes or the country list change:
//   npm install --prefix /tmp/mapdata world-atlas@2.0.2 topojson-client@3.1.0
//   node tools/mapdata/reduce.mjs /tmp/mapdata/node_modules > tools/assetgen/land_shapes_data.cpp
import { createRequire } from "module";
import path from "path";

const modules = process.argv[2];
const require = createRequire(path.join(path.resolve(modules), "x.js"));
const topojson = require("topojson-client");
const atlas = require("world-atlas/countries-50m.json");

// The game's countries, by number, and the real countries that make up each of them.
const gameCountries = {
  1: ["Norway"], 2: ["Sweden"], 3: ["Finland"], 4: ["Denmark"], 5: ["France"], 6: ["Germany"],
  7: ["Belgium", "Luxembourg"], 8: ["Netherlands"], 9: ["United Kingdom"], 10: ["Ireland"], 11: ["Spain", "Andorra"],
  12: ["Portugal"], 13: ["Italy", "San Marino", "Vatican"],
  14: ["Greece"], 15: ["Serbia", "Montenegro", "Kosovo", "Bosnia and Herz.", "Croatia", "Slovenia", "Macedonia", "Albania"],
  16: ["Bulgaria"], 17: ["Romania", "Moldova"], 18: ["Hungary"], 19: ["Austria", "Liechtenstein"], 20: ["Switzerland"],
  21: ["Ukraine"], 22: ["Belarus"], 23: ["Estonia"], 24: ["Latvia"], 25: ["Lithuania"], 26: ["Russia"],
  27: ["Czechia", "Slovakia"], 28: ["Poland"],
  29: ["United States of America"], 30: ["Mexico"], 31: ["Guatemala"], 32: ["El Salvador"], 33: ["Belize"],
  34: ["Honduras"], 35: ["Nicaragua"], 36: ["Costa Rica"], 37: ["Panama"], 38: ["Cuba"], 39: ["Canada"],
  40: ["Jamaica"], 41: ["Haiti"], 42: ["Dominican Rep."], 43: ["Bahamas"],
  44: ["Venezuela"], 45: ["Colombia"], 46: ["Guyana"], 47: ["Suriname"], 48: ["New Zealand"], 49: ["Ecuador"],
  50: ["Peru"], 51: ["Brazil"], 52: ["Bolivia"], 53: ["Paraguay"], 54: ["Chile"], 55: ["Argentina"], 56: ["Uruguay"],
  57: ["Turkey"], 58: ["Syria", "Lebanon"], 59: ["Israel", "Palestine"], 60: ["Jordan"], 61: ["Iraq"],
  62: ["Saudi Arabia", "Qatar", "Bahrain"], 63: ["Kuwait"], 64: ["Yemen"], 65: ["Oman"], 66: ["Iran"],
  67: ["United Arab Emirates"], 68: ["Uzbekistan"], 69: ["Tajikistan", "Kyrgyzstan"], 70: ["Turkmenistan"],
  71: ["Azerbaijan", "Armenia", "Georgia"], 72: ["Kazakhstan"], 73: ["Afghanistan"], 74: ["Pakistan"],
  75: ["India", "Nepal", "Bhutan"], 76: ["Sri Lanka"], 77: ["Bangladesh"], 78: ["Myanmar"], 79: ["Thailand"],
  80: ["Cambodia", "Laos"], 81: ["Vietnam"], 82: ["Philippines"], 83: ["China"], 84: ["Mongolia"], 85: ["Taiwan"],
  86: ["South Korea"], 87: ["North Korea"], 88: ["Japan"], 89: ["Malaysia", "Brunei"], 90: ["Indonesia", "Timor-Leste"],
  91: ["Australia"], 92: ["Morocco", "W. Sahara"], 93: ["Algeria"], 94: ["Tunisia"], 95: ["Libya"], 96: ["Egypt"],
  97: ["Mauritania"], 98: ["Mali", "Burkina Faso"], 99: ["Niger"], 100: ["Chad", "Central African Rep."],
  101: ["Sudan", "S. Sudan"], 102: ["Ethiopia", "Eritrea", "Djibouti"], 103: ["Somalia", "Somaliland"],
  104: ["Guinea", "Senegal", "Gambia", "Guinea-Bissau", "Sierra Leone", "Liberia"],
  105: ["Ghana", "Côte d'Ivoire", "Togo", "Benin"], 106: ["Nigeria"], 107: ["Cameroon", "Eq. Guinea", "Gabon"],
  108: ["Dem. Rep. Congo", "Congo"], 109: ["Kenya", "Uganda"], 110: ["Tanzania", "Rwanda", "Burundi"],
  111: ["Mozambique", "Malawi"], 112: ["Angola"], 113: ["Zambia", "Zimbabwe"], 114: ["Namibia"], 115: ["Botswana"],
  116: ["South Africa", "Lesotho", "eSwatini"], 117: ["Madagascar"],
};
const ownerOf = new Map();
for (const [k, names] of Object.entries(gameCountries)) for (const n of names) ownerOf.set(n, Number(k));

const features = topojson.feature(atlas, atlas.objects.countries).features;
const known = new Set(features.map((f) => f.properties.name));
for (const n of ownerOf.keys()) if (!known.has(n)) console.error("unknown country name:", n);

// Douglas-Peucker on a closed ring, in degrees.
function simplify(ring, tol) {
  const keep = new Uint8Array(ring.length);
  keep[0] = keep[ring.length - 1] = 1;
  const stack = [[0, ring.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop();
    let best = -1, bestD = tol;
    const [ax, ay] = ring[a], [bx, by] = ring[b];
    const dx = bx - ax, dy = by - ay, len = Math.hypot(dx, dy);
    for (let i = a + 1; i < b; i++) {
      // A closed ring starts and ends on one point: there the distance is to that point.
      const d = len > 0 ? Math.abs((ring[i][0] - ax) * dy - (ring[i][1] - ay) * dx) / len
                        : Math.hypot(ring[i][0] - ax, ring[i][1] - ay);
      if (d > bestD) { bestD = d; best = i; }
    }
    if (best >= 0) { keep[best] = 1; stack.push([a, best], [best, b]); }
  }
  return ring.filter((_, i) => keep[i]);
}

function polygonsOf(geometry) {
  if (geometry.type === "Polygon") return [geometry.coordinates];
  if (geometry.type === "MultiPolygon") return geometry.coordinates;
  return [];
}

function ringArea(r) {
  let a = 0;
  for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += (r[j][0] - r[i][0]) * (r[j][1] + r[i][1]);
  return a / 2;
}

function inside(rings, x, y) {
  let c = false;
  for (const r of rings)
    for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
      const [xi, yi] = r[i], [xj, yj] = r[j];
      if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) c = !c;
    }
  return c;
}

function edgeDistance(rings, x, y) {
  let best = Infinity;
  for (const r of rings)
    for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
      const [ax, ay] = r[j], [bx, by] = r[i];
      const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy || 1e-12;
      const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / l2));
      best = Math.min(best, Math.hypot(ax + t * dx - x, ay + t * dy - y));
    }
  return best;
}

// The point of a polygon farthest from its edges, found on a grid: the control point of the map warp.
function interiorPoint(rings) {
  let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
  for (const [x, y] of rings[0]) { minX = Math.min(minX, x); maxX = Math.max(maxX, x); minY = Math.min(minY, y); maxY = Math.max(maxY, y); }
  let best = null, bestD = -1;
  const steps = 60;
  for (let i = 0; i <= steps; i++)
    for (let j = 0; j <= steps; j++) {
      const x = minX + ((maxX - minX) * i) / steps, y = minY + ((maxY - minY) * j) / steps;
      if (!inside(rings, x, y)) continue;
      const d = edgeDistance(rings, x, y);
      if (d > bestD) { bestD = d; best = [x, y]; }
    }
  return best;
}

const rings = [];  // {owner, points}
const largest = new Map();  // owner -> {area, rings}
for (const f of features) {
  const owner = ownerOf.get(f.properties.name) ?? 0;
  if (f.properties.name === "Antarctica" || f.properties.name === "Fr. S. Antarctic Lands") continue;
  for (const poly of polygonsOf(f.geometry)) {
    const area = Math.abs(ringArea(poly[0]));
    if (owner && (!largest.has(owner) || largest.get(owner).area < area)) largest.set(owner, { area, rings: poly });
    if (area < 0.02) continue;  // specks smaller than a pixel on every map
    for (const r of poly) {
      const s = simplify(r, 0.04);
      if (s.length >= 4) rings.push({ owner, points: s });
    }
  }
}

const out = [];
out.push("// Generated by tools/mapdata/reduce.mjs from Natural Earth 1:50m country shapes (public domain).");
out.push("// Longitudes and latitudes in hundredths of a degree; owner is the game's country number, 0 for land");
out.push("// that belongs to no country of the game. Rings are closed implicitly; holes follow their outer ring.");
out.push('#include "land_shapes.h"');
out.push("");
out.push("namespace assetgen {");
out.push("");
out.push("const LandRing LandRings[] = {");
const coords = [];
for (const r of rings) {
  out.push(`    {${r.owner}, ${coords.length / 2}, ${r.points.length - 1}},`);
  for (const [x, y] of r.points.slice(0, -1)) coords.push(Math.round(x * 100), Math.round(y * 100));
}
out.push("};");
out.push("const int LandRingCount = sizeof(LandRings) / sizeof(LandRings[0]);");
out.push("");
out.push("const int16_t LandCoords[] = {");
for (let i = 0; i < coords.length; i += 16) out.push("    " + coords.slice(i, i + 16).join(", ") + ",");
out.push("};");
out.push("");
out.push("// For each game country, the point of its largest part farthest from its coasts and borders.");
out.push("const GeoPoint CountryInteriorPoints[118] = {");
out.push("    {0, 0},");
for (let k = 1; k <= 117; k++) {
  const p = interiorPoint(largest.get(k).rings);
  out.push(`    {${Math.round(p[0] * 100)}, ${Math.round(p[1] * 100)}},  // ${k}`);
}
out.push("};");
out.push("");
out.push("}  // namespace assetgen");
console.log(out.join("\n"));
console.error(`rings ${rings.length}, points ${coords.length / 2}`);
