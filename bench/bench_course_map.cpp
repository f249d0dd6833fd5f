// Loading the demo course's map and walking its tree the way the menus and the index do.
#include "BenchTimer.h"
#include "DemoCourseFiles.h"
#include "course/CourseMap.h"
#include "course/CourseTree.h"
#include <cstdio>

namespace {
// Depth first through firstChild/nextSibling, as the topic menu and the index fill themselves.
long walk(const CourseTree& tree, int node)
{
    // Adding the caption length modulo 7 (1 to 7 per node) makes the result depend on every node's
    // data, so the walk cannot be optimised away.
    long visited = 1 + static_cast<long>(tree.node(node).caption.size() % 7);
    // A child or sibling of 0 ends the list.
    for (int child = tree.firstChild(node); child != 0; child = tree.nextSibling(child))
        visited += walk(tree, child);
    return visited;
}
} // namespace

// Every failure to find or read the demo course is reported on stderr and still exits with 0, so a
// missing volume prints no row rather than failing the run.
int main(int argc, char** argv)
{
    const auto volume = demoVolume(argc, argv);
    if (!volume) {
        std::fprintf(stderr, "course map: no demo course volume (build the demo course or pass its folder)\n");
        return 0;
    }
    const auto bytes = readWholeFile(*volume / "mathdemo" / "database" / "treeView.map");
    if (!bytes) {
        std::fprintf(stderr, "course map: %s has no treeView.map\n", volume->string().c_str());
        return 0;
    }
    const auto parsed = parseCourseMap(*bytes);
    // parseCourseMap returns either a CourseMap or a CourseMapError; the error's reason is printed
    // when the map does not read.
    const CourseMap* map = std::get_if<CourseMap>(&parsed);
    if (!map) {
        std::fprintf(stderr, "course map: the demo map does not read: %s\n", std::get<CourseMapError>(parsed).reason.c_str());
        return 0;
    }
    const auto built = CourseTree::build(*map);
    const CourseTree* tree = std::get_if<CourseTree>(&built);
    // A tree that builds but has no nodes is treated like one that does not build.
    if (!tree || tree->empty()) {
        std::fprintf(stderr, "course map: the demo map gives no tree\n");
        return 0;
    }
    std::fprintf(stderr, "demo course map: %zu bytes, %zu records, %d nodes\n", bytes->size(), map->records.size(), tree->size());

    BenchTimer::run("course map: parse", 200, [&] { keep(parseCourseMap(*bytes)); });
    BenchTimer::run("course map: build tree", 200, [&] { keep(CourseTree::build(*map)); });
    BenchTimer::run("course map: parse + build + walk", 200, [&] {
        const auto again = parseCourseMap(*bytes);
        const auto tree2 = CourseTree::build(std::get<CourseMap>(again));
        // Node 1 is where every walk here starts.
        keep(walk(std::get<CourseTree>(tree2), 1));
    });
    // This walk runs on the tree built once above, so it times the traversal alone.
    BenchTimer::run("course map: walk", 2000, [&] { keep(walk(*tree, 1)); });
    BenchTimer::run("course map: write", 200, [&] { keep(writeCourseMap(*map)); });
    return 0;
}
