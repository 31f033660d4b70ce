#!/usr/bin/env bash
# make bench: the speed figures, with the targets as ratios measured in the same run.
#   tools/bench.sh BUILD_DIR
# Writes bench/results/latest.txt (summary, paste-ready), latest.json (Google Benchmark),
# latest-summary.json (every figure and ratio) and the raw probe outputs beside them.
# Environment: BENCH_REPETITIONS (5), BENCH_EXEC_RUNS (50), BENCH_WINDOW_RUNS (10), BENCH_BATCH_PAIRS (3),
# BENCH_IDLE_SECONDS (10).
set -euo pipefail
build=${1:?usage: tools/bench.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
out=$root/bench/results
mkdir -p "$out"
reps=${BENCH_REPETITIONS:-5}
exec_runs=${BENCH_EXEC_RUNS:-50}
window_runs=${BENCH_WINDOW_RUNS:-10}
idle_s=${BENCH_IDLE_SECONDS:-10}
failed=0

for t in bench/ruota_bench bench/ruota_probe bench/ruota_minimal_window \
  bench/ruota_minimal_file_writer ruota ruota-script; do
  [ -x "$build/$t" ] || { echo "bench: $build/$t is missing (libbenchmark-dev, libx11-dev?)" >&2; exit 1; }
done

echo "== benchmarks (median of $reps repetitions)"
"$build/bench/ruota_bench" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/latest.json" --benchmark_out_format=json | tee "$out/benchmarks.txt"

# Median real time of a benchmark, in nanoseconds; nothing when it is not in the results.
bm_ns() {
  jq -r --arg name "$1_median" '
    .benchmarks[] | select(.name == $name)
    | .real_time * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit]' "$out/latest.json" \
    | awk 'NR == 1 { printf "%.1f\n", $1 }'
}
# A counter of a benchmark's median row.
bm_counter() {
  jq -r --arg name "$1_median" --arg c "$2" '.benchmarks[] | select(.name == $name) | .[$c]' \
    "$out/latest.json" | awk 'NR == 1 { printf "%.0f\n", $1 }'
}
probe_value() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }

echo "== ruota-script, one calculation, exec to exit ($exec_runs runs)"
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/ruota-script" '413{Enter}20{Enter}' \
  | tee "$out/probe-script.txt"

# The sheet as the user feels it: the whole ruota-script --pdf run for 200 teeth, module 2, a
# bore, beside the least a program does to leave as many bytes in a file whole.
echo "== ruota-script --pdf, a 200-tooth sheet, exec to exit, and a minimal program ($exec_runs runs each)"
sheets=$(mktemp -d)
trap 'rm -rf "$sheets"' EXIT
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/ruota-script" --pdf "$sheets/sheet.pdf" \
  --bore 40 '412{Enter}200{Enter}' | tee "$out/probe-sheet.txt"
sheet_bytes=$(stat -c %s "$sheets/sheet.pdf")
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/bench/ruota_minimal_file_writer" \
  "$sheets/minimal.pdf" "$sheet_bytes" | tee "$out/probe-minimal-file.txt"
# The outline as a user waits for it: ruota-script writing the 200-tooth wheel's SVG and DXF,
# beside the same calculation alone.
echo "== ruota-script, 200 teeth alone and with its SVG and DXF, exec to exit ($exec_runs runs)"
files=$(mktemp -d)
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/ruota-script" '412{Enter}200{Enter}' \
  >"$out/probe-script-200.txt"
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/ruota-script" --svg "$files/w.svg" \
  --dxf "$files/w.dxf" --bore 40 '412{Enter}200{Enter}' >"$out/probe-script-outline.txt"
# The pair as a user waits for it: 40 and 160 teeth, shifted, both outlines in one SVG and one
# DXF, beside the minimal program writing as many bytes whole.
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/ruota-script" --mate 160 --shift2 -0.1 \
  --teeth 40 --module 2 --shift 0.3 --svg "$files/p.svg" --dxf "$files/p.dxf" \
  >"$out/probe-script-pair.txt"
