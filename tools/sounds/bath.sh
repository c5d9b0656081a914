# The bath stage's sounds, sourced by tools/make_sounds.sh (its helpers and
# noise beds are in scope). The shower's spray is the shared shower sound, a
# toy landing in the tub the shared splash_water.

# Our own seed, so the other recipes do not change these sounds.
SEED=20250314

# bath_pour (loop, 1.6 s): shampoo glugging out of the bottle, thick little
# plops over a soft, syrupy hiss
BP_BODY=$((RATE * 8 / 5)); BP_XF=$((RATE / 5))
grain noise_p bp_bed 2.0 1.8 lowpass 1400 highpass 150 tremolo 5 35 gain -10
bp_parts=(bp_bed 0.5)
for ((k = 0; k < 14; k++)); do
    rnd 0 1700; t=$(ms "$R")
    rnd 260 520; f=$R
    rnd 50 95; d=$(ms "$R")
    rnd 55 100; g=$(calc "$R / 100")
    tone bp_p$k "$d" 30 sine "$f/$((f * 2 / 5))"
    fx bp_p$k bp_l$k lowpass 1800
    at bp_l$k bp_d$k "$t"
    bp_parts+=("bp_d$k" "$g")
done
mixv bp "${bp_parts[@]}"
fit bp bp_fit 1.8
loopify bp_fit bp_loop "$BP_BODY" "$BP_XF" q
finish_loop bp_loop bath_pour

# bath_rub (0.9 s): soap scrubbing the fur: three quick squishy strokes with
# tiny bubbles crackling on top ("FaceRub")
for ((k = 0; k < 3; k++)); do
    rnd 0 8000; off=$(ms "$R")
    grain noise_p br_s$k "$off" 0.24 bandpass 1200 0.8o gain -4 fade h 0.06 -0 0.12
    tone br_q$k 0.16 20 sine "$((700 + 120 * k))/$((1100 + 150 * k))"
    fx br_q$k br_qs$k gain -12
    mixv br_st$k br_s$k 1 br_qs$k 0.25
    at br_st$k br_d$k "$(calc "$k * 0.26")"
done
br_parts=(br_d0 1 br_d1 0.9 br_d2 0.8)
for ((k = 0; k < 9; k++)); do
    rnd 40 820; t=$(ms "$R")
    rnd 1600 3200; f=$R
    tone br_b$k 0.03 40 sine "$f/$((f * 3 / 2))"
    at br_b$k br_bd$k "$t"
    br_parts+=("br_bd$k" 0.18)
done
mixv br "${br_parts[@]}"
fit br br_cut 0.9
finish br_cut bath_rub 0.005 0.08

# bath_towel (0.75 s): a soft towel rubbed over wet fur, two fluffy swishes
for ((k = 0; k < 2; k++)); do
    rnd 0 9000; off=$(ms "$R")
    grain noise_p bt_s$k "$off" 0.34 bandpass $((900 + 500 * k)) 0.7o lowpass 3500 gain -3 fade q 0.12 -0 0.18
    at bt_s$k bt_d$k "$(calc "$k * 0.36")"
done
mixv bt bt_d0 1 bt_d1 0.8
fit bt bt_cut 0.75
finish bt_cut bath_towel 0.01 0.06

# bath_soap (0.35 s): the slippery soap picked up: a wet squish and a little squeak
grain noise_w bs_n 3.0 0.12 bandpass 900 1q gain -6
decay bs_n bs_ne 35
bar bs_t 0.22 1300 1:1:10 2:0.4:14 3:0.2:18
fx bs_t bs_q gain -6 bend -f 50 0,500,0.08 0,-300,0.1 highpass 600
at bs_q bs_qd 0.05
mixv bs bs_ne 0.8 bs_qd 0.6
fit bs bs_cut 0.35
finish bs_cut bath_soap 0.002 0.05

# bath_pop (0.12 s): a rinsed bubble popping
tone bo_t 0.09 45 sine 1400/500
grain noise_w bo_n 5.0 0.02 highpass 3000
decay bo_n bo_ne 60
mixv bo bo_t 1 bo_ne 0.3
fit bo bo_cut 0.12
finish bo_cut bath_pop 0.0005 0.02

# bath_paddle: a paw slapping the bath water, a short slosh and two plops
grain noise_w bpd_n 3.0 0.35 highpass 400 lowpass 3800
decay bpd_n bpd_ne 40
tone bpd_p1 0.08 45 sine 420/1100
tone bpd_p2 0.07 45 sine 560/1400
at bpd_p1 bpd_d1 0.06
at bpd_p2 bpd_d2 0.17
mixv bpd bpd_ne 1 bpd_d1 0.45 bpd_d2 0.35
fit bpd bpd_cut 0.4
finish bpd_cut bath_paddle 0.002 0.08
