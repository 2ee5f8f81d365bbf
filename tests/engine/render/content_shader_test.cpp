/*
 * Draws with each shader of the content package, its values left at their defaults, and checks
 * that something opaque comes out.
 */
#include <filesystem>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "support/engine_test.h"

namespace lk {
namespace {

struct ContentShaders : EngineTest {
    ContentShaders() { options.packageFolder = kPackage; }
};

// The baker has no graphics device, so it cannot tell.
TEST_F(ContentShaders, CompileAndDrawWithTheirDefaults) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(kPackage) + "/Shaders")) {
        if (entry.path().extension() != Shader::kExtension) continue;
        const auto material = Material::Create(Shader::Find(entry.path().stem().string()));
        const auto target = RenderTexture::Create(8, 8);
        ASSERT_TRUE(material->shader) << entry;
        target->Stamp(*Texture::White(), {0, 0, 8, 8}, {}, material.get());
        // A new target is transparent, so an alpha of 1 shows that the stamp was drawn.
        EXPECT_EQ(target->ReadPixels().At(2, 2).a, 1) << entry;
        ++count;
    }
    // Without this, a folder with no shaders would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace lk
