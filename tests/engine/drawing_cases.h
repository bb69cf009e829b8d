/*
 * Gives the drawing tests a shared fixture, whose ExpectDrawings loads each document, draws it and
 * compares the log of drawing calls with the expected text.
 */
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "engine/support/renderer_rig.h"

namespace engine {

struct DrawingCase {
  std::string document;
  std::string drawing;
};

class RendererTest : public testing::Test, public support::RendererRig {
 protected:
  // Each document draws exactly this, without a message.
  void ExpectDrawings(std::initializer_list<DrawingCase> cases) {
    for (const auto& [document, drawing] : cases) {
      SCOPED_TRACE(document.substr(0, 200));
      // Cleared for each case, so that a message counts against the document that caused it.
      host.messages.clear();
      Load(document);
      EXPECT_EQ(Draw(), drawing);
      EXPECT_THAT(host.messages, testing::IsEmpty());
    }
  }
};

}  // namespace engine
