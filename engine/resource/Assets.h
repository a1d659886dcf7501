#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/resource/SpriteFrame.h"

namespace engine {

// The asset root, the texture cache and the sprite-frame cache. A missing or broken
// file is reported once (path and reason) and yields null; nothing here throws.
class Assets {
public:
    void setRoot(std::string root);
    const std::string& root() const { return root_; }
    std::string fullPath(const std::string& assetPath) const;
    void setTextureSource(TextureSource* source) { source_ = source; }
    TextureSource* textureSource() const { return source_; }

    // Each file is loaded once; a file that failed is not tried again.
    Texture* texture(const std::string& assetPath);
    // Loads pictures and .plist sheets ahead of their first use, so that a screen decodes
    // what it can show while it is built rather than in the frame that first shows it.
    // Missing files are reported as texture() and addSpriteFramesWithFile() do.
    void preload(const std::vector<std::string>& assetPaths);
    // Lets go of cached pictures that nothing holds any more (the engine calls this when
    // it has released a replaced screen). Pictures preloaded since the last call are kept
    // for the screen that preloaded them, until the next call.
    void releaseUnusedTextures();

    // Loads a texture-packer .plist sheet (frames with frame/offset/rotated/sourceSize,
    // metadata/textureFileName relative to the sheet's folder). Loading a sheet twice is a
    // no-op. Returns false (after one log line) when the sheet is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    SpriteFrame* spriteFrame(const std::string& frameName);
    void addSpriteFrame(const std::string& name, Ref<SpriteFrame> frame);

    // Logs "<what> '<path>': <reason>" once per (path, reason). <what> follows from the
    // file's extension ("image", "sprite sheet", ...); a message that already names the
    // path in quotes is logged as it stands.
    void reportOnce(const std::string& path, const std::string& message);
    // The same with <what> given ("sprite frame", "font", ...).
    void reportOnce(const std::string& what, const std::string& path, const std::string& message);

    void clear();

private:
    std::string root_ = ".";
    TextureSource* source_ = nullptr;
    struct CachedTexture {
        Ref<Texture> texture;
        long preloadedIn = -1;  // the release generation in which it was last preloaded
    };
    std::unordered_map<std::string, CachedTexture> textures_;
    long generation_ = 0;  // counts releaseUnusedTextures() calls
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
    std::unordered_set<std::string> failedSheets_;
    std::unordered_set<std::string> failedTextures_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
