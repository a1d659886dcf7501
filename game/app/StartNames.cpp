/*
 * Finds and lists the start names by walking kStartNames, so a new table entry is accepted and
 * listed without changes here.
 */
#include "game/app/StartNames.h"

namespace game {

const StartName* findStartName(std::string_view name) {
    for (const StartName& entry : kStartNames)
        if (name == entry.name) return &entry;
    return nullptr;
}

std::string startNameList() {
    std::string list;
    for (const StartName& entry : kStartNames) {
        if (!list.empty()) list += ", ";
        list += entry.name;
        if (entry.needsLevel) list += ":N";
    }
    return list;
}

}  // namespace game
