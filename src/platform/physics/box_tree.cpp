/*
 * Stores the tree as indices into one array of nodes, where leaves carry boxes and items and every
 * branch has two children. Inserting walks down to a sibling and puts a new branch over the pair;
 * removing lifts the sibling into its parent's place. Both then climb towards the root, rotating
 * uneven branches and recomputing boxes and heights from the children. Freed nodes wait in a list
 * for the next allocation, and a leaf keeps its index through every rotation.
 */
#include "platform/physics/box_tree.h"

#include <algorithm>
#include <utility>

namespace platform {

// Cuts the ray's range [0, limit] down by each axis' slab in turn; what is left is the stretch
// inside the box. An origin already inside gives 0, so only a negative result means a miss.
float rayEnters(const Bounds& b, Vec3 origin, Vec3 inverseDir, float limit) {
  const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
  const float o[3] = {origin.x, origin.y, origin.z}, inv[3] = {inverseDir.x, inverseDir.y, inverseDir.z};
  float enter = 0, exit = limit;
  for (int k = 0; k < 3; ++k) {
    // A ray parallel to this slab would multiply infinity by 0 when the origin lies on a side,
    // giving NaN, so only the origin's place counts here.
    if (std::isinf(inv[k])) {
      if (o[k] < lo[k] || o[k] > hi[k]) return -1;
      continue;
    }
    float t1 = (lo[k] - o[k]) * inv[k], t2 = (hi[k] - o[k]) * inv[k];
    // A negative direction meets the high side first: sides 2 and 4 seen from 6 with inverse -1
    // give 4 and 2, swapped to 2 and 4.
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return -1;
  }
  return enter;
}

// Growing the array may move every node, so no Node reference may be held across this call.
int BoxTree::allocate() {
  if (free_ == kNone) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size() - 1);
  }
  const int n = free_;
  free_ = nodes_[static_cast<std::size_t>(n)].parent;
  nodes_[static_cast<std::size_t>(n)] = Node{};
  return n;
}

void BoxTree::release(int node) {
  Node& n = nodes_[static_cast<std::size_t>(node)];
  n = Node{};
  n.height = -1;
  // A free node's parent field links to the next free one; allocate() pops from the same end.
  n.parent = free_;
  free_ = node;
}

int BoxTree::insert(const Bounds& box, std::uint32_t item) {
  const int leaf = allocate();
  Node& n = nodes_[static_cast<std::size_t>(leaf)];
  n.box = box;
  n.item = item;
  insertLeaf(leaf);
  return leaf;
}

void BoxTree::remove(int leaf) {
  removeLeaf(leaf);
  release(leaf);
}

// The leaf keeps its index. The branch removeLeaf() frees is the one insertLeaf() takes again, so
// the array does not grow.
void BoxTree::move(int leaf, const Bounds& box) {
  removeLeaf(leaf);
  nodes_[static_cast<std::size_t>(leaf)].box = box;
  insertLeaf(leaf);
}

void BoxTree::insertLeaf(int leaf) {
  if (root_ == kNone) {
    root_ = leaf;
    nodes_[static_cast<std::size_t>(leaf)].parent = kNone;
    return;
  }
  // A copy, since the allocate() below may move the nodes.
  const Bounds box = nodes_[static_cast<std::size_t>(leaf)].box;

  // Walk down to the sibling that grows the tree's total reach least: each
  // step weighs stopping here against the cheaper of the two children.
  int at = root_;
  while (!nodes_[static_cast<std::size_t>(at)].leaf()) {
    const Node& n = nodes_[static_cast<std::size_t>(at)];
    const float here = n.box.reach();
    const float joined = unite(n.box, box).reach();
    const float stop = 2 * joined;                 // a new branch over this node and the leaf
    const float passedDown = 2 * (joined - here);  // what every branch below then grows by
    auto descend = [&](int child) {
      const Node& c = nodes_[static_cast<std::size_t>(child)];
      const float grown = unite(c.box, box).reach();
      // With here 6 and joined 8, stopping costs 16 and passedDown is 4: a leaf child grown to 7
      // costs 11, a branch child growing from 5 to 7 only 6.
      return c.leaf() ? grown + passedDown : grown - c.box.reach() + passedDown;
    };
    const float cost1 = descend(n.child1), cost2 = descend(n.child2);
    if (stop < cost1 && stop < cost2) break;
    at = cost1 < cost2 ? n.child1 : n.child2;
  }

  const int sibling = at;
  const int oldParent = nodes_[static_cast<std::size_t>(sibling)].parent;
  const int branch = allocate();
  {
    Node& b = nodes_[static_cast<std::size_t>(branch)];
    const Node& s = nodes_[static_cast<std::size_t>(sibling)];
    b.parent = oldParent;
    b.box = unite(box, s.box);
    b.height = s.height + 1;
    b.child1 = sibling;
    b.child2 = leaf;
  }
  if (oldParent != kNone) {
    Node& p = nodes_[static_cast<std::size_t>(oldParent)];
    (p.child1 == sibling ? p.child1 : p.child2) = branch;
  } else {
    root_ = branch;
  }
  nodes_[static_cast<std::size_t>(sibling)].parent = branch;
  nodes_[static_cast<std::size_t>(leaf)].parent = branch;
  refitFrom(nodes_[static_cast<std::size_t>(branch)].parent);
}