"$build/bench/ruota_probe" exec "$exec_runs" -- "$build/bench/ruota_minimal_file_writer" \
  "$files/minimal.dxf" "$(stat -c %s "$files/p.dxf")" >"$out/probe-minimal-pair-file.txt"
rm -rf "$files"
cat "$out/probe-script-200.txt" "$out/probe-script-outline.txt" "$out/probe-script-pair.txt" \
  "$out/probe-minimal-pair-file.txt"

echo "== ruota-script --batch --json against one process a calculation"
"$root/tools/bench-batch.sh" "$build/ruota-script" "$out/batch.txt" || failed=1

# The window figures on a virtual X server of their own, with a black root window.
echo "== window under Xvfb ($window_runs runs, ${idle_s} s idle)"
: >"$out/probe-ruota.txt"
: >"$out/probe-minimal.txt"
: >"$out/probe-minimal-renderer.txt"
xvfb_log=$(mktemp)
Xvfb -displayfd 4 -br -nolisten tcp -screen 0 1920x1200x24 4>"$xvfb_log.fd" 2>"$xvfb_log" &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$xvfb_log" "$xvfb_log.fd"; rm -rf "$sheets"' EXIT
for _ in $(seq 100); do [ -s "$xvfb_log.fd" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$xvfb_log.fd")
if ! "$build/bench/ruota_probe" window "$window_runs" "$idle_s" -- "$build/ruota" \
    >"$out/probe-ruota.txt" 2>"$out/probe-ruota.log"; then
  echo "bench: ruota showed no window:" >&2
  tail -n 3 "$out/probe-ruota.log" >&2
  failed=1
fi
cat "$out/probe-ruota.txt"
w=$(probe_value "$out/probe-ruota.txt" window_width)
h=$(probe_value "$out/probe-ruota.txt" window_height)
w=${w:-1280} h=${h:-960}
if ! "$build/bench/ruota_probe" window "$window_runs" "$idle_s" -- \
    "$build/bench/ruota_minimal_window" "${w%.*}" "${h%.*}" >"$out/probe-minimal.txt" \
    2>"$out/probe-minimal.log"; then
  echo "bench: the minimal SDL2 program showed no window" >&2
  failed=1
fi
cat "$out/probe-minimal.txt"
# For comparison: the same through SDL's default renderer (OpenGL; Mesa's software one here).
"$build/bench/ruota_probe" window "$window_runs" 0 -- "$build/bench/ruota_minimal_window" \
  "${w%.*}" "${h%.*}" renderer >"$out/probe-minimal-renderer.txt" \
  2>"$out/probe-minimal-renderer.log" || true
cat "$out/probe-minimal-renderer.txt"

# --- summary -------------------------------------------------------------------------------------
clear_ns=$(bm_ns BM_ClearFramebuffer)
calc_ns=$(bm_ns BM_WholeCalculation)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "n/a"; else printf "%.2f\n", a / b }'; }
verdict() {  # value, limit: "met" when value <= limit
  awk -v v="$1" -v l="$2" 'BEGIN { if (v == "n/a" || v == "") print "not measured"; else if (v + 0 <= l + 0) print "met"; else print "MISSED" }'
}
ruota_ff=$(probe_value "$out/probe-ruota.txt" first_frame_ms_median)
min_ff=$(probe_value "$out/probe-minimal.txt" first_frame_ms_median)
ruota_rss=$(probe_value "$out/probe-ruota.txt" max_rss_kib)
min_rss=$(probe_value "$out/probe-minimal.txt" max_rss_kib)
idle_pct=$(probe_value "$out/probe-ruota.txt" idle_cpu_percent)
min_idle_pct=$(probe_value "$out/probe-minimal.txt" idle_cpu_percent)
calc_clears=$(ratio "$calc_ns" "$clear_ns")
ff_ratio=$(ratio "$ruota_ff" "$min_ff")
rss_extra_mib=$(awk -v a="$ruota_rss" -v b="$min_rss" 'BEGIN { if (a == "" || b == "") print "n/a"; else printf "%.2f\n", (a - b) / 1024 }')
outline_ns=$(bm_ns BM_Outline200)
svg_bytes=$(bm_counter BM_Outline200Files svg_bytes)
dxf_bytes=$(bm_counter BM_Outline200Files dxf_bytes)
larger_file=$(awk -v a="$svg_bytes" -v b="$dxf_bytes" 'BEGIN { print (a > b ? a : b) }')
alone_ms=$(probe_value "$out/probe-script-200.txt" wall_ms_median)
files_ms=$(probe_value "$out/probe-script-outline.txt" wall_ms_median)
files_extra_ms=$(awk -v a="$files_ms" -v b="$alone_ms" 'BEGIN { if (a == "" || b == "") print "n/a"; else printf "%.3f\n", a - b }')
identify_ns=$(bm_ns BM_Identify)
identify_spans_ns=$(bm_ns BM_IdentifyWithSpans)
identify_pins_ns=$(bm_ns BM_IdentifyWithSpansAndPins)
check_ns=$(bm_ns BM_Check)
mate_ns=$(bm_ns BM_Mate)
mate_centre_ns=$(bm_ns BM_MateAtCentre)
mate_shifted_ns=$(bm_ns BM_MateShifted)
# An identification with spans weighs every pitch at three angles: its own target, 50 us.
slowest_answer_ns=$(printf '%s\n' "$identify_ns" "$check_ns" "$mate_ns" \
  "$mate_centre_ns" "$mate_shifted_ns" |
  awk 'NF { if ($1 > m) m = $1; n++ } END { if (n == 5) print m }')
