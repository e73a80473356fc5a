/*
 * Finds "see" cross-references that lead back, directly or through other references, to the
 * heading that holds them, and lists each as a problem. Run turns every See reference into an edge
 * between dense node ids from NodeOf, stored both ways in m_targets and m_sources. FindLoops then
 * gives every node a loop number, so that nodes sharing a number reach each other. Subheadings
 * also get a backward search from their main heading through HeadingsReaching, which caches its
 * sets in m_reaching until the next Run.
 */
#include "checks/CircularCrossReferenceCheck.h"

#include "checks/CrossReference.h"
#include "checks/ErrorScanMessages.h"
#include "checks/HeadingDirectory.h"
#include "checks/ScanWalk.h"

#include <algorithm>

namespace tav {

// Returns the id of a heading, adding a new heading at the end of both edge lists so that every id
// stays a valid index into m_targets and m_sources.
int CircularCrossReferenceCheck::NodeOf(const QString &heading)
{
    const auto found = m_nodes.constFind(heading);
    if (found != m_nodes.cend())
        return found.value();
    const int node = int(m_targets.size());
    m_nodes.insert(heading, node);
    m_targets.emplace_back();
    m_sources.emplace_back();
    return node;
}

bool CircularCrossReferenceCheck::Run(
    const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(
        ui, QStringLiteral("Checking for circular cross-references..."), qint64(records.size()));
    // Node ids are given out anew on each run, so nothing from an earlier run, cached reach sets
    // included, may survive.
    m_nodes.clear();
    m_targets.clear();
    m_sources.clear();
    m_reaching.clear();
    struct Reference
    {
        size_t record;
        int from, to;
    };
    std::vector<Reference> references;
    for (size_t i = 0; i < records.size(); ++i) {
        const ScanRecord &record = records[i];
        const CrossReference reference = CrossReference::Parse(record.page);
        if (reference.kind != CrossReference::Kind::See)
            continue;
        // The heading is keyed by its full path and the target by its comparison form, so a target
        // lands on the same node as the heading it names.
        const int from = NodeOf(HeadingDirectory::PathOf(record, record.Depth()));
        const int to = NodeOf(CrossReference::ComparisonForm(reference.target));
        m_targets[size_t(from)].push_back(to);
        m_sources[size_t(to)].push_back(from);
        // A blank target still adds its edge to the graph, but only references with a named target
        // are checked.
        if (!reference.target.trimmed().isEmpty())
            references.push_back({ i, from, to });
    }
    FindLoops();
    for (const Reference &reference : references) {
        // A false return from the walk ends the check early, and Run then returns false.
        if (!walk.Continue(qint64(reference.record)))
            return false;
        const ScanRecord &record = records[reference.record];
        // The reference from a heading to its target closes a loop exactly when the target
        // leads back to the heading: when both are in the same loop.
        bool leadsBack = m_loop[size_t(reference.from)] == m_loop[size_t(reference.to)];
        // A subheading also loops when its target leads to its main heading: if "Birds, eagles"
        // sees "Raptors" and "Raptors" sees "Birds", the reference is reported.
        if (!leadsBack && record.Depth() > 1) {
            const auto main = m_nodes.constFind(HeadingDirectory::PathOf(record, 1));
            leadsBack = main != m_nodes.cend()
                && (main.value() == reference.to
                    || HeadingsReaching(main.value()).contains(reference.to));
        }
        if (leadsBack) {
            const CrossReference parsed = CrossReference::Parse(record.page);
            problems.push_back(
                { record.record, ScanRecord::MainColumn, ErrorScanMessages::CircularReference,
                    ShownText(record.HeadingPath() + QStringLiteral(", see ") + parsed.target) });
        }
    }
    return true;
}

void CircularCrossReferenceCheck::FindLoops()
{
    // Tarjan's strongly connected components, with an explicit stack so that chains
    // thousands of references long do not exhaust the call stack.
    const size_t count = m_targets.size();
    // Each node's loop number; a node on no loop still gets a number of its own.
    m_loop.assign(count, -1);
    std::vector<int> order(count, -1), lowest(count, 0);
    std::vector<bool> onStack(count, false);
    std::vector<int> stack;
    struct Frame
    {
        int node;
        size_t next;
    };
    std::vector<Frame> frames;
    int counter = 0, loops = 0;
    for (size_t start = 0; start < count; ++start) {
        if (order[start] >= 0)
            continue;
        frames.push_back({ int(start), 0 });
        while (!frames.empty()) {
            // The reference is used only until the next push, which may move the frames.
            Frame &frame = frames.back();
            const auto node = size_t(frame.node);
            // Only the first pass over a node numbers it and puts it on the stack.
            if (frame.next == 0 && order[node] < 0) {
                order[node] = lowest[node] = counter++;
                stack.push_back(frame.node);
                onStack[node] = true;
            }
            if (frame.next < m_targets[node].size()) {
                const auto target = size_t(m_targets[node][frame.next++]);
                if (order[target] < 0)
                    frames.push_back({ int(target), 0 });
                else if (onStack[target])
                    lowest[node] = std::min(lowest[node], order[target]);
                continue;
            }
            // Example: with A→B, B→A and B→C, C closes alone as loop 0. B's lowest becomes A's
            // order 0, so A then closes with B as loop 1.
            if (lowest[node] == order[node]) {
                int member = -1;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[size_t(member)] = false;
                    m_loop[size_t(member)] = loops;
                } while (member != frame.node);
                ++loops;
            }
            frames.pop_back();
            if (!frames.empty()) {
                const auto parent = size_t(frames.back().node);
                // The parent inherits the lowest order its child could reach.
                lowest[parent] = std::min(lowest[parent], lowest[node]);
            }
        }
    }
}

// Collects every heading with a chain of See references into this one by searching backwards along
// m_sources. The heading itself is included only when it lies on a loop.
const QSet<int> &CircularCrossReferenceCheck::HeadingsReaching(int heading)
{
    const auto known = m_reaching.constFind(heading);
    if (known != m_reaching.cend())
        return known.value();
    QSet<int> &reaching = m_reaching[heading];
    std::vector<int> pending { heading };
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (const int source : m_sources[size_t(node)]) {
            if (!reaching.contains(source)) {
                reaching.insert(source);
                pending.push_back(source);
            }
        }
    }
    return reaching;
}

} // namespace tav
