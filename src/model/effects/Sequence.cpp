/*
 * Runs several effects on the same source name and joins their frames into one result. The steps
 * are all checked and counted first, then made in order through MakeEffect, while durations,
 * longest sizes and the same-frames warning are gathered across them. A stop or an error in one
 * step ends the whole sequence.
 */
#include <algorithm>
#include <iterator>

#include "model/Names.h"
#include "model/effects/EffectMaker.h"

namespace gq {

using namespace effects;

TEffectResult MakeSequence(std::string_view source, const std::vector<TEffectStep>& steps,
                           const TProgress& progress) {
  // A lone step goes straight through, so its error gets no "step 1: " in front and its progress
  // is not rescaled.
  if (steps.size() == 1) return MakeEffect(steps[0].Kind, source, steps[0].Options, progress);
  TEffectResult result;
  if (steps.empty()) {
    result.Error = "there is no effect to make";
    return result;
  }
  if (steps.size() > MaxEffectSteps) {
    result.Error = "a sequence holds at most " + std::to_string(MaxEffectSteps) + " steps, not " +
                   std::to_string(steps.size());
    return result;
  }
  const TCells src = CellsOf(source);
  if (src.empty()) {
    result.Error = NoVisibleCharacter;
    return result;
  }
  // Steps are numbered from 1 in messages. Frames that earlier steps already added are dropped, so
  // a failed sequence has no frames and no duration.
  const auto stepError = [&result](std::size_t i, const std::string& error) {
    result.Error = "step " + std::to_string(i + 1) + ": " + error;
    result.Frames.clear();
    result.TotalDuration = 0;
    return result;
  };
  // Every step checked and counted before any frame is made.
  std::int64_t count = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (const auto error = CheckOptions(steps[i].Kind, steps[i].Options))
      return stepError(i, *error);
    count += MakerOf(steps[i].Kind).Count(src, steps[i].Options);
  }
  // The limit is on the sum: steps that would each fit alone can still be refused together.
  if (count > MaxEffectFrames) {
    result.Error = TooManyFrames(count, "the steps");
    return result;
  }

  bool alike = true;
  std::optional<TCells> first;
  result.Frames.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Each step is an equal share of the whole, whatever its own count of work.
    constexpr std::int64_t Share = 1000;
    // With 3 steps, the second one half done reports 1000 + 500 of 3000. A total of 0 counts as
    // nothing done, which avoids a division by zero. The answer of progress is handed back to the
    // step, so that a request to stop reaches it.
    const auto stepProgress = [&progress, i, n = std::int64_t(steps.size())](std::int64_t done,
                                                                             std::int64_t total) {
      const std::int64_t part = total > 0 ? done * Share / total : 0;
      return progress(std::int64_t(i) * Share + part, n * Share);
    };
    // Without a progress from the caller the step gets an empty one too, since the wrapper would
    // call what is not there.
    TEffectResult step = MakeEffect(steps[i].Kind, source, steps[i].Options,
                                    progress ? TProgress(stepProgress) : TProgress());
    if (step.Stopped) return step;
    if (!step.Error.empty()) return stepError(i, step.Error);
    if (i == 0) result.Seed = step.Seed;
    // The whole looks the same when each step does and their first frames agree.
    const TCells stepFirst = CellsOf(StrToCol(step.Frames.front().Name));
    // A step stands still when it has one frame or when MakeEffect has warned that its frames are
    // drawn alike.
    alike = alike && (step.Frames.size() == 1 || !step.Warning.empty()) &&
            (!first || DrawnAlike(*first, stepFirst));
    if (!first) first = stepFirst;
    result.LongestName = std::max(result.LongestName, step.LongestName);
    result.LongestChars = std::max(result.LongestChars, step.LongestChars);
    result.TotalDuration += step.TotalDuration;
    // The frames are moved out, so whatever is read from them, such as the first name above, has
    // to be read before this.
    result.Frames.insert(result.Frames.end(), std::make_move_iterator(step.Frames.begin()),
                         std::make_move_iterator(step.Frames.end()));
  }
  if (alike && result.Frames.size() > 1) result.Warning = SameFrames;
  return result;
}

}  // namespace gq