pair_ns=$(bm_ns BM_Pair200Files)
pair_ms=$(probe_value "$out/probe-script-pair.txt" wall_ms_median)
pair_minimal_ms=$(probe_value "$out/probe-minimal-pair-file.txt" wall_ms_median)
sheet_ns=$(bm_ns BM_Sheet200)
sheet_ms=$(probe_value "$out/probe-sheet.txt" wall_ms_median)
minimal_file_ms=$(probe_value "$out/probe-minimal-file.txt" wall_ms_median)
cpu_model=$(lscpu | sed -n 's/^Model name: *//p' | head -n1)
cores=$(nproc)
us() { awk -v n="$1" 'BEGIN { if (n == "") print "n/a"; else printf "%.2f us\n", n / 1000 }'; }
ns() { awk -v n="$1" 'BEGIN { if (n == "") print "n/a"; else printf "%.1f ns\n", n }'; }
mib() { awk -v k="$1" 'BEGIN { if (k == "") print "n/a"; else printf "%.1f MiB\n", k / 1024 }'; }

{
  echo "ruota speed figures, $(date -u +%Y-%m-%d), commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')"
  echo "Machine: $cpu_model, $cores cores ($(uname -m), $(uname -r | cut -d- -f1))"
  echo
  echo "In memory (Google Benchmark, median of $reps):"
  echo "  clear the whole 640x480 framebuffer (memset)        $(us "$clear_ns")"
  echo "    PULISCI_SCHERMO after the screen was written    $(us "$(bm_ns BM_ClearScreen/iterations:2000)")"
  echo "  whole calculation, R on a table to the next table   $(us "$calc_ns")"
  echo "    start-up and main menu alone                      $(us "$(bm_ns BM_StartUp)")"
  echo "    results table alone (key T)                       $(us "$(bm_ns BM_ResultsTable)")"
  echo "  tooth drawing alone (key D)                         $(us "$(bm_ns BM_ToothDrawing)")"
  echo "  SCRIVI_FORMATO, values row, 7 numbers (format_line)  $(ns "$(bm_ns BM_FormatValuesRow)")"
  echo "    the same written to the screen                    $(ns "$(bm_ns BM_ScriviFormatoValuesRow)")"
  echo "  parse_number \"9.424778\"                             $(ns "$(bm_ns BM_ParseNumber/decimals)")"
  echo "  outline of 200 teeth, module 2, bore                $(us "$outline_ns")"
  echo "    with its SVG and DXF                              $(us "$(bm_ns BM_Outline200Files)") ($svg_bytes and $dxf_bytes bytes)"
  echo "    its sheet, the PDF of ruota-script --pdf          $(us "$sheet_ns") ($(bm_counter BM_Sheet200 pdf_bytes) bytes)"
  echo "  outline of 8 undercut teeth, module 2               $(us "$(bm_ns BM_OutlineUndercut8)")"
  echo "  workshop, whole JSON answer: --identify 20 44.1      $(us "$identify_ns")"
  echo "    the same with --span                              $(us "$identify_spans_ns") (aimed under 50 us)"
  echo "    a shifted wheel's tip, spans and pins             $(us "$identify_pins_ns")"
  echo "    --check                                           $(us "$check_ns")"
  echo "    --mate                                            $(us "$mate_ns")"
  echo "    --mate, shifted                                   $(us "$mate_shifted_ns")"
  echo "    --mate at a --centre, the share balanced          $(us "$mate_centre_ns")"
  echo "  a pair of 40 and 160 teeth, both outlines and a DXF $(us "$pair_ns")"
  echo
  echo "Processes:"
  echo "  ruota-script, one calculation, exec to exit          $(probe_value "$out/probe-script.txt" wall_ms_median) ms (peak $(mib "$(probe_value "$out/probe-script.txt" max_rss_kib)"))"
  echo "  ruota-script --pdf, 200 teeth, exec to exit         ${sheet_ms:-n/a} ms ($sheet_bytes bytes, peak $(mib "$(probe_value "$out/probe-sheet.txt" max_rss_kib)"))"
  echo "    a minimal program writing as many bytes whole     ${minimal_file_ms:-n/a} ms (peak $(mib "$(probe_value "$out/probe-minimal-file.txt" max_rss_kib)"))"
  echo "  ruota-script, 200 teeth, exec to exit               ${alone_ms:-n/a} ms (peak $(mib "$(probe_value "$out/probe-script-200.txt" max_rss_kib)"))"
  echo "    the same writing its SVG and DXF                  ${files_ms:-n/a} ms (peak $(mib "$(probe_value "$out/probe-script-outline.txt" max_rss_kib)"))"
  echo "  ruota-script --mate, 40/160 teeth, SVG and DXF      ${pair_ms:-n/a} ms (peak $(mib "$(probe_value "$out/probe-script-pair.txt" max_rss_kib)"))"
  echo "    a minimal program writing the DXF's bytes whole   ${pair_minimal_ms:-n/a} ms"
  [ -s "$out/batch.txt" ] && sed 's/^/  /' "$out/batch.txt"
  echo "  ruota under Xvfb, exec to first frame               ${ruota_ff:-n/a} ms (window ${w%.*}x${h%.*}, peak $(mib "$ruota_rss"))"
  echo "  minimal SDL2 program, exec to first frame           ${min_ff:-n/a} ms (peak $(mib "$min_rss"))"
  echo "    the same through SDL's default renderer           $(probe_value "$out/probe-minimal-renderer.txt" first_frame_ms_median) ms (peak $(mib "$(probe_value "$out/probe-minimal-renderer.txt" max_rss_kib)"))"
  echo "  ruota idle on the main menu, ${idle_s} s                   ${idle_pct:-n/a} % of one core (minimal program: ${min_idle_pct:-n/a} %)"
  echo
  echo "Targets (ratios from this run):"
  echo "  whole calculation / screen clear   $calc_clears  (at most 8: $(verdict "$calc_clears" 8))"
  echo "  first frame, ruota / minimal       $ff_ratio  (at most 1.5: $(verdict "$ff_ratio" 1.5))"
  echo "  peak memory, ruota - minimal       $rss_extra_mib MiB  (at most 4: $(verdict "$rss_extra_mib" 4))"
  echo "  idle CPU                           ${idle_pct:-n/a} %  (below 0.5: $(verdict "${idle_pct:-n/a}" 0.5))"
  echo "  200-tooth outline                  $(us "$outline_ns") (below 5 ms: $(verdict "$outline_ns" 5000000))"
  echo "  its larger file                    $larger_file bytes (below 1 MiB: $(verdict "$larger_file" 1048576))"
  echo "  200-tooth sheet, exec to exit      ${sheet_ms:-n/a} ms (below 20 ms: $(verdict "${sheet_ms:-n/a}" 20))"
  echo "  its files, as ruota-script waits   $files_extra_ms ms more than the calculation alone (below 5: $(verdict "$files_extra_ms" 5))"
  echo "  slowest workshop answer            $(us "$slowest_answer_ns") (below 20 us: $(verdict "${slowest_answer_ns:-n/a}" 20000))"
  echo "  a pair of 200 teeth with its DXF   $(us "$pair_ns") (below 5 ms: $(verdict "$pair_ns" 5000000))"
  echo "  identification with spans          $(us "$identify_spans_ns") (below 50 us: $(verdict "${identify_spans_ns:-n/a}" 50000))"
} | tee "$out/latest.txt"

