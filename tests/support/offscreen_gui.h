// The main function of a test program that draws with Qt: a QGuiApplication
// on the offscreen platform (no display needed) around the GoogleTest run.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>

namespace tarkon {

inline int RunTestsWithOffscreenGui(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/1);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}

}  // namespace tarkon
