#include "point_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/country_points.h"
#include "platform/canvas.h"
#include "ui/map_layout.h"

namespace assetgen {

namespace {

struct Box {
    double l, t, r, b;
    bool Meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

struct Movable {
    uint8_t country;
    double ax, ay;        // anchor
    double tx, ty;        // text point (the label point when the country has one)
    double homeX, homeY;  // where the zoom puts the text point
    bool labelled;
    double half;  // half the name's width plus its margin
};

// The name row and the column of flag, level bar, icons and detail texts around a text point.
void Footprint(const Movable& m, Box& name, Box& column) {
    name = {m.tx - m.half, m.ty - 7, m.tx + m.half, m.ty + 9};
    column = {m.tx - 20, m.ty - 19, m.tx + 22, m.ty + 39};
}

// Moves (x, y) out of the box along the shorter way; true when it moved.
bool PushOut(double& x, double& y, const Box& box) {
    if (x <= box.l || x >= box.r || y <= box.t || y >= box.b) return false;
    const double left = x - box.l, right = box.r - x, up = y - box.t, down = box.b - y;
    const double m = std::min({left, right, up, down});
    if (m == left)
        x = box.l;
    else if (m == right)
        x = box.r;
    else if (m == up)
        y = box.t;
    else
        y = box.b;
    return true;
}

}  // namespace

std::vector<LaidOutPoint> LayOutRegionPoints(uint8_t region) {
    platform::Surface scratch(1, 1);
    platform::TCanvas canvas(&scratch);
    canvas.Font.Name = "ARIAL";
    canvas.Font.Size = 8;
    canvas.Font.Style = platform::fsBold;

    std::vector<Movable> points;
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        const TCountry& c = Countries[k];
        if (c.Region != region) continue;
        Movable m{};
        m.country = uint8_t(k);
        m.ax = c.RegionPoint.X;
        m.ay = c.RegionPoint.Y;
        m.labelled = c.LabelPoint.X > 0;
        m.tx = m.labelled ? c.LabelPoint.X : m.ax;
        m.ty = m.labelled ? c.LabelPoint.Y : m.ay;
        m.homeX = m.tx;
        m.homeY = m.ty;
        m.half = canvas.TextWidth(c.Name.view()) / 2.0 + 4;
        points.push_back(m);
    }
    std::vector<Box> keepOut;  // legend, link arrows with captions, and the world map's region labels
    const TLegendPlace legend = LegendPlace(region);
    keepOut.push_back({legend.X - 4.0, legend.Y - 4.0, legend.X + 92.0, legend.Y + 102.0});
    std::vector<platform::TPoint> links;
    for (int slot = 1; slot <= RegionLinkSlots; ++slot) {
        const TRegionLink& link = RegionLinks[region][slot];
        if (link.X == 0) continue;
        links.push_back({link.X, link.Y});
        if (link.Icon == 3)
            keepOut.push_back({link.X - 60.0, link.Y - 14.0, link.X + 14.0, link.Y + 28.0});
        else
            keepOut.push_back({link.X - 14.0, link.Y - 14.0, link.X + 60.0, link.Y + 28.0});
    }
    std::vector<Box> labels;
    for (int r = 1; r <= RegionCount; ++r) {
        const TLabelBounds& b = WorldRegionLabels[r];
        labels.push_back({b.Left - 21.0, b.Top - 21.0, b.Left + b.Width + 21.0, b.Top + b.Height + 21.0});
    }

