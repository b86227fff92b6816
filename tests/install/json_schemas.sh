#!/usr/bin/env bash
# Every command's --json output is valid by the JSON Schema the command
# prints with --schema (draft 2020-12, checked by python3-jsonschema), for
# accepted and refused designs, sweep rows and charts; the schema refuses what
# --inputs refuses.
# Usage: json_schemas.sh KORVEX
set -uo pipefail
BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

validate() {  # schema file, then JSON lines on standard input
  /usr/bin/python3 -c '
import json, sys
from jsonschema import Draft202012Validator
schema = json.load(open(sys.argv[1]))
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
count = 0
for line in sys.stdin:
    errors = sorted(validator.iter_errors(json.loads(line)), key=str)
    if errors:
        print("invalid:", errors[0].message, "at", list(errors[0].absolute_path))
        sys.exit(1)
    count += 1
sys.exit(0 if count else 2)
' "$1"
}

check() {  # the command's words; its --json output must be valid
  local name=$1
  shift
  "$BIN" "$@" --schema >"$WORK/schema.json" || { echo "FAIL: korvex $* --schema"; failures=$((failures + 1)); return; }
  "$BIN" "$@" --json >"$WORK/out.json" 2>/dev/null  # a refused design has status 65
  if ! validate "$WORK/schema.json" <"$WORK/out.json"; then
    echo "FAIL: korvex $* --json is not valid by its schema"
    failures=$((failures + 1))
  fi
}

check ok secondary --length 20 --diameter 5 --gauge 24
check refused secondary --length 40 --diameter 5 --gauge 24
check sweep secondary --length 5:40:5 --diameter 3,5,8 --gauge 10:30:4
check ok secondary --model field --length 20 --diameter 5 --gauge 24 --toroid 24,6
check ok secondary --model field --length 60 --diameter 6 --turns 1700 --wire-diameter 0.03 --base-height 20
check refused secondary --model field --length 20 --diameter 5 --gauge 24 --toroid 24,13
check refused secondary --model field --length 30 --diameter 5 --gauge 24
check sweep secondary --model field --length 15,20 --diameter 5 --gauge 24,26 --sphere 10
check ok coil --model field --length 20 --diameter 5 --gauge 24 --voltage 15000 --transformer neon --current 60 --capacitance 0.02 --conductor-diameter .25 --spacing .25 --clearance .5 --toroid 24,6
check ok matching --voltage 15000 --transformer neon --current 60
check ok matching --voltage 12000 --transformer pole --va 1500 --gap rotary --fast-breaks
check refused matching --voltage 4000 --transformer neon --current 60
check ok series-gaps --voltage 15000
check ok capacitor flat --wanted 0.01 --length 10 --width 10 --dielectric polyethylene --thickness 0.02 --plates 10:30:5
# A refusal's suggestions: numbers, and a dielectric named as a word.
check refused capacitor flat --wanted 0.01 --length 10 --width 10 --dielectric polyethylene --thickness 0.0625 --plates 12
check ok capacitor rolled --wanted 0.04 --length 9 --width 10 --thickness 0.002
check ok primary --frequency 200 --capacitance 0.01 --secondary-diameter 5 --conductor-diameter 0.25 --spacing 0.25 --clearance 1
check refused primary --frequency 2000 --capacitance 0.01 --secondary-diameter 5 --conductor-diameter 0.25 --spacing 0.25 --clearance 1
mmc=(mmc --capacitance 0.04 --peak-volts 11312 --unit-capacitance 0.15 --unit-voltage 2000)
check ok "${mmc[@]}" --price 1.5 --frequency 200
check refused "${mmc[@]}" --frequency 200 --unit-peak-current 150
check refused mmc --capacitance 0.005 --peak-volts 11312 --unit-capacitance 0.15 --unit-voltage 2000
check sweep mmc --capacitance 0.04 --peak-volts 11312 --unit-capacitance 0.1,0.15,0.22 --unit-voltage 1600,2000,3000
check ok primary --frequency 200 --capacitance 0.01 --secondary-diameter 5 --conductor-diameter 0.25 --spacing 0.25 --clearance 1 --tuning-range 10
check sweep primary --frequency 100:500:50 --capacitance 0.0075 --secondary-diameter 6 --conductor-diameter 0.25 --spacing 0.25 --clearance 0.5 --tuning-range 10,60
check ok rotary-gap break-rate --rpm 3600 --electrodes 8
check ok rotary-gap electrode-speed --diameter 10 --rpm 3000
check ok inductance solenoid --diameter 5 --turns 900 --length 20
check ok inductance spiral --radius 6 --width 5 --turns 10
check ok ohms-law voltage --current 2 --resistance -50
check ok ohms-law current --voltage 120 --resistance 60
check ok ohms-law resistance --voltage 120 --current 2
check ok lc-resonance --capacitance 0.01 --inductance 60
for chart in wire-chart "chart toroid" "chart sphere" "chart spark"; do check ok $chart; done
coil=(coil --length 20 --diameter 5 --gauge 24 --voltage 15000 --transformer neon --current 60
      --conductor-diameter 0.25 --spacing 0.25 --clearance 1)
check ok "${coil[@]}"
check ok "${coil[@]}" --streamers --measured-frequency 220
check ok "${coil[@]}" --mmc 0.15,2000 --price 1.5
check refused "${coil[@]}" --mmc 0.15,2000 --unit-dvdt 1000
check refused "${coil[@]}" --tuning-margin 60
check refused "${coil[@]}" --measured-frequency 180
check refused coil --length 40 --diameter 5 --gauge 24 --voltage 15000 --transformer neon --current 60 \
  --conductor-diameter 0.25 --spacing 0.25 --clearance 1

# What --inputs refuses, the schema refuses too.
"$BIN" secondary --schema >"$WORK/schema.json"
for bad in '{"inputs":{"length":20,"diameter":5,"gauge":24,"colour":1},"results":{},"verdict":"accepted","messages":[]}' \
           '{"inputs":{"length":"20","diameter":5,"gauge":24},"results":{},"verdict":"accepted","messages":[]}'; do
  if validate "$WORK/schema.json" <<<"$bad" >/dev/null; then
    echo "FAIL: the schema takes $bad"
    failures=$((failures + 1))
  fi
  printf '%s' "$bad" >"$WORK/bad.json"
  "$BIN" secondary --inputs "$WORK/bad.json" >/dev/null 2>&1
  status=$?
  ((status == 64)) || { echo "FAIL: --inputs took $bad (status $status)"; failures=$((failures + 1)); }
done
((failures == 0)) && echo "json schemas: every output is valid"
exit $((failures > 0))
