#pragma once

// The digest a golden driver script pins: a hash of everything the driver printed, with
// node ids renamed by where the nodes stand in the tree, so that building the same tree
// in another order (or making a few more nodes along the way) keeps the digest while any
// change to what the game shows changes it.

#include <string>

namespace e2e {

// Node ids are the `id` fields of every `dump` tree and the node references of every
// `state` line's `screen` (integers there; the screen's own numbers are written with
// decimals). An id is renamed "nN" with N its place in a pre-order walk of the first dump
// that holds it, counted on across dumps; an id no dump holds (a detached node) is renamed
// "dN" in order of first appearance. Lines that are not JSON are hashed as they stand.
std::string canonicalOutput(const std::string& out);

// FNV-1a, 64 bits, over canonicalOutput(out), as 16 lower-case hex digits.
std::string outputDigest(const std::string& out);

}  // namespace e2e
