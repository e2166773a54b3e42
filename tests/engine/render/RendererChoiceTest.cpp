// The window renderer's choice: the environment first, the GL driver's name only when the
// environment leaves it open (reading it loads GL), software for Mesa's rasterizers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/RendererChoice.h"

using namespace engine;

namespace {

// One row of the decision table: what goes into the choice and what is checked of its outcome.
// inReason is looked for as a substring, so the rest of the wording is free to change, while warns
// only tells whether there is a warning, not what it says.
struct ChoiceCase {
  const char* name;
  RendererEnvironment environment;
  // nullopt is a probe that found no GL, and an empty name must lead to the same choice. Rows that
  // expect no probe still hold a value that would tip the choice the other way, so a decision that
  // used it would fail.
  std::optional<std::string> glRenderer;  // what the probe would read
  WindowRenderer want;
  bool probes;           // whether the GL name is asked for
  const char* inReason;  // part of the traced reason
  bool warns;
  friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.name; }
};

// The fields are, in order, the override, whether LIBGL_ALWAYS_SOFTWARE is on and whether a GPU
// device is present. Only the override differs from kPlain, so an outcome that differs is due to
// it alone.
RendererEnvironment forced(const char* value) { return {std::string(value), false, true}; }
const RendererEnvironment kPlain{std::nullopt, false, true};

class RendererChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoiceTable, Decides) {
  const ChoiceCase& c = GetParam();
  int probes = 0;
  const RendererChoice choice = chooseWindowRenderer(c.environment, [&] {
    ++probes;
    return c.glRenderer;
  });
  EXPECT_EQ(choice.renderer, c.want);
  // An exact count: probing twice fails, just as probing does where the environment has already
  // decided.
  EXPECT_EQ(probes, c.probes ? 1 : 0);
  EXPECT_NE(choice.reason.find(c.inReason), std::string::npos) << choice.reason;
  // Compared in both directions, so an unexpected warning fails a row as surely as a missing one.
  EXPECT_EQ(!choice.warning.empty(), c.warns) << choice.warning;
}

// Row names become test names, so they must be unique and hold only letters, digits or
// underscores. BadOverrideOnGpu, traced: "vulkan" is not understood, so a warning is set, the
// probe runs once, its Radeon name is no software rasterizer, and the result is Gpu with that name
// in the reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererChoiceTable,
    ::testing::Values(
        ChoiceCase{"Llvmpipe", kPlain, "llvmpipe (LLVM 15.0.6, 256 bits)", WindowRenderer::Software, true, "llvmpipe", false},
        ChoiceCase{"Softpipe", kPlain, "softpipe", WindowRenderer::Software, true, "softpipe", false},
        ChoiceCase{"Swrast", kPlain, "Software Rasterizer (swrast)", WindowRenderer::Software, true, "swrast", false},
        ChoiceCase{"RealGpu", kPlain, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", WindowRenderer::Gpu, true, "Intel", false},
        ChoiceCase{"NoGl", kPlain, std::nullopt, WindowRenderer::Software, true, "no OpenGL", false},
        ChoiceCase{"EmptyGlName", kPlain, "", WindowRenderer::Software, true, "no OpenGL", false},
        // An override never loads GL, whatever the driver would say.
        ChoiceCase{"ForcedSoftwareOnGpu", forced("software"), "NVIDIA GeForce RTX 3060", WindowRenderer::Software, false, "PELLOWIN_RENDERER", false},
        ChoiceCase{"ForcedGpuOnLlvmpipe", forced("gpu"), "llvmpipe", WindowRenderer::Gpu, false, "PELLOWIN_RENDERER", false},
        ChoiceCase{"ForcedGpuAnyCase", forced("GPU"), "llvmpipe", WindowRenderer::Gpu, false, "gpu", false},
        ChoiceCase{"ForcedGpuBeatsLibglSoftware", {std::string("gpu"), true, false}, std::nullopt, WindowRenderer::Gpu, false, "PELLOWIN_RENDERER", false},
        // A value not understood is reported and the choice goes on as if unset.
        ChoiceCase{"BadOverrideOnGpu", forced("vulkan"), "AMD Radeon RX 6600", WindowRenderer::Gpu, true, "Radeon", true},
        ChoiceCase{"BadOverrideOnLlvmpipe", forced("opengl"), "llvmpipe", WindowRenderer::Software, true, "llvmpipe", true},
        ChoiceCase{"LibglAlwaysSoftware", {std::nullopt, true, true}, "AMD Radeon RX 6600", WindowRenderer::Software, false, "LIBGL_ALWAYS_SOFTWARE", false},
        ChoiceCase{"NoGpuDevice", {std::nullopt, false, false}, "AMD Radeon RX 6600", WindowRenderer::Software, false, "no GPU device", false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& paramInfo) { return paramInfo.param.name; });

TEST(RendererChoice, WarningQuotesTheValue) {
  const RendererChoice choice = chooseWindowRenderer(forced("fast"), [] { return std::optional<std::string>("llvmpipe"); });
  // The quote marks belong to the searched text, so the value must stand between them in the
  // warning.
  EXPECT_NE(choice.warning.find("\"fast\""), std::string::npos) << choice.warning;
}

// Matching ignores case. An empty name is not a software rasterizer here, so the "no OpenGL"
// outcome for it has to be decided by chooseWindowRenderer itself.
TEST(RendererChoice, SoftwareRasterizerNames) {
  EXPECT_TRUE(isSoftwareRasterizer("LLVMPIPE (LLVM 19.1.7, 256 bits)"));
  EXPECT_FALSE(isSoftwareRasterizer("Apple M1"));
  EXPECT_FALSE(isSoftwareRasterizer(""));
}

}  // namespace
