/*
 * Reads an XML property list into a tree of PlistValue. Both entry points, for a file and for text
 * in memory, let pugixml parse the document and pass it to readDocument, which finds the top value
 * and hands it to the recursive readValue. The first error stops the whole read and travels up
 * through `error`. Text is copied into the tree, which therefore outlives the XML document.
 */
#include "engine/resource/Plist.h"

#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

namespace engine {

namespace {

bool readValue(const pugi::xml_node& element, PlistValue& out, std::string& error, int depth) {
    // Reading recurses once per level: a file nested without end would overflow the stack.
    if (depth > kMaxPlistDepth) {
        error = "nested deeper than " + std::to_string(kMaxPlistDepth) + " levels";
        return false;
    }
    const char* name = element.name();
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        // Dates and data stay as their raw text; nothing is decoded here.
        out.kind = PlistValue::Kind::String;
        out.text = element.text().as_string();
    } else if (std::strcmp(name, "integer") == 0) {
        out.kind = PlistValue::Kind::Integer;
        out.text = element.text().as_string();
    } else if (std::strcmp(name, "real") == 0) {
        out.kind = PlistValue::Kind::Real;
        out.text = element.text().as_string();
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out.kind = PlistValue::Kind::Boolean;
        out.boolean = name[0] == 't';
    } else if (std::strcmp(name, "dict") == 0) {
        out.kind = PlistValue::Kind::Dict;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("<dict> holds <") + child.name() + "> where a <key> belongs";
                return false;
            }
            // Keys and values are siblings in the XML, so each key takes the next element as its
            // value. Two keys in a row fail, since the second is then read as a value and <key> is
            // no value element.
            pugi::xml_node valueElement = child.next_sibling();
            while (valueElement && valueElement.type() != pugi::node_element)
                valueElement = valueElement.next_sibling();
            if (!valueElement) {
                error = std::string("key '") + child.text().as_string() + "' has no value";
                return false;
            }
            PlistValue value;
            if (!readValue(valueElement, value, error, depth + 1)) return false;
            // Duplicate keys are all kept; find() answers the first.
            out.dict.emplace_back(child.text().as_string(), std::move(value));
            // Continues from the value, so that the loop's own step lands on what follows it
            // instead of reading the value as a key.
            child = valueElement;
        }
    } else if (std::strcmp(name, "array") == 0) {
        out.kind = PlistValue::Kind::Array;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!readValue(child, value, error, depth + 1)) return false;
            out.array.push_back(std::move(value));
        }
    } else {
        error = std::string("unknown plist element <") + name + ">";
        return false;
    }
    return true;
}

}  // namespace

PlistValue::PlistValue() = default;
PlistValue::PlistValue(const PlistValue&) = default;
// Being noexcept lets a growing vector move its elements; otherwise it would copy whole nested
// trees.
PlistValue::PlistValue(PlistValue&&) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue&) = default;
PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;
PlistValue::~PlistValue() = default;

// A linear search in file order. The pointer refers into `dict` and is valid only until that
// changes; on a value that is no dictionary the list is empty and the result null.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& [k, v] : dict) {
        if (k == key) return &v;
    }
    return nullptr;
}

bool PlistValue::asBool() const {
    if (kind == Kind::Boolean) return boolean;
    // The comparison is exact: "True" and "2" are false, as is a dictionary or array, whose text
    // is empty.
    return text == "true" || text == "YES" || text == "1";
}

namespace {

bool readDocument(const pugi::xml_document& doc, const pugi::xml_parse_result& parsed, PlistValue& root,
                  std::string& error) {
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    pugi::xml_node top = doc.child("plist");
    if (!top) {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node value = top.first_child();
    while (value && value.type() != pugi::node_element)
        value = value.next_sibling();
    if (!value) {
        error = "empty <plist>";
        return false;
    }
    // Clears what an earlier read left behind. The failures above leave `root` untouched, while
    // one inside readValue may leave it partly filled. The top value is level 1, so level 200 is
    // still read and 201 is refused.
    root = PlistValue{};
    return readValue(value, root, error, 1);
}

}  // namespace

bool readPlist(const std::string& fullPath, PlistValue& root, std::string& error) {
    std::error_code ec;
    // The error_code overload reports trouble by returning false instead of throwing. A directory
    // also counts as not found.
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "file not found";
        return false;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(fullPath.c_str());
    return readDocument(doc, parsed, root, error);
}

bool readPlistText(const std::string& text, PlistValue& root, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    return readDocument(doc, parsed, root, error);
}

}  // namespace engine
