// Where the benchmarks find the build's generated content: WYLDMERE_BENCH_CONTENT when set,
// else the content folder beside the bench binary or one folder up from bench/.
#pragma once

#include <string>

namespace bench {

std::string contentDir();

}  // namespace bench