void BoxTree::removeLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNone;
    return;
  }
  const int parent = nodes_[static_cast<std::size_t>(leaf)].parent;
  const Node& p = nodes_[static_cast<std::size_t>(parent)];
  // Copied out before release(parent) wipes the node p refers to.
  const int grand = p.parent;
  const int sibling = p.child1 == leaf ? p.child2 : p.child1;
  if (grand != kNone) {
    Node& g = nodes_[static_cast<std::size_t>(grand)];
    (g.child1 == parent ? g.child1 : g.child2) = sibling;
    nodes_[static_cast<std::size_t>(sibling)].parent = grand;
    release(parent);
    refitFrom(grand);
  } else {
    root_ = sibling;
    nodes_[static_cast<std::size_t>(sibling)].parent = kNone;
    release(parent);
  }
  nodes_[static_cast<std::size_t>(leaf)].parent = kNone;
}

void BoxTree::refitFrom(int node) {
  for (int at = node; at != kNone;) {
    // The rotation may put another node on top of this subtree, so the climb goes on from the one
    // returned.
    at = balance(at);
    Node& n = nodes_[static_cast<std::size_t>(at)];
    const Node& c1 = nodes_[static_cast<std::size_t>(n.child1)];
    const Node& c2 = nodes_[static_cast<std::size_t>(n.child2)];
    n.height = 1 + std::max(c1.height, c2.height);
    n.box = unite(c1.box, c2.box);
    at = n.parent;
  }
}

int BoxTree::balance(int a) {
  Node& A = nodes_[static_cast<std::size_t>(a)];
  if (A.leaf()) return a;
  const int b = A.child1, c = A.child2;
  const int lean = nodes_[static_cast<std::size_t>(c)].height - nodes_[static_cast<std::size_t>(b)].height;
  if (lean >= -1 && lean <= 1) return a;

  // The taller child t rises to a's place; a keeps the shorter child and takes
  // the shorter of t's two children, t keeps the taller one.
  const int t = lean > 1 ? c : b;
  const int shorter = lean > 1 ? b : c;
  Node& T = nodes_[static_cast<std::size_t>(t)];
  // The taller side is at least two levels high here, so it is a branch and both children exist.
  const int f = T.child1, g = T.child2;
  const bool fTaller = nodes_[static_cast<std::size_t>(f)].height > nodes_[static_cast<std::size_t>(g)].height;
  const int keep = fTaller ? f : g, give = fTaller ? g : f;

  T.parent = A.parent;
  if (A.parent != kNone) {
    Node& p = nodes_[static_cast<std::size_t>(A.parent)];
    (p.child1 == a ? p.child1 : p.child2) = t;
  } else {
    root_ = t;
  }
  T.child1 = a;
  T.child2 = keep;
  A.parent = t;
  A.child1 = shorter;
  A.child2 = give;
  nodes_[static_cast<std::size_t>(give)].parent = a;
  nodes_[static_cast<std::size_t>(shorter)].parent = a;

  const Node& s = nodes_[static_cast<std::size_t>(shorter)];
  const Node& gv = nodes_[static_cast<std::size_t>(give)];
  const Node& k = nodes_[static_cast<std::size_t>(keep)];
  // The lowered node comes first, as the risen one's box and height are built from it. With
  // shorter 0, give 0 and keep 1, A gets height 1 and T height 2.
  A.box = unite(s.box, gv.box);
  A.height = 1 + std::max(s.height, gv.height);
  T.box = unite(A.box, k.box);
  T.height = 1 + std::max(A.height, k.height);
  return t;
}

bool BoxTree::wellFormed() const {
  if (root_ == kNone) return true;
  if (nodes_[static_cast<std::size_t>(root_)].parent != kNone) return false;
  std::vector<int> stack{root_};
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const Node& n = nodes_[static_cast<std::size_t>(at)];
    if (n.leaf()) {
      if (n.height != 0) return false;
      continue;
    }
    const Node& c1 = nodes_[static_cast<std::size_t>(n.child1)];
    const Node& c2 = nodes_[static_cast<std::size_t>(n.child2)];
    if (c1.parent != at || c2.parent != at) return false;
    if (n.height != 1 + std::max(c1.height, c2.height) || std::abs(c1.height - c2.height) > 1) return false;
    // Containment is enough: a branch box larger than its children's union still passes.
    if (!n.box.contains(c1.box) || !n.box.contains(c2.box)) return false;
    stack.push_back(n.child1);
    stack.push_back(n.child2);
  }
  return true;
}

}  // namespace platform
