#pragma once

namespace gq::cli {

// `glimmerquill-cli effect ...`, given the arguments after "effect". Returns the exit status.
int RunEffect(int argc, char** argv);

}  // namespace gq::cli
