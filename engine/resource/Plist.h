#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A value of an XML property list (.plist), as sprite sheets and particle definitions use.
// Numbers keep their text; dictionaries keep their order.
struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Dict, Array };
    Kind kind = Kind::String;
    std::string text;  // String, Integer, Real
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;
    std::vector<PlistValue> array;

    // The entry under `key` of a Dict, or null.
    const PlistValue* find(const std::string& key) const;
    // true/false elements, or a string or number spelling one ("true", "1").
    bool asBool() const;
};

// Reads the file's top-level value. False with `error` set (what is wrong, in words a
// reader can act on) when the file is missing or is not a well-formed plist.
bool readPlist(const std::string& fullPath, PlistValue& root, std::string& error);

}  // namespace engine
