#pragma once

// How a screen describes its members for the headless driver: each member under its own
// name, written once. OVL_DESCRIBE(writer, member) writes `member` under the name "member":
// a node pointer by id, a list of nodes (pointers or Refs) as a list of ids, a flag by value,
// any other number by value. A value described under another name than its member's goes
// through describeValue directly.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/runtime/StateWriter.h"
#include "engine/scene/Node.h"

namespace game {

namespace describe_detail {

template <class T>
const engine::Node* asNode(const T* node) {
    return node;
}
template <class T>
const engine::Node* asNode(const engine::Ref<T>& node) {
    return node.get();
}

}  // namespace describe_detail

template <class T>
void describeValue(engine::StateWriter& w, const std::string& name, const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        w.node(name, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.flag(name, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        w.number(name, static_cast<double>(value));
    } else {
        std::vector<const engine::Node*> list;
        list.reserve(value.size());
        for (const auto& item : value)
            list.push_back(describe_detail::asNode(item));
        w.nodes(name, list);
    }
}

}  // namespace game

// NOLINTNEXTLINE(bugprone-macro-parentheses): `member` is stringised as well as read.
#define OVL_DESCRIBE(writer, member) ::game::describeValue((writer), #member, member)