# Every figure and ratio; a figure not measured is null.
jq -n --arg cpu_model "$cpu_model" --argjson cores "$cores" '
  {cpu_model: $cpu_model, cores: $cores}
  + ($ARGS.positional | . as $p | [range(0; length; 2) | {key: $p[.], value: ($p[. + 1] | tonumber? // null)}]
     | from_entries)' --args \
  clear_screen_ns "$clear_ns" \
  whole_calculation_ns "$calc_ns" \
  start_up_ns "$(bm_ns BM_StartUp)" \
  results_table_ns "$(bm_ns BM_ResultsTable)" \
  tooth_drawing_ns "$(bm_ns BM_ToothDrawing)" \
  format_values_row_ns "$(bm_ns BM_FormatValuesRow)" \
  parse_number_ns "$(bm_ns BM_ParseNumber/decimals)" \
  script_calculation_ms "$(probe_value "$out/probe-script.txt" wall_ms_median)" \
  ruota_first_frame_ms "$ruota_ff" \
  minimal_first_frame_ms "$min_ff" \
  ruota_max_rss_kib "$ruota_rss" \
  minimal_max_rss_kib "$min_rss" \
  minimal_renderer_first_frame_ms "$(probe_value "$out/probe-minimal-renderer.txt" first_frame_ms_median)" \
  minimal_renderer_max_rss_kib "$(probe_value "$out/probe-minimal-renderer.txt" max_rss_kib)" \
  ruota_idle_cpu_percent "$idle_pct" \
  outline_200_teeth_ns "$outline_ns" \
  outline_200_teeth_svg_bytes "$svg_bytes" \
  outline_200_teeth_dxf_bytes "$dxf_bytes" \
  sheet_200_teeth_ns "$sheet_ns" \
  sheet_200_teeth_pdf_bytes "$sheet_bytes" \
  script_sheet_200_teeth_ms "$sheet_ms" \
  minimal_file_writer_ms "$minimal_file_ms" \
  outline_8_undercut_teeth_ns "$(bm_ns BM_OutlineUndercut8)" \
  script_200_teeth_ms "$alone_ms" \
  script_200_teeth_files_ms "$files_ms" \
  workshop_identify_ns "$identify_ns" \
  workshop_identify_spans_ns "$identify_spans_ns" \
  workshop_identify_spans_pins_ns "$identify_pins_ns" \
  workshop_check_ns "$check_ns" \
  workshop_mate_ns "$mate_ns" \
  workshop_mate_shifted_ns "$mate_shifted_ns" \
  workshop_mate_at_centre_ns "$mate_centre_ns" \
  pair_200_teeth_files_ns "$pair_ns" \
  script_pair_200_teeth_files_ms "$pair_ms" \
  minimal_pair_file_writer_ms "$pair_minimal_ms" \
  calculation_in_clears "$calc_clears" \
  first_frame_ratio "$ff_ratio" \
  peak_memory_extra_mib "$rss_extra_mib" \
  >"$out/latest-summary.json"
exit $failed
