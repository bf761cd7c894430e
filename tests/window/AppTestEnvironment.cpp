// The test process as the program sets itself up: the window system, the resources and one
// application object.

#include "AppTestSupport.h"

#include "platform/TestSeam.h"
#include "window/Korvane_1/KorvaneApp.h"
#include "window/resources/Resources.h"

#include <gtest/gtest.h>

KorvaneApp &TestApplication() {
  static KorvaneApp application;
  return application;
}

namespace {

class AppEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    RegisterResources();
    TestApplication();
    testseam::StartWindowSystem();
  }
  void TearDown() override { testseam::StopWindowSystem(); }
};

const ::testing::Environment *const environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace
