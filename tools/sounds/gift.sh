# The gift stage's sounds (sourced by tools/make_sounds.sh, which gives the
# helpers: gen, fx, mixv, join, at, fit, tone, bar, brass, glock, grain, finish...).

# Our own draws, whatever the recipes before these drew; the ones after
# get the generator back as they would have found it.
seed_before_gift=$SEED
SEED=20261209

# roll NAME COUNT STEP LENGTH LO HI DB GAIN   a shaken box: COUNT grains of noise STEP s
# apart, LENGTH s each, in a band drawn from LO to HI Hz, dying away by DB; GAIN is the
# gain of grain k, an expression of k. Leaves the grains and their gains in roll_parts.
roll() {
    local name=$1 count=$2 step=$3 length=$4 lo=$5 hi=$6 db=$7 gain=$8 k off f
    roll_parts=()
    for ((k = 0; k < count; k++)); do
        rnd 0 9000; off=$(ms "$R")
        rnd "$lo" "$hi"; f=$R
        grain noise_w "${name}_g$k" "$off" "$length" bandpass "$f" 1.5q
        decay "${name}_g$k" "${name}_e$k" "$db"
        at "${name}_e$k" "${name}_d$k" "$(calc "$k * $step")"
        roll_parts+=("${name}_d$k" "$(calc "${gain//k/$k}")")
    done
}
# knocks NAME COUNT LENGTH FREQ RISE START SPACING GAIN   the present knocking inside: COUNT
# wood knocks from FREQ Hz up by RISE, from START s, SPACING s apart; added to roll_parts.
knocks() {
    local name=$1 count=$2 length=$3 freq=$4 rise=$5 start=$6 spacing=$7 gain=$8 k
    for ((k = 0; k < count; k++)); do
        woodblk "${name}_w$k" "$length" $((freq + rise * k))
        at "${name}_w$k" "${name}_wd$k" "$(calc "$start + $k * $spacing")"
        roll_parts+=("${name}_wd$k" "$gain")
    done
}

# gift_rattle ("Rattle"): the box shakes for 2 s, a soft roll growing towards the lid's jump
roll gr 36 0.055 0.035 1200 3200 40 "0.25 + 0.75 * k / 35"
knocks gr 4 0.08 500 60 0.1 0.5 1.2
mixv gr "${roll_parts[@]}"
fit gr gr_cut 2.0
finish gr_cut gift_rattle 0.01 0.1

# gift_lid_pop ("LidPop"): the lid pops off and whooshes away
grain noise_w gp_n 8.0 0.05 lowpass 5000
decay gp_n gp_ne 60
tone gp_t 0.08 45 sine 700/240
grain noise_p gp_w 6.5 0.45 bandpass 900 0.8o gain -6 bend -f 50 0,1800,0.4 fade h 0.05 -0 0.3
at gp_w gp_wd 0.04
run gp_run 86 4 0.05 0.3
at gp_run gp_rund 0.12
mixv gp gp_ne 1 gp_t 0.7 gp_wd 0.5 gp_rund 0.3
fit gp gp_cut 0.6
finish gp_cut gift_lid_pop 0.001 0.08

# gift_land ("BoxLand"): the next box bumps down on the table and bounces twice
gl_parts=()
for k in 0 1 2; do
    tone gl_t$k 0.16 40 sine "$((150 - 20 * k))/60"
    grain noise_b gl_n$k "$(calc "2 + $k")" 0.08 lowpass 900
    decay gl_n$k gl_ne$k 50
    mixv gl_h$k gl_t$k 1 gl_ne$k 0.5
    at gl_h$k gl_d$k "$(calc "($k == 0 ? 0 : ($k == 1 ? 0.37 : 0.55))")"
    gl_parts+=("gl_d$k" "$(calc "1 / (1 + $k * 1.2)")")
done
mixv gl "${gl_parts[@]}"
fit gl gl_cut 0.75
finish gl_cut gift_land 0.001 0.05

# gift_fanfare ("Fanfare"): the end of the game: a fanfare, a party horn and a sparkle
for k in 0 1 2; do
    brass gf_$k 0.14 "$(hz $((67 + (k == 1 ? 5 : (k == 2 ? 9 : 0)))))"
    at gf_$k gf_d$k "$(calc "$k * 0.12")"
done
brass gf_c1 1.3 "$(hz 60)"
brass gf_c2 1.3 "$(hz 64)"
brass gf_c3 1.3 "$(hz 67)"
brass gf_c4 1.3 "$(hz 72)"
mixv gf_ch gf_c1 1 gf_c2 0.9 gf_c3 0.9 gf_c4 0.9
at gf_ch gf_chd 0.38
fmsynth gf_horn 0.7 "(520 + 160 * (t < 0.15 ? t / 0.15 : 1)) * (1 + 0.02 * sin(2 * pi * 7 * t))" \
    "0.35 * (t < 0.03 ? t / 0.03 : 1) * (t > 0.6 ? (0.7 - t) / 0.1 : 1) * (sin(2 * pi * 30 * t) > -0.7 ? 1 : 0.6)"
fx gf_horn gf_hornf overdrive 8 lowpass 3500
at gf_hornf gf_hornd 1.1
run gf_run 91 8 0.045 0.4
at gf_run gf_rund 0.5
mixv gf gf_d0 1 gf_d1 1 gf_d2 1 gf_chd 1.1 gf_hornd 0.45 gf_rund 0.3
fx gf gf_rv0 pad 0 0.5 lowpass 7000 gain -6 reverb 35 50 50 100 0 -8
fit gf_rv0 gf_rv 2.3
finish gf_rv gift_fanfare 0.003 0.3

# The presents answer a touch each in their own way.
# gift_teddy: a soft squeeze squeak
fmsynth gt_sq 0.3 "600 + 300 * sin(pi * t / 0.3)" "0.5 * (t < 0.03 ? t / 0.03 : 1) * (t > 0.22 ? (0.3 - t) / 0.08 : 1)"
fx gt_sq gt highpass 300 lowpass 3500
finish gt gift_teddy 0.005 0.03
# gift_duck: two quacks
fmsynth gd_q 0.16 "420 - 120 * t / 0.16" "0.6 * (t < 0.01 ? t / 0.01 : 1) * exp(-t * 10)"
fx gd_q gd_qb overdrive 14 bandpass 1100 1.2q
at gd_qb gd_q2 0.2
mixv gd gd_qb 1 gd_q2 0.8
finish gd gift_duck 0.003 0.03
# gift_rocket: a quick lift-off whoosh
grain noise_p grk_w 7.5 0.55 bandpass 700 1o gain -6 bend -f 50 0,1400,0.45 fade h 0.05 -0 0.25
finish grk_w gift_rocket 0.005 0.05
# gift_drum: ba-dum
for k in 0 1; do
    tone gdr_t$k 0.22 30 sine "$((170 - 30 * k))/90"
    grain noise_w gdr_n$k "$(calc "5 + $k")" 0.06 bandpass 2200 1q
    decay gdr_n$k gdr_ne$k 45
    mixv gdr_h$k gdr_t$k 1 gdr_ne$k 0.35
    at gdr_h$k gdr_d$k "$(calc "$k * 0.16")"
done
mixv gdr gdr_d0 0.8 gdr_d1 1
finish gdr gift_drum 0.001 0.04

# gift_jiggle ("Gift"+n while its box waits): a waiting box tapped: a quick shake, the present knocking inside
roll gj 9 0.045 0.03 1600 3600 45 "1 - 0.07 * k"
knocks gj 2 0.07 620 90 0.02 0.19 1.1
mixv gj "${roll_parts[@]}"
fit gj gj_cut 0.5
finish gj_cut gift_jiggle 0.003 0.08

# gift_shutter ("Flash"): the party's photo: the camera's shutter, click and clack, and the flash's soft pop
grain noise_w gs_a 3.0 0.012 highpass 2500
decay gs_a gs_ae 220
grain noise_w gs_b 4.0 0.02 bandpass 1800 1q
decay gs_b gs_be 140
at gs_b gs_bd 0.07
tone gs_t 0.05 50 sine 1400/600
grain noise_p gs_p 5.5 0.25 lowpass 3000 fade h 0.01 -0 0.2
at gs_p gs_pd 0.02
mixv gs gs_ae 1 gs_bd 0.8 gs_t 0.3 gs_pd 0.25
fit gs gs_cut 0.35
finish gs_cut gift_shutter 0.001 0.05

SEED=$seed_before_gift
