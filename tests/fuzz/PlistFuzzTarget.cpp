// The plist reader on arbitrary bytes: it must answer (a value or an error), never crash,
// and answer the same way every time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resource/Plist.h"

namespace {

// Visits every value the way the asset loaders do, so that what was built is really used.
int depthOf(const engine::PlistValue& value) {
    int deepest = 0;
    for (const auto& [key, child] : value.dict) {
        (void)value.find(key);
        deepest = std::max(deepest, depthOf(child));
    }
    for (const auto& child : value.array)
        deepest = std::max(deepest, depthOf(child));
    (void)value.asBool();
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlistValue first, second;
    std::string firstError, secondError;
    const bool read = engine::readPlistText(text, first, firstError);
    if (read != engine::readPlistText(text, second, secondError) || firstError != secondError) std::abort();
    if (read && depthOf(first) > engine::kMaxPlistDepth) std::abort();
    if (!read && firstError.empty()) std::abort();  // every refusal says why
    return 0;
}
