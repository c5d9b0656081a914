# The matching stage's sounds, sourced by tools/make_sounds.sh (its helpers
# and working folder are in scope). Working files start with "mt_". Nothing
# here draws from the shared random generator, so these recipes leave the
# other stages' sounds as they are.

# Pick-ups: each party thing answers the finger with a sound of its own.

# hat: a springy "whoop" up as it is lifted, with a light tap on top
fmsynth mt_hat_s 0.38 "(300 + 420 * (1 - exp(-t * 14))) * (1 + 0.07 * sin(2 * pi * 19 * t) * exp(-t * 5))" \
    "0.8 * exp(-t * 7) * (t < 0.006 ? t / 0.006 : 1)"
glock mt_hat_g 0.2 "$(hz 86)"
mixv mt_hat mt_hat_s 1 mt_hat_g 0.25
fx mt_hat mt_hat_f lowpass 4500
finish mt_hat_f matching_hat 0.003 0.04

# balloon: a short rubbery squeak, up and down
bar mt_bal_t 0.24 1050 1:1:8 2:0.45:10 3:0.25:14 4:0.1:16
fx mt_bal_t mt_bal gain -8 bend -f 50 0,450,0.07 0,-150,0.05 0,-350,0.10 highpass 500 lowpass 5000 \
    fade h 0.015 -0 0.05
finish mt_bal matching_balloon 0.004 0.02

# present: the box shaken once, a little rattle inside and a jingle bell
woodblk mt_pr_k0 0.07 520
woodblk mt_pr_k1 0.07 600
woodblk mt_pr_k2 0.07 560
at mt_pr_k1 mt_pr_d1 0.075
at mt_pr_k2 mt_pr_d2 0.150
grain noise_w mt_pr_n0 4.2 0.05 bandpass 2600 1q
decay mt_pr_n0 mt_pr_n 40
at mt_pr_n mt_pr_nd 0.075
glock mt_pr_b0 0.30 "$(hz 93)"
glock mt_pr_b1 0.30 "$(hz 96)"
at mt_pr_b0 mt_pr_bd0 0.04
at mt_pr_b1 mt_pr_bd1 0.16
mixv mt_pr mt_pr_k0 1 mt_pr_d1 0.9 mt_pr_d2 0.8 mt_pr_nd 0.3 mt_pr_bd0 0.22 mt_pr_bd1 0.18
finish mt_pr matching_present 0.001 0.04

# cupcake: a soft round "bloop" with two sprinkle sparkles
tone mt_cc_b 0.14 35 sine 380/760
glock mt_cc_g0 0.25 "$(hz 88)"
glock mt_cc_g1 0.25 "$(hz 91)"
at mt_cc_g0 mt_cc_gd0 0.06
at mt_cc_g1 mt_cc_gd1 0.12
mixv mt_cc mt_cc_b 1 mt_cc_gd0 0.3 mt_cc_gd1 0.25
finish mt_cc matching_cupcake 0.004 0.05

# party horn: a friendly buzzing toot that lifts at the start
gen mt_hn_s synth 0.42 sawtooth 440 synth 0.42 sawtooth mix 443 gain -8
fx mt_hn_s mt_hn bend -f 50 0,250,0.06 tremolo 22 20 bandpass 1300 1.2o lowpass 3200 \
    fade h 0.02 -0 0.12
finish mt_hn matching_horn 0.005 0.05

# the guest giggles when tapped: four quick bright "hee"s, each arching up
# and the row falling, with a little room
mt_gg_parts=()
for k in 0 1 2 3; do
    f=$((980 - 60 * k))
    for h in 1 2 3; do
        fmsynth "mt_gg_${k}_$h" 0.07 "$h * $f * (1 + 0.10 * sin(pi * t / 0.07)) * (1 + 0.02 * sin(2 * pi * 45 * t))" \
            "0.8 * sin(pi * t / 0.07) ^ 2"
    done
    mixv "mt_gg_$k" "mt_gg_${k}_1" 1 "mt_gg_${k}_2" 0.35 "mt_gg_${k}_3" 0.12
    at "mt_gg_$k" "mt_gg_d$k" "$(calc "$k * 0.1")"
    mt_gg_parts+=("mt_gg_d$k" 1)
done
mixv mt_gg "${mt_gg_parts[@]}"
fx mt_gg mt_gg_f lowpass 5000 pad 0 0.25 gain -6 reverb 15 50 20 100 0 -10
fit mt_gg_f mt_gg_cut 0.55
finish mt_gg_cut matching_giggle 0.003 0.08
