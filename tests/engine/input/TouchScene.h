#pragma once
// A 200 x 100 engine with two touch targets side by side, "left" and "right", and a log of
// the touch notices each receives, written as "left: 3 began 50,50 | 4 stationary 10,10".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"
#include "engine/runtime/Engine.h"

class TouchScene {
 public:
  TouchScene()
      : engine(200, 100, nullptr, [this] {
          auto root = std::make_shared<engine::Container>();
          left = std::make_shared<engine::Quad>(100, 100);
          right = std::make_shared<engine::Quad>(100, 100);
          right->setX(100);
          root->addChild(left);
          root->addChild(right);
          listen(*left, "left");
          listen(*right, "right");
          return root;
        }) {
    engine.start();
  }

  void frame() { engine.advanceFrame(0.016); }

  // The notices since the last call.
  std::vector<std::string> take() { return std::exchange(notices, {}); }

  static std::string describe(const std::vector<engine::Touch>& touches) {
    std::string out;
    for (const engine::Touch& t : touches) {
      if (!out.empty()) out += " | ";
      out += std::to_string(t.id) + " " + engine::toString(t.phase) + " " + number(t.global.x) + "," +
             number(t.global.y);
    }
    return out;
  }

  engine::Engine engine;
  std::shared_ptr<engine::Quad> left;
  std::shared_ptr<engine::Quad> right;
  std::vector<std::string> notices;

 private:
  static std::string number(float v) {  // to two places, without trailing zeros
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100);
    return text;
  }

  void listen(engine::Quad& quad, std::string name) {
    quad.addEventListener(engine::events::TOUCH, [this, &quad, name](engine::Event& e) {
      EXPECT_EQ(e.target(), &quad);
      notices.push_back(name + ": " + describe(static_cast<engine::TouchEvent&>(e).touches()));
    });
  }
};
