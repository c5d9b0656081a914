# The decoration stage's sounds (sourced by tools/make_sounds.sh, which gives
# the helpers: gen, fx, mixv, join, at, fit, tone, bar, glock, grain, finish...).

# Our own draws, whatever the recipes before these drew; the ones after
# get the generator back as they would have found it.
seed_before_decoration=$SEED
SEED=20261208

# decoration_pump ("BS"): two strokes of the pump pushing air, and the balloon
# filling with a rubbery rising tone, about 1.2 s
dp_parts=()
for k in 0 1; do
    grain noise_p dp_s$k "$(calc "1.5 + $k * 0.7")" 0.24 bandpass 850 0.9o gain -4 \
        bend -f 50 0,-300,0.2 fade h 0.03 -0 0.12
    grain noise_w dp_h$k "$(calc "4.2 + $k * 0.3")" 0.16 highpass 2500 fade h 0.01 -0 0.1
    woodblk dp_k$k 0.06 420
    mixv dp_st$k dp_s$k 1 dp_h$k 0.25 dp_k$k 0.35
    at dp_st$k dp_d$k "$(calc "$k * 0.36")"
    dp_parts+=("dp_d$k" 1)
done
fmsynth dp_rub 0.95 "230 + 420 * t * t + 12 * sin(2 * pi * 9 * t)" \
    "0.5 * (t < 0.1 ? t / 0.1 : 1) * (t > 0.8 ? (0.95 - t) / 0.15 : 1)"
fx dp_rub dp_rubf lowpass 2500
at dp_rubf dp_rubd 0.12
mixv dp dp_d0 1 dp_d1 1 dp_rubd 0.45
fit dp dp_cut 1.2
finish dp_cut decoration_pump 0.005 0.08

# decoration_stretch ("BalloonOn"): the rubber squeaks as it slips onto the nozzle
fmsynth ds_sq 0.22 "520 + 900 * t + 40 * sin(2 * pi * 30 * t)" "0.6 * (t < 0.02 ? t / 0.02 : 1) * exp(-t * 6)"
fx ds_sq ds_sqf highpass 300 lowpass 4000
tone ds_p 0.05 60 sine 900/300
at ds_p ds_pd 0.2
mixv ds ds_sqf 1 ds_pd 0.6
finish ds decoration_stretch 0.003 0.02

# decoration_flutter ("Banner"): a paper garland unrolling, then a bright little run
df_parts=()
for ((k = 0; k < 26; k++)); do
    rnd 0 520; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 1500 5000; f=$R
    grain noise_w df_g$k "$off" 0.03 bandpass "$f" 1.2q
    decay df_g$k df_e$k 30
    at df_e$k df_d$k "$t"
    df_parts+=("df_d$k" 0.6)
done
mixv df_paper "${df_parts[@]}"
run df_run 81 5 0.05 0.35
at df_run df_rund 0.45
mixv df df_paper 1 df_rund 0.5
fit df df_cut 1.1
finish df_cut decoration_flutter 0.005 0.15

# decoration_chime ("B.Day"): a sparkling chime as the birthday text appears
for k in 0 1 2 3; do
    glock dc_n$k 0.8 "$(hz $((84 + (k == 1 ? 4 : (k == 2 ? 7 : (k == 3 ? 12 : 0))))))"
    at dc_n$k dc_d$k "$(calc "$k * 0.08")"
done
gen dc_sh synth 0.9 sine 4186 synth 0.9 sine amod 18 gain -3
fx dc_sh dc_shf fade h 0.2 -0 0.6
mixv dc dc_d0 1 dc_d1 1 dc_d2 1 dc_d3 1.1 dc_shf 0.1
fx dc dc_rv0 pad 0 0.4 gain -6 reverb 40 50 50 100 10 -6
fit dc_rv0 dc_rv 1.1
finish dc_rv decoration_chime 0.002 0.25

# decoration_rub: a blown-up balloon squeaks under the finger
fmsynth dr_sq 0.18 "880 + 260 * sin(2 * pi * 5 * t) + 500 * t" "0.55 * (t < 0.015 ? t / 0.015 : 1) * exp(-t * 9)"
fx dr_sq dr highpass 400 lowpass 5000
finish dr decoration_rub 0.002 0.03

SEED=$seed_before_decoration
