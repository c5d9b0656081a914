#!/usr/bin/env bash
# Builds every sound of the game into assets/sounds/ from generated tones,
# noises (sox) and synthesised speech (festival, with its natural HTS voice).
#
# The sounds are made as WAV files, 22050 Hz, mono, 16-bit PCM, peak-
# normalised to -1 dBFS, and written to assets/sounds/ as Ogg Vorbis (oggenc,
# quality 3: a seventh of the size). The Ogg files are committed, so none of
# these tools is needed to build or play the game; run this again only after
# changing a recipe. Each stream's serial number comes from the sound's name,
# so the encoder writes the same bytes every time. Noise uses sox's
# fixed random seed and all "random" choices come from a seeded generator in
# this script, so a re-run writes the same bytes and leaves unchanged files
# untouched.
#
#   tools/make_sounds.sh            (from any directory)
set -euo pipefail
export LC_ALL=C   # decimal points in every number the script writes or reads

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/assets/sounds"
RATE=22050

missing=()
{ command -v sox && command -v soxi; } >/dev/null 2>&1 || missing+=(sox)
command -v text2wave >/dev/null 2>&1 || missing+=(festival)
[[ -d /usr/share/festival/voices/us/cmu_us_slt_arctic_hts ]] || missing+=(festvox-us-slt-hts)
command -v awk >/dev/null 2>&1 || missing+=(mawk)
command -v oggenc >/dev/null 2>&1 || missing+=(vorbis-tools)
if ((${#missing[@]})); then
    echo "make_sounds.sh: missing tools: ${missing[*]}" >&2
    echo "Install the Debian packages with:  sudo apt-get install sox festival festvox-us-slt-hts vorbis-tools" >&2
    exit 1
fi

# -q quiet, -D no dither (dither is random), -R repeatable noise when offered.
SOXG=(-q -D)
if sox -R -q -r "$RATE" -c 1 -n -n synth 0.01 whitenoise >/dev/null 2>&1; then
    SOXG+=(-R)
else
    echo "make_sounds.sh: this sox has no -R; noise sounds will differ on each run" >&2
fi

W="$(mktemp -d -t make_sounds.XXXXXX)"
trap 'rm -rf "$W"' EXIT
mkdir -p "$W/out"

# ---------------------------------------------------------------- helpers
# Working files live in $W as 32-bit float WAVs and are named without
# directory or extension.

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
hz() { calc "440 * exp(($1 - 69) / 12 * log(2))"; }   # MIDI note -> Hz
secs() { calc "$1 / $RATE"; }                          # samples -> seconds

# gen OUT EFFECTS...            synthesise from nothing
gen() {
    local o=$1; shift
    sox "${SOXG[@]}" -r "$RATE" -c 1 -n -e floating-point -b 32 "$W/$o.wav" "$@"
}
# fx IN OUT EFFECTS...          process one file
fx() {
    local i=$1 o=$2; shift 2
    sox "${SOXG[@]}" "$W/$i.wav" -e floating-point -b 32 "$W/$o.wav" "$@"
}
# mixv OUT IN GAIN [IN GAIN]...  sum files (shorter ones padded with silence);
# the gains are relative: they are scaled to add up to 1, so a mix never clips
mixv() {
    local o=$1; shift
    if (($# == 2)); then fx "$1" "$o"; return; fi
    local args=() sum=0 a
    for ((a = 2; a <= $#; a += 2)); do sum=$(calc "$sum + ${!a}"); done
    while (($#)); do args+=(-v "$(calc "$2 / $sum")" "$W/$1.wav"); shift 2; done
    sox "${SOXG[@]}" -m "${args[@]}" -e floating-point -b 32 "$W/$o.wav"
}
# join OUT IN...                 play files one after another
join() {
    local o=$1; shift
    if (($# == 1)); then fx "$1" "$o"; return; fi
    local args=() f
    for f in "$@"; do args+=("$W/$f.wav"); done
    sox "${SOXG[@]}" "${args[@]}" -e floating-point -b 32 "$W/$o.wav"
}
# at IN OUT SECONDS              delay a file by padding silence in front
at() { fx "$1" "$2" pad "$3"; }
# len IN                         length in seconds
len() { soxi -D "$W/$1.wav"; }
# fit IN OUT SECONDS             cut or pad with silence to an exact length
fit() {
    local have want miss
    have=$(soxi -s "$W/$1.wav"); want=$(awk "BEGIN { printf \"%d\", $3 * $RATE + 0.5 }")
    if ((have >= want)); then fx "$1" "$2" trim 0 "${want}s"
    else miss=$((want - have)); fx "$1" "$2" pad 0 "${miss}s"; fi
}

# decay IN OUT DB               exponential decay of DB decibels over the file,
#                               with a click-free 2 ms attack and 4 ms end
decay() {
    local i=$1 o=$2 db=$3 d l
    d=$(len "$i")
    l=$(calc "$d * 100 / ($db < 1 ? 1 : $db)")
    gen "$o.env" synth -n "$l" sine 0 0 25 gain -0.1 fade l 0 -0 "$l" trim 0 "$d"
    sox "${SOXG[@]}" -T "$W/$i.wav" "$W/$o.env.wav" -e floating-point -b 32 "$W/$o.wav" \
        fade h 0.002 -0 0.004
}

# tone OUT DUR DB WAVE FREQ[:|/FREQ2]   one decaying (or swept) oscillator
tone() {
    local o=$1 d=$2 db=$3 wave=$4 f=$5
    gen "$o.raw" synth "$d" "$wave" "$f" gain -3
    decay "$o.raw" "$o" "$db"
}

# bar OUT DUR FREQ RATIO:GAIN:DB...   additive tone, one decaying sine per
#                                     partial; partials above 10 kHz dropped
bar() {
    local o=$1 d=$2 f=$3; shift 3
    local parts=() i=0 p r g db pf
    for p in "$@"; do
        IFS=: read -r r g db <<<"$p"
        pf=$(calc "$f * $r")
        if awk "BEGIN { exit !($pf < 10000) }"; then
            tone "$o.p$i" "$d" "$db" sine "$pf"
            parts+=("$o.p$i" "$g")
            i=$((i + 1))
        fi
    done
    mixv "$o" "${parts[@]}"
}

# fmsynth OUT SECONDS FREQ_EXPR AMP_EXPR   a sine with any pitch and level
# curve, given as awk expressions of t (seconds), via sox's text format
fmsynth() {
    awk -v sr="$RATE" -v d="$2" "BEGIN {
        pi = atan2(0, -1); n = int(d * sr + 0.5); ph = 0
        print \"; Sample Rate \" sr; print \"; Channels 1\"
        for (i = 0; i < n; i++) {
            t = i / sr; f = $3; a = $4; ph += 2 * pi * f / sr
            printf \"%.6f %.6f\\n\", t, a * sin(ph)
        } }" >"$W/$1.dat"
    sox "${SOXG[@]}" "$W/$1.dat" -e floating-point -b 32 "$W/$1.wav"
}

# A few instrument colours built on bar.
marimba() { bar "$1" "$2" "$3" 1:1:45 4:0.3:80 10:0.03:100; }
glock()   { bar "$1" "$2" "$3" 1:1:35 2.76:0.3:60 5.4:0.12:80; }
bell()    { bar "$1" "$2" "$3" 0.5:0.25:30 1:1:40 2:0.4:55 2.76:0.3:65 5.4:0.15:80 8.93:0.06:90; }
woodblk() { bar "$1" "$2" "$3" 1:1:70 2.7:0.45:90 4.1:0.2:100; }
brass() {
    bar "$1.b" "$2" "$3" 1:1:14 2:0.55:18 3:0.35:22 4:0.2:28 5:0.12:32 6:0.07:36
    fx "$1.b" "$1" fade h 0.012 -0 "$(calc "$2 * 0.3")"
}

# noise bed that grains are cut from (one long take, different offsets)
gen noise_w synth 12 whitenoise gain -6
gen noise_p synth 12 pinknoise gain -6
gen noise_b synth 12 brownnoise gain -6

# grain IN OUT OFFSET DUR EFFECTS...   a short slice of a noise bed
grain() {
    local i=$1 o=$2 off=$3 d=$4; shift 4
    fx "$i" "$o" trim "$off" "$d" "$@"
}

# Seeded random numbers (same on every machine): rnd LO HI sets R in [LO, HI].
SEED=20240611
R=0
rnd() {
    SEED=$(((SEED * 1103515245 + 12345) % 2147483648))
    R=$(($1 + (SEED / 65536) % ($2 - $1 + 1)))
}
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }   # ms -> "s.mmm"

# finish IN NAME [FADE_IN [FADE_OUT]]  write the sound NAME
finish() {
    local i=$1 n=$2 fi=${3:-0.003} fo=${4:-0.010}
    sox "${SOXG[@]}" "$W/$i.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$W/out/$n.wav" \
        fade h "$fi" -0 "$fo" gain -n -1
}
# finish_loop IN NAME               a loop: no fades, the seam is continuous
finish_loop() {
    sox "${SOXG[@]}" "$W/$1.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$W/out/$2.wav" gain -n -1
}

# loopify IN OUT BODY_SAMPLES XFADE_SAMPLES [FADE_TYPE]
# IN holds BODY+XFADE samples; the extra tail is cross-faded over the head,
# so the last sample of the loop runs straight into its first one.
# Fade type q (equal power) suits noise, t (linear) suits periodic tones.
loopify() {
    local i=$1 o=$2 body=$3 xf=$4 t=${5:-q}
    fx "$i" "$o.head" trim 0 "${body}s" fade "$t" "${xf}s"
    fx "$i" "$o.tail" trim "${body}s" "${xf}s" fade "$t" 0 -0 "${xf}s"
    mixv "$o" "$o.head" 1 "$o.tail" 1
}

# say OUT TEXT [PITCH [SPEED [CENTS]]]   cheerful voice line: festival's
# natural female voice, then sox for the finish: a little higher (CENTS, plus
# a lift from PITCH, 50 neutral), a touch faster or slower (SPEED in words a
# minute, 165 neutral), warm lows, bright highs and a touch of room
say() {
    local o=$1 text=$2 p=${3:-70} s=${4:-165} c=${5:-150}
    printf '%s\n' "$text" >"$W/$o.txt"
    text2wave -eval "(voice_cmu_us_slt_arctic_hts)" -o "$W/$o.speech.wav" "$W/$o.txt" 2>/dev/null
    local lift tempo
    lift=$(calc "$c + ($p - 50) * 3")
    tempo=$(calc "$s / 165")
    sox "${SOXG[@]}" "$W/$o.speech.wav" -r "$RATE" -c 1 -e floating-point -b 32 "$W/$o.wav" \
        silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse \
        tempo -s "$tempo" pitch "$lift" highpass 110 bass 2 220 treble 3 3800 lowpass 9000 \
        pad 0.03 0.30 gain -6 reverb 18 60 30 100 6 -8
}

# sparkle run: glock blips rising through a pentatonic scale
# run OUT FIRST_MIDI COUNT STEP_SECONDS NOTE_SECONDS
run() {
    local o=$1 m=$2 n=$3 step=$4 nd=$5 k parts=() pent=(0 2 4 7 9) mm
    for ((k = 0; k < n; k++)); do
        mm=$((m + 12 * (k / 5) + pent[k % 5]))
        glock "$o.n$k" "$nd" "$(hz "$mm")"
        at "$o.n$k" "$o.d$k" "$(calc "$k * $step")"
        parts+=("$o.d$k" 1)
    done
    mixv "$o" "${parts[@]}"
}

# ---------------------------------------------------------------- clicks
# 18 short, friendly taps; the game picks one at random per button press.

tone c_a01 0.07 60 sine 1000/350                  # pop
finish c_a01 click_a01 0.001 0.005

bar c_a02t 0.045 2400 1:1:70 1.5:0.3:90           # tick
grain noise_w c_a02n0 0.5 0.006 highpass 3000
decay c_a02n0 c_a02n 50
mixv c_a02 c_a02t 1 c_a02n 0.25
finish c_a02 click_a02 0.001 0.004

tone c_a03 0.08 40 sine 450/1500                  # bubble blip, rising
finish c_a03 click_a03 0.004 0.008

woodblk c_a04t 0.09 700                           # low wood block
grain noise_w c_a04n0 1.0 0.008 bandpass 1500 1q
decay c_a04n0 c_a04n 50
mixv c_a04 c_a04t 1 c_a04n 0.3
finish c_a04 click_a04 0.001 0.006

marimba c_a05 0.15 "$(hz 72)"                     # marimba C5
finish c_a05 click_a05 0.001 0.010
marimba c_a06 0.14 "$(hz 76)"                     # marimba E5
finish c_a06 click_a06 0.001 0.010
marimba c_a07 0.13 "$(hz 79)"                     # marimba G5
finish c_a07 click_a07 0.001 0.010

tone c_a08 0.08 55 sine 600/180                   # low pop
finish c_a08 click_a08 0.001 0.006

tone c_a09 0.06 40 sine 700/2000                  # bubble blip, high
finish c_a09 click_a09 0.003 0.006

bar c_a10t 0.04 1800 1:1:90 2.4:0.4:100           # soft tick
fx c_a10t c_a10 lowpass 5000
finish c_a10 click_a10 0.001 0.004

woodblk c_a11t 0.07 1100                          # high wood block
grain noise_w c_a11n0 1.5 0.006 bandpass 2500 1q
decay c_a11n0 c_a11n 50
mixv c_a11 c_a11t 1 c_a11n 0.25
finish c_a11 click_a11 0.001 0.005

tone c_a12 0.05 50 sine 1400/2200                 # plink
finish c_a12 click_a12 0.002 0.005

marimba c_b1 0.12 "$(hz 84)"                      # marimba C6
finish c_b1 click_b1 0.001 0.010
marimba c_b2 0.13 "$(hz 81)"                      # marimba A5
finish c_b2 click_b2 0.001 0.010

tone c_b3x 0.035 50 sine 800/400                  # double pop
tone c_b3y 0.035 50 sine 1000/500
at c_b3y c_b3z 0.045
mixv c_b3 c_b3x 1 c_b3z 0.9
finish c_b3 click_b3 0.001 0.005

tone c_b4f 0.10 45 sine 300/900                   # bloop
tone c_b4h 0.10 55 sine 600/1800
mixv c_b4 c_b4f 1 c_b4h 0.2
finish c_b4 click_b4 0.004 0.008

woodblk c_b5t 0.08 900                            # mid wood knock
grain noise_w c_b5n0 2.0 0.007 bandpass 1800 1q
decay c_b5n0 c_b5n 50
mixv c_b5 c_b5t 1 c_b5n 0.3
finish c_b5 click_b5 0.001 0.006

glock c_b6 0.15 "$(hz 91)"                        # glockenspiel G6
finish c_b6 click_b6 0.001 0.012

# ---------------------------------------------------------------- buttons

tone bd 0.06 40 sine 700/600
finish bd button_down 0.003 0.008
tone bu 0.07 40 sine 500/380
finish bu button_up 0.003 0.010
tone bp1 0.08 45 sine 520/700
marimba bp2 0.16 "$(hz 79)"
tone bp3 0.05 45 sine 900/1300
at bp2 bp2d 0.06
at bp3 bp3d 0.06
mixv bp bp1 0.8 bp2d 1 bp3d 0.35
finish bp button_pressed 0.002 0.015

# ---------------------------------------------------------------- praise

say v_amazing "Amazing!"
finish v_amazing amazing 0.005 0.060
say v_amazing_u "Amazing, you did it!"
finish v_amazing_u amazing_you_did_it 0.005 0.060
say v_fantastic "Fantastic!"
finish v_fantastic fantastic 0.005 0.060
say v_great "Great job!"
finish v_great great_job 0.005 0.060
say v_nice "Nice work!"
finish v_nice nice_work 0.005 0.060
say v_very "Very good!"
finish v_very very_good 0.005 0.060
say v_outst "Outstanding!"
finish v_outst outstanding 0.005 0.060
say v_splend "Splendid!"
finish v_splend splendid 0.005 0.060

# ---------------------------------------------------------------- particles

# sparkle: a rising glockenspiel shimmer with a soft echo, about 1 s
run sp_run 84 11 0.045 0.45
gen sp_sh synth 1.0 sine 3520 synth 1.0 sine amod 14 gain -3
fx sp_sh sp_shf fade h 0.3 -0 0.6
mixv sp_mix sp_run 1 sp_shf 0.08
fx sp_mix sp_rv0 pad 0 0.6 gain -6 reverb 55 40 60 100 20 -5
fit sp_rv0 sp_rv 1.05
finish sp_rv sparkle 0.002 0.25

# whoosh with sparkle: a noise band swept upward, then a quick shimmer
grain noise_p ws_n 3.0 0.8 bandpass 600 0.8o gain -8 bend -f 50 0,2400,0.55 fade h 0.3 -0 0.45
run ws_run 88 6 0.04 0.35
at ws_run ws_rund 0.30
mixv ws ws_n 1 ws_rund 0.35
fit ws ws_cut 0.8
finish ws_cut whoosh_sparkle 0.010 0.12

# ---------------------------------------------------------------- cheers

# 1: tiny fanfare arpeggio
for k in 0 1 2; do
    brass ch1_$k 0.16 "$(hz $((72 + (k == 1 ? 4 : (k == 2 ? 7 : 0)))))"
done
brass ch1_3 0.70 "$(hz 84)"
for k in 0 1 2 3; do at ch1_$k ch1_d$k "$(calc "$k * 0.10")"; done
mixv ch1 ch1_d0 1 ch1_d1 1 ch1_d2 1 ch1_d3 1.1
fx ch1 ch1_lp lowpass 6000 gain -6 reverb 30 50 40 100 0 -8
finish ch1_lp cheer_1 0.003 0.15

# voice cheers with a quiet glock run over them
cheer_voice() {   # OUT NAME TEXT PITCH SPEED RUN_START
    local o=$1 n=$2 text=$3 p=$4 s=$5 start=$6
    say "$o.v" "$text" "$p" "$s" 200
    run "$o.r" 84 5 0.05 0.35
    at "$o.r" "$o.rd" "$start"
    mixv "$o" "$o.v" 1 "$o.rd" 0.22
    fx "$o" "$o.trim" reverse silence 1 0.005 0.05% reverse
    if awk "BEGIN { exit !($(len "$o.trim") > 1.45) }"; then fit "$o.trim" "$o.cut" 1.45
    else fx "$o.trim" "$o.cut"; fi
    finish "$o.cut" "$n" 0.005 0.10
}
cheer_voice ch2 cheer_2 "Yay!" 85 140 0.10
cheer_voice ch3 cheer_3 "Hooray!" 80 150 0.35
cheer_voice ch4 cheer_4 "Wow!" 85 130 0.20

# 5: ta-da chord (pickup note, then a full major chord)
brass ch5_a 0.12 "$(hz 67)"
brass ch5_c1 0.95 "$(hz 60)"
brass ch5_c2 0.95 "$(hz 64)"
brass ch5_c3 0.95 "$(hz 67)"
brass ch5_c4 0.95 "$(hz 72)"
mixv ch5_ch ch5_c1 1 ch5_c2 0.9 ch5_c3 0.9 ch5_c4 0.8
at ch5_ch ch5_chd 0.14
mixv ch5 ch5_a 0.8 ch5_chd 1
fx ch5 ch5_lp0 pad 0 0.5 lowpass 6000 gain -6 reverb 35 50 50 100 0 -8
fit ch5_lp0 ch5_lp 1.2
finish ch5_lp cheer_5 0.003 0.20

cheer_voice ch6 cheer_6 "Well done!" 75 150 0.45
cheer_voice ch7 cheer_7 "Super!" 80 150 0.30

# 8: bell chime, ding-dong upward
bell ch8_a 1.2 "$(hz 79)"
bell ch8_b 1.0 "$(hz 84)"
at ch8_b ch8_bd 0.28
mixv ch8 ch8_a 0.8 ch8_bd 1
fit ch8 ch8_cut 1.3
finish ch8_cut cheer_8 0.002 0.25

cheer_voice ch9 cheer_9 "Yippee!" 85 150 0.35

# ---------------------------------------------------------------- splash jingle
for k in 0 1 2; do
    marimba sj_$k 0.30 "$(hz $((72 + (k == 1 ? 4 : (k == 2 ? 7 : 0)))))"
    at sj_$k sj_d$k "$(calc "$k * 0.13")"
done
brass sj_c1 1.3 "$(hz 60)"
brass sj_c2 1.3 "$(hz 64)"
brass sj_c3 1.3 "$(hz 67)"
brass sj_c4 1.3 "$(hz 72)"
bar sj_bass 1.2 "$(hz 48)" 1:1:20 2:0.4:30 3:0.15:40
glock sj_top 1.0 "$(hz 96)"
mixv sj_ch sj_c1 0.7 sj_c2 0.6 sj_c3 0.6 sj_c4 0.6 sj_bass 0.9 sj_top 0.35
at sj_ch sj_chd 0.40
run sj_run 96 5 0.04 0.30
at sj_run sj_rund 0.45
mixv sj sj_d0 1 sj_d1 1 sj_d2 1 sj_chd 1 sj_rund 0.25
fx sj sj_rv0 pad 0 0.6 lowpass 7000 gain -6 reverb 35 50 50 100 0 -8
fit sj_rv0 sj_rv 1.85
finish sj_rv splash_jingle 0.002 0.30

# ---------------------------------------------------------------- stage effects

# pour: a grainy hiss with little grains pattering down, about 1.5 s
grain noise_p pr_bed 4.0 1.5 highpass 1500 lowpass 7000 tremolo 11 45 fade h 0.12 -0 0.45
pr_parts=(pr_bed 0.6)
for ((k = 0; k < 45; k++)); do
    rnd 40 1250; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 1800 6000; f=$R
    rnd 25 70; g=$(calc "$R / 100")
    grain noise_w pr_g$k "$off" 0.018 bandpass "$f" 2q
    decay pr_g$k pr_e$k 60
    at pr_e$k pr_d$k "$t"
    pr_parts+=("pr_d$k" "$g")
done
mixv pr "${pr_parts[@]}"
fit pr pr_cut 1.5
finish pr_cut pour 0.03 0.25

# stir (loop, 2 s): a soft swish swinging round twice, with a spoon clink
ST_BODY=$((2 * RATE)); ST_XF=$((RATE / 5))
grain noise_p st_n 5.0 2.2 bandpass 700 1.2o gain -6 \
    bend -f 50 0,500,0.5 0,-500,0.5 0,500,0.5 0,-500,0.5 0,500,0.19 \
    tremolo 1 55
glock st_c 0.25 "$(hz 98)"
at st_c st_c1 0.45
at st_c st_c2 1.45
mixv st st_n 1 st_c1 0.10 st_c2 0.08
loopify st st_loop "$ST_BODY" "$ST_XF" q
finish_loop st_loop stir

# splash_water: a splash with bubbles rising after it
grain noise_w sw_n 6.0 0.6 highpass 300 lowpass 4500
decay sw_n sw_ne 45
sw_parts=(sw_ne 1)
for ((k = 0; k < 8; k++)); do
    rnd 60 550; t=$(ms "$R")
    rnd 300 900; f=$R
    rnd 40 80; d=$(ms "$R")
    tone sw_b$k "$d" 40 sine "$f/$((f * 5 / 2))"
    at sw_b$k sw_bd$k "$t"
    sw_parts+=("sw_bd$k" 0.35)
done
mixv sw "${sw_parts[@]}"
fit sw sw_cut 0.75
finish sw_cut splash_water 0.002 0.15

# shower (loop, 2 s): steady spray with droplets
SH_BODY=$((2 * RATE)); SH_XF=$((RATE / 5))
grain noise_w sh_n 7.0 2.2 highpass 900 lowpass 6500 tremolo 7 15
sh_parts=(sh_n 1)
for ((k = 0; k < 40; k++)); do
    rnd 0 2150; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 2500 7000; f=$R
    grain noise_w sh_g$k "$off" 0.010 bandpass "$f" 3q
    decay sh_g$k sh_e$k 60
    at sh_e$k sh_d$k "$t"
    sh_parts+=("sh_d$k" 0.5)
done
mixv sh "${sh_parts[@]}"
loopify sh sh_loop "$SH_BODY" "$SH_XF" q
finish_loop sh_loop shower

# bubbles: a handful of rising blips, about 1.2 s
bb_parts=()
for ((k = 0; k < 11; k++)); do
    rnd 0 1050; t=$(ms "$R")
    rnd 350 1100; f=$R
    rnd 40 85; d=$(ms "$R")
    rnd 50 100; g=$(calc "$R / 100")
    tone bb_b$k "$d" 35 sine "$f/$((f * 5 / 2))"
    at bb_b$k bb_d$k "$t"
    bb_parts+=("bb_d$k" "$g")
done
mixv bb "${bb_parts[@]}"
fx bb bb_rv0 pad 0 0.5 gain -6 reverb 20 50 30 100 0 -9
fit bb_rv0 bb_rv 1.2
finish bb_rv bubbles 0.002 0.05

# squeak: a rubber toy, up and back down with a wobble
bar sq_t 0.34 950 1:1:6 2:0.5:8 3:0.3:10 4:0.15:12
fx sq_t sq gain -8 bend -f 50 0,800,0.10 0,-120,0.03 0,120,0.03 0,-500,0.14 \
    highpass 500 fade h 0.02 -0 0.06
finish sq squeak 0.005 0.02

# oven_ding: one bright bell ding
bell od 1.5 "$(hz 88)"
finish od oven_ding 0.001 0.20

# oven_hum (loop, 2 s): a low steady hum with a fan under it
OH_BODY=$((2 * RATE)); OH_XF=$((RATE / 5))
gen oh_h synth 2.2 sine 100 synth 2.2 sine mix 200 synth 2.2 sine mix 300 gain -6 tremolo 0.5 12
grain noise_b oh_f 8.0 2.2 lowpass 500 highpass 60
mixv oh oh_h 0.7 oh_f 0.5
fx oh oh_soft lowpass 1500
loopify oh_soft oh_loop "$OH_BODY" "$OH_XF" t
finish_loop oh_loop oven_hum

# pop: a friendly balloon pop (short burst and a soft thump)
grain noise_w pp_n 9.0 0.14 lowpass 6000
decay pp_n pp_ne 70
tone pp_t 0.12 50 sine 180/60
mixv pp pp_ne 1 pp_t 0.8
finish pp pop 0.0005 0.01

# inflate: air filling a balloon, rising over about 1 s
grain noise_p in_n 9.5 1.0 bandpass 500 0.7o gain -8 bend -f 50 0,1500,0.9 tremolo 5 30 fade h 0.1 -0 0.15
tone in_t 1.0 6 sine 220/520
fx in_t in_tf fade h 0.25 -0 0.15
mixv in in_n 1 in_tf 0.15
finish in inflate 0.01 0.05

# unwrap: paper rustle and crinkle, about 1 s
uw_parts=()
grain noise_w uw_bed 10.0 1.0 highpass 2500 tremolo 13 70 fade h 0.1 -0 0.3
uw_parts+=(uw_bed 0.25)
for ((k = 0; k < 60; k++)); do
    rnd 0 930; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 2500 8000; f=$R
    rnd 6 28; d=$(ms "$R")
    rnd 30 100; g=$(calc "$R / 100")
    grain noise_w uw_g$k "$off" "$d" highpass 1800 bandpass "$f" 1.5q
    decay uw_g$k uw_e$k 35
    at uw_e$k uw_d$k "$t"
    uw_parts+=("uw_d$k" "$g")
done
mixv uw "${uw_parts[@]}"
fit uw uw_cut 1.0
finish uw_cut unwrap 0.005 0.08

# snap: a small "tock" and an upward blip as an item clicks into place
woodblk sn_w 0.06 1200
grain noise_w sn_n0 11.0 0.006 bandpass 3000 1q
decay sn_n0 sn_n 50
tone sn_b 0.07 45 sine 800/1500
at sn_b sn_bd 0.035
mixv sn sn_w 1 sn_n 0.3 sn_bd 0.5
finish sn snap 0.001 0.01

# wrong: a soft, round "boing" that wobbles downward
fmsynth wr_t 0.55 "330 * exp(-t * 0.9 * log(2)) * (1 + 0.25 * exp(-t * 4) * sin(2 * pi * 16 * t))" \
    "0.8 * exp(-t * 4.5) * (t < 0.01 ? t / 0.01 : 1)"
fx wr_t wr lowpass 2000 fade h 0.01 -0 0.08
finish wr wrong 0.008 0.03

# dialog_open / dialog_close: a soft rising / falling swoop with a tap
tone dlo_s 0.14 30 sine 500/950
glock dlo_g 0.25 "$(hz 84)"
at dlo_g dlo_gd 0.10
mixv dlo dlo_s 0.8 dlo_gd 0.5
finish dlo dialog_open 0.005 0.03
tone dc_s 0.14 30 sine 950/480
marimba dc_g 0.22 "$(hz 67)"
at dc_g dc_gd 0.10
mixv dc dc_s 0.8 dc_gd 0.6
finish dc dialog_close 0.005 0.03

# ---------------------------------------------------------------- background tune
# bgs_party: 8 bars in C major (C Am F G C Am Dm G), 4/4, mallet melody over
# bass on beats 1 and 3 and chord stabs on 2 and 4, with a soft pad and a
# light shaker. Everything is laid on a grid of eighths of E samples, so the
# loop is exactly 64 eighths long. The reverb is run over three copies in a
# row and the middle copy is kept, so the end rings on into the start.

E=5512
BARS=8

midi() {   # note name (C5, F#4, Bb3) -> MIDI number
    local n=$1 l=${1:0:1} acc=0 o s
    case $l in C) s=0 ;; D) s=2 ;; E) s=4 ;; F) s=5 ;; G) s=7 ;; A) s=9 ;; B) s=11 ;; esac
    n=${n:1}
    case ${n:0:1} in '#') acc=1; n=${n:1} ;; b) acc=-1; n=${n:1} ;; esac
    o=$n
    echo $(((o + 1) * 12 + s + acc))
}