    for (int round = 0; round < 6000; ++round) {
        bool moved = false;
        // Footprints of two countries push each other apart along the shorter way.
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j) {
                Movable& a = points[i];
                Movable& b = points[j];
                Box an, ac, bn, bc;
                Footprint(a, an, ac);
                Footprint(b, bn, bc);
                const Box* pairs[4][2] = {{&an, &bn}, {&an, &bc}, {&ac, &bn}, {&ac, &bc}};
                for (auto& p : pairs) {
                    const Box& x = *p[0];
                    const Box& y = *p[1];
                    if (!x.Meets(y)) continue;
                    const double dx = std::min(x.r, y.r) - std::max(x.l, y.l);
                    const double dy = std::min(x.b, y.b) - std::max(x.t, y.t);
                    // Apart along the line between them, so that a row jammed against a wall slides sideways.
                    double ux = a.tx - b.tx, uy = a.ty - b.ty;
                    const double len = std::hypot(ux, uy);
                    if (len < 1e-9) {
                        ux = 1;
                        uy = 0;
                    } else {
                        ux /= len;
                        uy /= len;
                    }
                    const double step = std::min(dx, dy) / 2 + 0.5;
                    a.tx += ux * step;
                    a.ty += uy * step;
                    b.tx -= ux * step;
                    b.ty -= uy * step;
                    moved = true;
                    break;
                }
            }
        for (Movable& m : points) {
            Box name, column;
            Footprint(m, name, column);
            // Out of the legend and the links: move the text point by the footprint's overlap.
            for (const Box& k : keepOut) {
                for (const Box* f : {&name, &column}) {
                    if (!f->Meets(k)) continue;
                    const double left = f->r - k.l, right = k.r - f->l, up = f->b - k.t, down = k.b - f->t;
                    const double d = std::min({left, right, up, down});
                    if (d == left)
                        m.tx -= d + 0.5;
                    else if (d == right)
                        m.tx += d + 0.5;
                    else if (d == up)
                        m.ty -= d + 0.5;
                    else
                        m.ty += d + 0.5;
                    moved = true;
                    Footprint(m, name, column);
                }
            }
            // The anchors and label points keep clear of the links' click squares and the region labels.
            for (const platform::TPoint l : links) {
                const Box square{l.X - 36.0, l.Y - 36.0, l.X + 36.0, l.Y + 36.0};
                moved |= PushOut(m.tx, m.ty, square);
                if (m.labelled) moved |= PushOut(m.ax, m.ay, square);
            }
            for (const Box& l : labels) {
                moved |= PushOut(m.tx, m.ty, l);
                if (m.labelled) moved |= PushOut(m.ax, m.ay, l);
            }
            // A label point keeps more than 40 pixels on some axis from every other country's points.
            if (m.labelled)
                for (const Movable& o : points) {
                    if (&o == &m) continue;
                    const std::pair<double, double> others[2] = {{o.ax, o.ay}, {o.tx, o.ty}};
                    for (const auto& [ox, oy] : others) {
                        Box square{ox - 42.0, oy - 42.0, ox + 42.0, oy + 42.0};
                        moved |= PushOut(m.tx, m.ty, square);
                    }
                }
            // A gentle pull home keeps the map's arrangement; the last rounds only settle the overlaps.
            if (round < 3000) {
                m.tx += (m.homeX - m.tx) * 0.002;
                m.ty += (m.homeY - m.ty) * 0.002;
            }
            // Inside the picture.
            const double minX = std::max(m.half, 20.0) + 2, maxX = RegionMapWidth - std::max(m.half, 22.0) - 2;
            m.tx = std::clamp(m.tx, minX, maxX);
            m.ty = std::clamp(m.ty, 20.0, 512.0);
            if (!m.labelled) {
                m.ax = m.tx;
                m.ay = m.ty;
            } else {
                // A label point stays near its anchor.
                const double d = std::hypot(m.tx - m.ax, m.ty - m.ay);
                if (d > 200) {
                    m.tx = m.ax + (m.tx - m.ax) * 200 / d;
                    m.ty = m.ay + (m.ty - m.ay) * 200 / d;
                }
            }
        }
        if (!moved && round >= 3000) break;
    }
    std::vector<LaidOutPoint> out;
    for (const Movable& m : points) {
        LaidOutPoint p{m.country, {int32_t(std::lround(m.ax)), int32_t(std::lround(m.ay))}, {}};
        if (m.labelled) p.label = {int32_t(std::lround(m.tx)), int32_t(std::lround(m.ty))};
        out.push_back(p);
    }
    return out;
}

std::string RegionPointTable() {
    std::vector<LaidOutPoint> all;
    for (uint8_t r = 1; r <= RegionCount; ++r) {
        const auto part = LayOutRegionPoints(r);
        all.insert(all.end(), part.begin(), part.end());
    }
    std::sort(all.begin(), all.end(),
              [](const LaidOutPoint& a, const LaidOutPoint& b) { return a.country < b.country; });
    std::string table;
    char line[160];
    for (const LaidOutPoint& p : all) {
        std::snprintf(line, sizeof line, "    {{%d, %d}, {%d, %d}},  // %d %s\n", p.region.X, p.region.Y, p.label.X,
                      p.label.Y, p.country, Countries[p.country].Name.str().c_str());
        table += line;
    }
    return table;
}

}  // namespace assetgen
