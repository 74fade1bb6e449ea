// The outlines that the solutions of one job share, and how long they are kept.
#pragma once

#include "geometry/sweep/Walk.h"

#include <map>
#include <memory>

namespace VEKSweeping {

class Outline;

/// Outlines by the abscissa of their plane. While the solutions are built, every solution cuts the surfaces in the
/// planes of the stations, and of the rows between them that it tries, so each outline is kept for the others, within
/// a bound. Before and after that, it keeps only the outlines of the last abscissa asked about, which the rounds of one
/// query share: queries after the build keep no more than one plane's outlines.
class OutlineStore {
public:
    /// The solutions are built while one of these lives; the store is emptied when it ends.
    class Build {
    public:
        explicit Build(OutlineStore& store);
        ~Build();
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;

    private:
        OutlineStore& _store;
    };

    /// Null when none is kept.
    std::shared_ptr<const Outline> Find(const VEKSurface& surface, const Station& station,
                                        const VEKMathPoint& focus) const;
    void Keep(const VEKSurface& surface, const Station& station, const VEKMathPoint& focus,
              std::shared_ptr<const Outline> outline);
    /// Of all the outlines kept.
    std::size_t CountPoints() const { return _points; }

private:
    /// An outline in the plane at an abscissa, about a focus.
    struct Kept {
        const VEKSurface* surface;
        VEKMathPlane plane;
        VEKMathPoint focus;
        std::shared_ptr<const Outline> outline;
    };

    void Clear();

    std::map<double, std::vector<Kept>> _outlines;
    std::size_t _points = 0;
    bool _building = false;
};

} // namespace VEKSweeping
