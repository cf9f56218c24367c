#pragma once
// Runs the layout of a tree of rectangles, in four passes over the active objects below (and
// including) the root: every layout element works out its horizontal input, children before
// parents; every controller sets widths, parents before children (on one object the self
// controllers before the groups); then the same for heights. Heights come second because text
// wraps at the widths just set.
//
// The UI pass of every frame lays out every root canvas this way (UISystem.h), so layouts under a
// canvas keep up by themselves; ForceRebuildLayoutImmediate serves code that needs sizes at once.
namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Queues the layout that the rectangle belongs to (the topmost of its chain of parents with
    // layout groups) for the next UI pass. Needed only for layouts outside any canvas.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The same for the rectangle of a component's object; nothing when it has none.
    static void MarkLayoutForRebuild(const Component& component);
};

}  // namespace engine
