// The platform's and the window framework's tests make real windows: the window system runs for
// the whole test program (offscreen under CTest).

#include "platform/TestSeam.h"

#include <gtest/gtest.h>

namespace {

class WindowSystemEnvironment : public ::testing::Environment {
public:
  void SetUp() override { testseam::StartWindowSystem(); }
  void TearDown() override { testseam::StopWindowSystem(); }
};

[[maybe_unused]] ::testing::Environment *const windowSystem =
    ::testing::AddGlobalTestEnvironment(new WindowSystemEnvironment);

} // namespace
