#pragma once

#include <string>

#include "engine/layout/pass.h"
#include "engine/output/print_options.h"

namespace engine {

// A document on its way to the printer or into a PDF file. The settings are copies, so that nothing
// the user does meanwhile can change a job half-way.
struct OutputJob {
  Host& host;
  Printer& printer;
  PassStatus& status;
  std::string path;
  RenderOptions options;
  PrintOptions print;
  bool test_pattern;
  TGauge* gauge;

  // A pass over the pages that were asked for.
  PassPlan PlanFor(TRenderingCanvas& canvas, const PageGeometry& page) const;
};

// Stretches a gauge, which may be null, over several passes; afterwards it is as long as before,
// and full.
class JobGauge {
 public:
  JobGauge(TGauge* gauge, int passes);
  JobGauge(const JobGauge&) = delete;
  JobGauge& operator=(const JobGauge&) = delete;
  ~JobGauge();

 private:
  TGauge* gauge_;
  int lines_ = 0;
};

}  // namespace engine
