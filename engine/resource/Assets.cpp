/*
 * Turns asset paths into cached textures and sprite sheets into named frames. A path is resolved
 * against the root, loaded through the installed texture source and cached under the spelling the
 * caller used; a load that fails is remembered, so later calls return at once. Reading a sheet
 * parses its plist, fetches its picture through the same texture cache and stores a frame for each
 * usable entry. Those frames hold a reference to the picture, which keeps it alive when unused
 * textures are released. Load problems go through reportOnce, which drops repeats.
 */
#include "engine/resource/Assets.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resource/Plist.h"

namespace engine {

namespace {

// What a sheet's log line says of a frame it cannot use.
std::string skippedFrame(const std::string& name, const std::string& problem) {
    return "frame '" + name + "' " + problem + "; the frame is skipped";
}

// The trailing slash is kept so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool endsWith(const std::string& s, const std::string& suffix) {
    // The size check comes first because the unsigned subtraction would wrap for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name: "v1.2/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string kindOf(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "webp" || ext == "bmp") return "image";
    if (ext == "plist") return "sprite sheet";
    if (ext == "ttf" || ext == "otf") return "font";
    if (ext == "mp3" || ext == "wav" || ext == "ogg") return "sound";
    return "file";
}

// The numbers of a texture-packer geometry string ("{{x,y},{w,h}}", "{x,y}"), in order.
// False when the text holds anything but numbers, braces, commas and blanks.
bool parseNumbers(const std::string& text, std::vector<float>& out) {
    // Braces and commas only separate: "{{2,3},{40,50}}" gives 2, 3, 40, 50, and their nesting is
    // not checked. Empty text succeeds with no numbers, so callers must also check the count.
    out.clear();
    const char* p = text.c_str();
    while (*p) {
        const char c = *p;
        if (c == '{' || c == '}' || c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // strtof leaves `end` at `p` when no number starts there. It also accepts "inf" and "nan"
        // and returns infinity on overflow, which the finite check rejects.
        if (end == p || !std::isfinite(v)) return false;
        out.push_back(v);
        p = end;
    }
    return true;
}

const PlistValue* findAny(const PlistValue& dict, const char* a, const char* b) {
    const PlistValue* v = dict.find(a);
    return v ? v : dict.find(b);
}

struct FrameFields {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

// Reads one frame entry (format 2 keys, or format 3 keys). `error` says what is wrong.
bool readFrame(const PlistValue& entry, FrameFields& f, std::string& error) {
    // Fields are filled as they are read, so after a failure `f` may be half set and must not be
    // used.
    if (entry.kind != PlistValue::Kind::Dict) {
        error = "is not a dictionary";
        return false;
    }
    std::vector<float> n;
    const PlistValue* rect = findAny(entry, "frame", "textureRect");
    if (!rect || !parseNumbers(rect->text, n) || n.size() != 4) {
        error = rect ? "has a malformed rect '" + rect->text + "' (expected {{x,y},{w,h}})" : "has no 'frame' rect";
        return false;
    }
    f.rect = Rect(n[0], n[1], n[2], n[3]);
    if (n[0] < 0 || n[1] < 0 || n[2] < 0 || n[3] < 0) {
        error = "has a negative rect '" + rect->text + "'";
        return false;
    }
    if (const PlistValue* rotated = findAny(entry, "rotated", "textureRotated")) f.rotated = rotated->asBool();
    f.offset = Vec2(0, 0);
    if (const PlistValue* offset = findAny(entry, "offset", "spriteOffset")) {
        if (!parseNumbers(offset->text, n) || n.size() != 2) {
            error = "has a malformed offset '" + offset->text + "' (expected {x,y})";
            return false;
        }
        f.offset = Vec2(n[0], n[1]);
    }
    // Without a source size the frame counts as untrimmed: its original size is its own rect's
    // size.
    f.sourceSize = f.rect.size;
    if (const PlistValue* source = findAny(entry, "sourceSize", "spriteSourceSize")) {
        if (!parseNumbers(source->text, n) || n.size() != 2 || n[0] < 0 || n[1] < 0) {
            error = "has a malformed source size '" + source->text + "' (expected {w,h})";
            return false;
        }
        f.sourceSize = Size(n[0], n[1]);
    }
    return true;
}

}  // namespace

void Assets::setRoot(std::string root) {
    root_ = std::move(root);
}

std::string Assets::fullPath(const std::string& assetPath) const {
    // An absolute path bypasses the root. Otherwise exactly one slash is supplied if the root
    // lacks it: "data" and "a.png" give "data/a.png".
    if (root_.empty() || (!assetPath.empty() && assetPath.front() == '/')) return assetPath;
    return endsWith(root_, "/") ? root_ + assetPath : root_ + "/" + assetPath;
}

Texture* Assets::texture(const std::string& assetPath) {
    if (auto it = textures_.find(assetPath); it != textures_.end()) return it->second.texture.get();
    if (failedTextures_.count(assetPath)) return nullptr;
    // This case is not entered in failedTextures_, so the same path can still load once a source
    // has been installed.
    if (!source_) {
        reportOnce("image", assetPath,
                   "cannot be loaded: no texture source is installed (the platform sets one at start-up)");
        return nullptr;
    }
    std::string error;
    Ref<Texture> texture = source_->loadTexture(fullPath(assetPath), assetPath, error);
    if (!texture) {
        failedTextures_.insert(assetPath);
        reportOnce("image", assetPath,
                   "cannot be loaded (" + (error.empty() ? std::string("unknown reason") : error) +
                       "): check the asset root or regenerate the assets");
        return nullptr;
    }
    // The caller gets a plain pointer, while the reference moves into the cache. Whoever keeps the
    // texture beyond a release or clear() must hold a Ref of its own.
    Texture* raw = texture.get();
    textures_.emplace(assetPath, CachedTexture{std::move(texture)});
    return raw;
}

void Assets::preload(const std::vector<std::string>& assetPaths) {
    for (const std::string& path : assetPaths) {
        if (lowerExtension(path) == "plist") {
            addSpriteFramesWithFile(path);
        } else if (texture(path)) {
            // A non-null result means the entry exists, so the lookup by [] cannot create an empty
            // one. The mark protects the picture from the next release only.
            textures_[path].preloadedIn = generation_;
        }
    }
}

void Assets::releaseUnusedTextures() {
    // A picture preloaded in generation 0 survives the first call, which then raises the counter
    // to 1. On the second call 0 no longer matches, so the picture goes unless something else
    // holds it.
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache's own reference is the only one: no node, frame or label holds it.
        const bool unused = it->second.texture->referenceCount() == 1 && it->second.preloadedIn != generation_;
        if (unused) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++generation_;
}

bool Assets::addSpriteFramesWithFile(const std::string& plistPath) {
    if (loadedSheets_.count(plistPath)) return true;
    if (failedSheets_.count(plistPath)) return false;
    // Marks the whole sheet as failed, so later calls return false without reading it again until
    // clear().
    auto fail = [&](const std::string& reason) {
        failedSheets_.insert(plistPath);
        reportOnce("sprite sheet", plistPath, reason);
        return false;
    };

    PlistValue root;
    std::string error;
    if (!readPlist(fullPath(plistPath), root, error)) return fail("cannot be read: " + error);
    if (root.kind != PlistValue::Kind::Dict) return fail("is not a dictionary at the top");
    const PlistValue* frames = root.find("frames");
    if (!frames || frames->kind != PlistValue::Kind::Dict) return fail("has no 'frames' dictionary");

    std::string textureName;
    if (const PlistValue* metadata = root.find("metadata")) {
        const PlistValue* name = findAny(*metadata, "textureFileName", "realTextureFileName");
        if (name) textureName = name->text;
    }
    if (textureName.empty()) {
        // Sheets without metadata name their texture after themselves.
        const auto slash = plistPath.find_last_of('/');
        std::string base = slash == std::string::npos ? plistPath : plistPath.substr(slash + 1);
        // Drops the six characters of ".plist": "ui/menu.plist" leaves "menu", and the picture
        // looked for is "ui/menu.png".
        if (endsWith(base, ".plist")) base.resize(base.size() - 6);
        textureName = base + ".png";
    }
    const std::string texturePath = folderOf(plistPath) + textureName;
    Texture* tex = texture(texturePath);
    if (!tex) return fail("names texture '" + texturePath + "', which cannot be loaded: regenerate the assets");

    const auto texW = static_cast<float>(tex->width()), texH = static_cast<float>(tex->height());
    for (const auto& [name, entry] : frames->dict) {
        FrameFields f;
        // One bad entry costs only itself; the sheet's other frames are still stored and the sheet
        // counts as loaded.
        if (!readFrame(entry, f, error)) {
            reportOnce("sprite sheet", plistPath, skippedFrame(name, error));
            continue;
        }
        // A rotated frame lies on its side in the texture.
        const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        // The rect stores the unrotated size, so a rotated 100 by 40 frame covers 40 by 100
        // texels. At x = 90 in a texture 128 wide it would end at 130, beyond the 128.5 allowed,
        // and is skipped. The half pixel tolerates fractional coordinates.
        if (f.rect.origin.x + w > texW + 0.5f || f.rect.origin.y + h > texH + 0.5f) {
            reportOnce("sprite sheet", plistPath, skippedFrame(name, "lies outside its texture '" + texturePath + "'"));
            continue;
        }
        Ref<SpriteFrame> frame = SpriteFrame::create(tex, f.rect, f.rotated, f.offset, f.sourceSize);
        frame->name = name;
        // Frame names share one table across all sheets: a later frame of the same name replaces
        // the earlier one.
        frames_[name] = std::move(frame);
    }
    loadedSheets_.insert(plistPath);
    return true;
}

SpriteFrame* Assets::spriteFrame(const std::string& frameName) {
    auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : it->second.get();
}

void Assets::addSpriteFrame(const std::string& name, Ref<SpriteFrame> frame) {
    if (!frame) return;
    // The name is written into the frame object itself, so other holders of that frame see it
    // change too.
    frame->name = name;
    frames_[name] = std::move(frame);
}

void Assets::reportOnce(const std::string& path, const std::string& message) {
    if (message.find("'" + path + "'") != std::string::npos) {
        // Uses the same key as the three-argument form, so both share one record of what was
        // logged. The message is passed as an argument to "%s" because a percent sign in a path
        // must not be read as a format.
        if (reported_.insert(path + '\n' + message).second) log("%s", message.c_str());
        return;
    }
    reportOnce(kindOf(path), path, message);
}

void Assets::reportOnce(const std::string& what, const std::string& path, const std::string& message) {
    if (!reported_.insert(path + '\n' + message).second) return;
    log("%s '%s': %s", what.c_str(), path.c_str(), message.c_str());
}

// Forgetting the failures lets broken files be tried again, but reported_ stays, so an unchanged
// problem is not logged twice. Plain pointers handed out earlier are valid afterwards only if a
// Ref elsewhere holds their object.
void Assets::clear() {
    textures_.clear();
    frames_.clear();
    loadedSheets_.clear();
    failedSheets_.clear();
    failedTextures_.clear();
}

}  // namespace engine
