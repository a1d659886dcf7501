#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A value of an XML property list (.plist), as sprite sheets and particle definitions use.
// Numbers keep their text; dictionaries keep their order.
struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Dict, Array };

    // Out of line: the members hold this type before it is complete, which only the source
    // file may instantiate (clang's library checks insist).
    PlistValue();
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;
    ~PlistValue();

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

// Deepest nesting of dictionaries and arrays read: real sheets and particle files use three
// or four levels.
constexpr int kMaxPlistDepth = 200;

// Reads the file's top-level value. False with `error` set (what is wrong, in words a
// reader can act on) when the file is missing or is not a well-formed plist.
bool readPlist(const std::string& fullPath, PlistValue& root, std::string& error);
// The same for a plist's text in memory.
bool readPlistText(const std::string& text, PlistValue& root, std::string& error);

}  // namespace engine
