/*
 * Turns a job's settings into the plan of a pass, and scales the gauge for as long as a JobGauge
 * lives.
 */
#include "engine/output/output_job.h"

#include "base/rounding.h"

namespace engine {

PassPlan OutputJob::PlanFor(TRenderingCanvas& canvas, const PageGeometry& page) const {
  PassPlan plan = {host, printer, canvas, status, options, page};
  if (print.PageRangeOn) plan.range = {print.PageRangeFrom, print.PageRangeTo};
  plan.gauge = gauge;
  plan.test_pattern = test_pattern;
  return plan;
}

JobGauge::JobGauge(TGauge* gauge, int passes) : gauge_(gauge) {
  if (gauge_ == nullptr) return;
  lines_ = gauge_->MaxValue();
  // For 200 lines and 3 passes the length is 600; the product is formed in double, where it cannot
  // overflow an int.
  gauge_->SetMaxValue(base::Truncate(static_cast<double>(lines_) * passes));
  gauge_->SetProgress(1);
}

JobGauge::~JobGauge() {
  if (gauge_ == nullptr) return;
  gauge_->SetMaxValue(lines_);
  gauge_->SetProgress(lines_);
}

}  // namespace engine
