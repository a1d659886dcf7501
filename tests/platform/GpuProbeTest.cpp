// Which machines get the accelerated renderer: only those whose kernel offers a GPU render
// node. Elsewhere OpenGL is a CPU rasteriser that costs more than SDL's software renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/GpuProbe.h"

namespace {

namespace fs = std::filesystem;

struct DriCase {
    const char* name;
    bool folderExists;
    std::vector<const char*> entries;
    bool gpu;
};

class GpuProbe : public ::testing::TestWithParam<DriCase> {};

TEST_P(GpuProbe, FindsARenderNodeOnlyWhereOneIs) {
    const DriCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("ovl-dri-" + std::string(c.name));
    fs::remove_all(dir);
    if (c.folderExists) {
        fs::create_directories(dir);
        for (const char* entry : c.entries)
            std::ofstream(dir / entry).put('\n');
    }
    EXPECT_EQ(engine::hasGpuRenderNode(dir.string()), c.gpu);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Folders, GpuProbe,
                         ::testing::Values(DriCase{"NoFolder", false, {}, false}, DriCase{"Empty", true, {}, false},
                                           // A display controller without a render node draws nothing itself.
                                           DriCase{"CardOnly", true, {"card0", "by-path"}, false},
                                           DriCase{"RenderNode", true, {"card0", "renderD128"}, true},
                                           DriCase{"SecondGpu", true, {"card1", "renderD129"}, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
