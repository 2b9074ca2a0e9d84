/*
 * Fits and evaluates a smooth mapping between two planes from pairs of points. The constructor
 * sets up one linear system and solves it twice, for the x and the y targets; the call operator
 * then only sums the stored weights, so its cost grows with the number of pairs.
 */
#include "map_warp.h"

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {
// Equals r * r * ln(r), taken from the squared distance to save a root: r2 = 4 gives 4 * ln(4) /
// 2, about 2.77. Zero needs its own case, as 0 * log(0) would be NaN.
double Kernel(double r2) { return r2 > 0 ? r2 * std::log(r2) * 0.5 : 0.0; }

// Solves a x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    // Both arguments are copies, so the constructor can pass the same matrix twice.
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        // Reached when source points repeat or all lie on one line.
        if (std::abs(a[pivot][col]) < 1e-12) throw std::runtime_error("map warp: control points are degenerate");
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            if (f == 0) continue;
            for (size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t c = i + 1; c < n; ++c) s -= a[i][c] * x[c];
        x[i] = s / a[i][i];
    }
    return x;
}
}  // namespace

MapWarp::MapWarp(const std::vector<PointD>& source, const std::vector<PointD>& target) : source_(source) {
    const size_t n = source.size();
    std::vector<std::vector<double>> a(n + 3, std::vector<double>(n + 3, 0.0));
    std::vector<double> bx(n + 3, 0.0), by(n + 3, 0.0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const double dx = source[i].x - source[j].x, dy = source[i].y - source[j].y;
            a[i][j] = Kernel(dx * dx + dy * dy);
        }
        // The last three rows make the weights sum to zero, alone and multiplied by x and by y.
        a[i][n] = a[n][i] = 1;
        a[i][n + 1] = a[n + 1][i] = source[i].x;
        a[i][n + 2] = a[n + 2][i] = source[i].y;
        bx[i] = target[i].x;
        by[i] = target[i].y;
    }
    wx_ = Solve(a, bx);
    wy_ = Solve(a, by);
}

PointD MapWarp::operator()(PointD p) const {
    const size_t n = source_.size();
    double x = wx_[n] + wx_[n + 1] * p.x + wx_[n + 2] * p.y;
    double y = wy_[n] + wy_[n + 1] * p.x + wy_[n + 2] * p.y;
    for (size_t i = 0; i < n; ++i) {
        const double dx = p.x - source_[i].x, dy = p.y - source_[i].y;
        const double k = Kernel(dx * dx + dy * dy);
        x += wx_[i] * k;
        y += wy_[i] * k;
    }
    return {x, y};
}

}  // namespace assetgen