rest() {   # OUT EIGHTHS
    [[ -f "$W/$1.wav" ]] || gen "$1" trim 0 "$(($2 * E))s"
}
# inst_note INSTRUMENT MIDI EIGHTHS -> sets NOTE to the working file name
NOTE=
inst_note() {
    local inst=$1 m=$2 e=$3 n=$(($3 * E)) d f
    NOTE="bg_${inst}_${m}_$e"
    [[ -f "$W/$NOTE.wav" ]] && return
    d=$(calc "$n / $RATE + 0.002"); f=$(hz "$m")
    case $inst in
    lead)  bar "$NOTE.t" "$d" "$f" 1:1:"$(calc "$d * 26")" 4:0.28:"$(calc "$d * 70")" 2:0.12:"$(calc "$d * 40")" ;;
    bass)  bar "$NOTE.t" "$d" "$f" 1:1:"$(calc "$d * 12")" 2:0.35:"$(calc "$d * 20")" 3:0.12:"$(calc "$d * 30")" ;;
    stab)  bar "$NOTE.t" "$d" "$f" 1:1:"$(calc "$d * 22")" 2:0.25:"$(calc "$d * 40")" ;;
    pad)   gen "$NOTE.t" synth "$d" sine "$f" synth "$d" sine mix "$(calc "$f * 2")" gain -6 ;;
    esac
    if [[ $inst == pad ]]; then
        fx "$NOTE.t" "$NOTE" trim 0 "${n}s" fade h 0.30 -0 0.35
    else
        fx "$NOTE.t" "$NOTE" trim 0 "${n}s" fade h 0.004 -0 0.025
    fi
}
# track OUT INSTRUMENT "NOTE:EIGHTHS ..."   (R is a rest)
track() {
    local o=$1 inst=$2 parts=() tok nm e
    for tok in $3; do
        nm=${tok%%:*}; e=${tok##*:}
        if [[ $nm == R ]]; then rest "bg_rest_$e" "$e"; parts+=("bg_rest_$e")
        else inst_note "$inst" "$(midi "$nm")" "$e"; parts+=("$NOTE"); fi
    done
    join "$o" "${parts[@]}"
}
# chord_track OUT INSTRUMENT "CHORD..." PATTERN
# each chord is three notes joined by '-', one chord per bar; PATTERN is a
# bar of eighths, x = chord sounds for one eighth, - = rest
chord_track() {
    local o=$1 inst=$2 chords=$3 pattern=$4 v tok names=() i
    for v in 0 1 2; do
        local seq=""
        for tok in $chords; do
            IFS=- read -r -a names <<<"$tok"
            for ((i = 0; i < ${#pattern}; i++)); do
                if [[ ${pattern:i:1} == x ]]; then seq+="${names[v]}:1 "; else seq+="R:1 "; fi
            done
        done
        track "$o.v$v" "$inst" "$seq"
    done
    mixv "$o" "$o.v0" 1 "$o.v1" 1 "$o.v2" 1
}

MELODY="C5:1 E5:1 G5:2 E5:1 G5:1 C6:2
A5:2 G5:1 E5:1 C5:2 E5:2
F5:1 A5:1 C6:2 A5:1 F5:1 A5:2
G5:3 F5:1 E5:2 D5:2
E5:1 G5:1 C6:2 D6:1 C6:1 G5:2
A5:1 C6:1 A5:2 G5:1 E5:1 C5:2
D5:1 F5:1 A5:2 G5:1 F5:1 E5:1 D5:1
B4:2 D5:1 G5:1 B5:2 R:2"
BASS="C3:2 R:2 G2:2 R:2
A2:2 R:2 E2:2 R:2
F2:2 R:2 C3:2 R:2
G2:2 R:2 D3:2 R:2
C3:2 R:2 G2:2 R:2
A2:2 R:2 E3:2 R:2
D3:2 R:2 A2:2 R:2
G2:2 R:2 B2:2 R:2"
CHORDS="C4-E4-G4 A3-C4-E4 A3-C4-F4 G3-B3-D4 C4-E4-G4 A3-C4-E4 A3-D4-F4 G3-B3-D4"

track bg_lead lead "$MELODY"
track bg_bass bass "$BASS"
chord_track bg_stab stab "$CHORDS" "--x---x-"
# the pad holds each chord for the whole bar
pad_seq() {
    local v=$1 tok names=() seq=""
    for tok in $CHORDS; do
        IFS=- read -r -a names <<<"$tok"
        seq+="${names[v]}:8 "
    done
    echo "$seq"
}
for v in 0 1 2; do track bg_pad.v$v pad "$(pad_seq $v)"; done
mixv bg_pad bg_pad.v0 1 bg_pad.v1 1 bg_pad.v2 1

# shaker on the off-beats
grain noise_w bg_hit 11.5 0.05 highpass 6000
decay bg_hit bg_hat 50
fx bg_hat bg_hat_e pad 0 0.3 trim 0 "${E}s"
rest bg_rest_1 1
hat_parts=()
for ((k = 0; k < BARS * 4; k++)); do hat_parts+=(bg_rest_1 bg_hat_e); done
join bg_shaker "${hat_parts[@]}"

mixv bg_mix bg_lead 1 bg_bass 0.85 bg_stab 0.30 bg_pad 0.10 bg_shaker 0.10
LOOP=$((BARS * 8 * E))
join bg_three bg_mix bg_mix bg_mix
fx bg_three bg_rv gain -6 reverb 30 50 50 100 0 -6
fx bg_rv bg_loop trim "${LOOP}s" "${LOOP}s"
finish_loop bg_loop bgs_party

# ---------------------------------------------------------------- stages
# Each stage keeps its own recipes in tools/sounds/<stage>.sh, written with
# the helpers above.
for recipe in "$ROOT"/tools/sounds/*.sh; do
    [[ -f "$recipe" ]] || continue
    # shellcheck source=/dev/null
    source "$recipe"
done

# ---------------------------------------------------------------- install
mkdir -p "$OUT"
changed=0 same=0
for f in "$W"/out/*.wav; do
    n=$(basename "$f" .wav)
    serial=$(printf '%s' "$n" | cksum | cut -d' ' -f1)
    oggenc -Q -q 3 --serial "$serial" -o "$W/out/$n.ogg" "$f"
    if [[ -f "$OUT/$n.ogg" ]] && cmp -s "$W/out/$n.ogg" "$OUT/$n.ogg"; then
        same=$((same + 1))
    else
        mv "$W/out/$n.ogg" "$OUT/$n.ogg"
        changed=$((changed + 1))
    fi
    rm -f "$OUT/$n.wav"  # made before the sounds were Ogg
done
echo "make_sounds.sh: $changed file(s) written, $same unchanged, in assets/sounds/"
