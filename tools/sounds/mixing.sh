# Sounds of the mixing stage, sourced by tools/make_sounds.sh (its helpers and
# seeded random numbers). Each pour has a voice of its own.

# mixing_powder: soft puffs of baking powder, about 3 s
grain noise_p mpw_bed 1.5 3.0 highpass 2200 lowpass 6500 tremolo 5 55 fade h 0.25 -0 0.8
mpw_parts=(mpw_bed 0.5)
for ((k = 0; k < 7; k++)); do
    rnd 0 2500; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    grain noise_p mpw_g$k "$off" 0.12 bandpass 1600 1.5q fade h 0.02 -0 0.09
    at mpw_g$k mpw_d$k "$t"
    mpw_parts+=("mpw_d$k" 0.7)
done
mixv mpw "${mpw_parts[@]}"
fit mpw mpw_cut 3.0
finish mpw_cut mixing_powder 0.05 0.5

# mixing_flour: a soft sandy hiss with grains pattering into the bowl, about 3 s
grain noise_p mfl_bed 2.0 3.0 bandpass 1400 1.2o tremolo 9 35 fade h 0.15 -0 0.7
mfl_parts=(mfl_bed 0.8)
for ((k = 0; k < 60; k++)); do
    rnd 50 2800; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 900 3500; f=$R
    grain noise_w mfl_g$k "$off" 0.02 bandpass "$f" 2q
    decay mfl_g$k mfl_e$k 55
    at mfl_e$k mfl_d$k "$t"
    mfl_parts+=("mfl_d$k" 0.25)
done
mixv mfl "${mfl_parts[@]}"
fit mfl mfl_cut 3.0
finish mfl_cut mixing_flour 0.04 0.5

# mixing_salt (loop, 1.2 s): a shaker's rattle, three shakes of little grains
msa_parts=()
for shake in 0 400 800; do
    for ((k = 0; k < 9; k++)); do
        rnd 0 90; t=$(ms $((shake + R)))
        rnd 0 9000; off=$(ms "$R")
        rnd 4000 8000; f=$R
        grain noise_w msa_g${shake}_$k "$off" 0.012 bandpass "$f" 3q
        decay msa_g${shake}_$k msa_e${shake}_$k 50
        at msa_e${shake}_$k msa_d${shake}_$k "$t"
        msa_parts+=("msa_d${shake}_$k" 1)
    done
done
mixv msa "${msa_parts[@]}"
fit msa msa_loop 1.2
finish_loop msa_loop mixing_salt

# mixing_milk: glug-glug of milk from the carton over a soft splashing, about 3 s
grain noise_b mmk_bed 3.0 3.0 lowpass 1800 highpass 150 tremolo 3.5 50 fade h 0.2 -0 0.6
mmk_parts=(mmk_bed 0.6)
for ((k = 0; k < 10; k++)); do
    rnd 0 40; t=$(ms $((k * 270 + R)))
    rnd 160 260; f=$R
    tone mmk_b$k 0.14 30 sine "$f/$((f * 2))"
    at mmk_b$k mmk_d$k "$t"
    mmk_parts+=("mmk_d$k" 0.9)
done
mixv mmk "${mmk_parts[@]}"
fit mmk mmk_cut 3.0
finish mmk_cut mixing_milk 0.03 0.5

# mixing_sugar: sugar crystals tinkling down, a sprinkle of tiny high ticks, about 3 s
grain noise_w msu_bed 4.0 3.0 highpass 5000 tremolo 12 60 fade h 0.2 -0 0.8
msu_parts=(msu_bed 0.25)
for ((k = 0; k < 40; k++)); do
    rnd 30 2700; t=$(ms "$R")
    rnd 84 100; m=$R
    glock msu_t$k 0.08 "$(hz "$m")"
    at msu_t$k msu_d$k "$t"
    msu_parts+=("msu_d$k" 0.22)
done
mixv msu "${msu_parts[@]}"
fit msu msu_cut 3.0
finish msu_cut mixing_sugar 0.02 0.4

# mixing_crack ("break"): the egg taps the bowl, cracks, and drops in with a plop
mcr_parts=()
for k in 0 1 2; do
    grain noise_w mcr_n$k "$(calc "7.0 + $k * 0.1")" 0.03 bandpass 2600 1.2q
    decay mcr_n$k mcr_e$k 40
    at mcr_e$k mcr_d$k "$(calc "0.42 + $k * 0.035")"
    mcr_parts+=("mcr_d$k" 1)
done
woodblk mcr_tap 0.08 900
at mcr_tap mcr_tapd 0.40
tone mcr_plop 0.16 45 sine 420/130
at mcr_plop mcr_plopd 0.86
mixv mcr "${mcr_parts[@]}" mcr_tapd 0.6 mcr_plopd 1.2
fit mcr mcr_cut 1.2
finish mcr_cut mixing_crack 0.002 0.1

# mixing_butter: the butter settles into the bowl with a soft squishy plop
grain noise_b mbu_n 5.0 0.25 lowpass 900
decay mbu_n mbu_ne 35
tone mbu_t 0.25 40 sine 220/90
mixv mbu mbu_ne 0.8 mbu_t 1
finish mbu mixing_butter 0.004 0.06

# mixing_pick: a little pop as a packet is picked up
tone mpk_t 0.09 40 sine 620/980
woodblk mpk_w 0.04 1500
mixv mpk mpk_t 1 mpk_w 0.4
finish mpk mixing_pick 0.002 0.02

# mixing_splash: a finger's plop into the soft batter, a thick little splat
tone msp_p 0.12 40 sine 260/130
grain noise_b msp_n 4.0 0.25 lowpass 1600 highpass 120
decay msp_n msp_ne 45
mixv msp msp_p 1 msp_ne 0.6
fit msp msp_cut 0.3
finish msp_cut mixing_splash 0.002 0.06

# mixing_sparkle: the pour twinkles, three quick high glockenspiel notes rising
glock msk_a 0.35 "$(hz 88)"
glock msk_b 0.35 "$(hz 92)"
glock msk_c 0.45 "$(hz 95)"
at msk_b msk_bd 0.07
at msk_c msk_cd 0.14
mixv msk msk_a 0.8 msk_bd 0.8 msk_cd 1
fit msk msk_cut 0.6
finish msk_cut mixing_sparkle 0.002 0.15
