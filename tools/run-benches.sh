#!/usr/bin/env bash
# Builds the benchmarks in a build folder of the CI build type and runs every benchmark of bench/ at
# its full size, one after another, offscreen. Writes one text file: per benchmark the load average
# before and after it, its wall time, its exit status and its figure lines (MS, RATIO, INFO, TIME,
# CPU, MEMORY, STEP, OPEN and its "#" notes); at the end a summary of every ratio over its goal
# (1.2 for db_bench, the database layer against raw SQLite; 1.5 for the others), every interactive
# step of 20 ms or more and every first opening of 50 ms or more (the cases a benchmark names on its
# STEP and OPEN lines, bench/support/bench_bericht.h), and every benchmark that failed.
#
#   bash tools/run-benches.sh [-b build-folder] [-j jobs] [-o file] [-t seconds] [-n] [name ...]
#
#   name ...      run only the benchmarks whose names contain one of these words
#   -b folder     the build folder (default build); configured as CI (-O2) when it does not exist
#                 yet, refused when it was configured with another build type
#   -j jobs       build jobs (default 2: the machine is shared)
#   -o file       the result file (default <build-folder>/bench-results-<date>.txt)
#   -t seconds    stop a benchmark that runs longer (default: no limit)
#   -n            do not build (the benchmarks as last built)
#
# Every ZV_BENCH_* variable (smoke size, other sizes, single cases) is removed from the benchmarks'
# environment, so that each runs its full default size. Each runs in a folder of its own that is
# removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

dir=build
jobs=2
out=""
limit=0
build=1
while getopts "b:j:o:t:nh" opt; do
  case $opt in
    b) dir=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    t) limit=$OPTARG ;;
    n) build=0 ;;
    *) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
filters=("$@")
dir=$(realpath -m "$dir")
[ -n "$out" ] || out="$dir/bench-results-$(date -u +%Y%m%d-%H%M).txt"
out=$(realpath -m "$out")

benches=()
for folder in bench/*/; do
  name=$(basename "$folder")
  [ -f "$folder/CMakeLists.txt" ] || continue
  [ "$name" != support ] || continue
  if [ ${#filters[@]} -gt 0 ]; then
    keep=0
    for f in "${filters[@]}"; do
      if [[ "$name" == *"$f"* ]]; then keep=1; fi
    done
    [ $keep = 1 ] || continue
  fi
  benches+=("$name")
done
if [ ${#benches[@]} = 0 ]; then
  echo "run-benches: no benchmark matches: ${filters[*]}" >&2
  exit 2
fi

if [ $build = 1 ]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  if [ -f "$dir/CMakeCache.txt" ]; then
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$dir/CMakeCache.txt")
    if [ "$type" != CI ]; then
      echo "run-benches: $dir is configured as '$type', not CI; give another build folder" >&2
      exit 2
    fi
  else
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=CI -DZV_WERROR=ON >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" --target "${benches[@]}"
fi

# The benchmarks run at full size: no smoke size, no other size, no single case.
while IFS='=' read -r variable _; do
  unset "$variable"
done < <(env | grep '^ZV_BENCH_' || true)
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$out")"
: >"$out"
load() { cut -d' ' -f1-3 /proc/loadavg; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

{
  echo "# tools/run-benches.sh on $(hostname), $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors"
  echo "# commit $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . 2>/dev/null || echo ' with local changes'), build folder $dir"
  echo "# load average (1, 5, 15 minutes) at the start: $(load)"
} >>"$out"
start=$(now)
for name in "${benches[@]}"; do
  program="$dir/bench/$name/$name"
  if [ ! -x "$program" ]; then
    printf '\n== %s\nFAILED not built: %s\n' "$name" "$program" >>"$out"
    continue
  fi
  echo "run-benches: $name (load $(load))"
  mkdir -p "$work/$name"
  before=$(load)
  begin=$(now)
  status=0
  (cd "$work/$name" && exec timeout "$limit" "$program") >"$work/$name.out" 2>"$work/$name.err" || status=$?
  end=$(now)
  {
    printf '\n== %s\n' "$name"
    echo "load before $before, after $(load); wall $(seconds "$begin" "$end") s; exit $status"
    grep -E '^(MS|RATIO|INFO|TIME|CPU|MEMORY|STEP|OPEN) |^#' "$work/$name.out" || true
    if [ $status != 0 ]; then
      echo "FAILED exit $status; the end of its error output:"
      tail -n 20 "$work/$name.err" | sed 's/^/  /'
    fi
  } >>"$out"
  rm -rf "${work:?}/$name"
done
finish=$(now)
echo "" >>"$out"
echo "# whole run: ${#benches[@]} benchmarks, $(seconds "$start" "$finish") s, load at the end $(load)" >>"$out"

# The summary, from the lines above.
awk '
  /^== / { bench = $2; named[bench] = 0; next }
  /^load before / { sub(/,$/, "", $5); loadOf[bench] = $3 " " $4 " " $5; next }
  /^FAILED/ { sub(/;.*/, ""); failed = failed sprintf("  %-24s %s\n", bench, $0); next }
  /^RATIO / {
    goal = (bench == "db_bench") ? 1.2 : 1.5
    if ($3 + 0 > goal)
      ratios = ratios sprintf("  %-24s %-40s %6.2f  (goal %.1f; load %s)\n", bench, $2, $3, goal, loadOf[bench])
    next
  }
  /^(STEP|OPEN) / {
    kind[bench, $2] = $1
    limit[bench, $2] = ($3 != "") ? $3 + 0 : ($1 == "STEP" ? 20 : 50)
    named[bench] = 1
    declared[bench, $2] = 1
    next
  }
  /^MS / { ms[bench, $2] = $3; order[++count] = bench SUBSEP $2; next }
  END {
    for (i = 1; i <= count; ++i) {
      key = order[i]
      if (!(key in kind)) continue
      split(key, part, SUBSEP)
      line = sprintf("  %-24s %-40s %8.2f ms  (goal under %g ms; load %s)\n", part[1], part[2], ms[key],
                     limit[key], loadOf[part[1]])
      if (ms[key] + 0 >= limit[key]) {
        if (kind[key] == "STEP") steps = steps line; else openings = openings line
      }
      delete declared[key]
    }
    for (key in declared) {
      split(key, part, SUBSEP)
      missing = missing sprintf("  %-24s %s\n", part[1], part[2])
    }
    for (b in named) if (!named[b]) unnamed = unnamed "  " b "\n"
    print "\n== Summary"
    print "Ratios over their goal (db_bench 1.2, the others 1.5):"; printf "%s", ratios ? ratios : "  none\n"
    print "Interactive steps of 20 ms or more (STEP lines):"; printf "%s", steps ? steps : "  none\n"
    print "First openings of 50 ms or more (OPEN lines):"; printf "%s", openings ? openings : "  none\n"
    print "Failed benchmarks:"; printf "%s", failed ? failed : "  none\n"
    if (missing) { print "Cases named on STEP or OPEN lines without an MS line:"; printf "%s", missing }
    if (unnamed) {
      print "Benchmarks naming no steps or openings (their MS lines are not checked against those goals):"
      printf "%s", unnamed
    }
  }
' "$out" >"$work/summary"
cat "$work/summary" >>"$out"
cat "$work/summary"
echo "run-benches: results in $out"
