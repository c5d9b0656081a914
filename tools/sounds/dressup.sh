# The dress-up stage's sounds, sourced by tools/make_sounds.sh (its helpers).

# whoosh: an item leaves the panel and hops onto the puppy, an airy swish
# rising with the hop and a light pluck at its top, about 0.5 s
grain noise_p dw_n 5.2 0.55 bandpass 900 0.7o gain -8 bend -f 50 0,1400,0.45 fade h 0.12 -0 0.35
tone dw_up 0.22 30 sine 420/900
glock dw_pl 0.3 "$(hz 88)"
at dw_pl dw_pld 0.18
mixv dw dw_n 1 dw_up 0.35 dw_pld 0.3
fit dw dw_cut 0.52
finish dw_cut dressup_whoosh 0.008 0.12

# giggle: the puppy is tickled, a bloop and a little "hee hee"
tone dg_b 0.12 45 sine 380/900
say dg_v "hee hee hee!" 85 190 240
at dg_v dg_vd 0.06
mixv dg dg_b 0.5 dg_vd 1
fx dg dg_trim reverse silence 1 0.005 0.05% reverse
fit dg_trim dg_cut 1.0
finish dg_cut dressup_giggle 0.003 0.12

# pop: a pattern pressed onto the shirt, a soft cloth "fwip" and a pop
grain noise_w dp_n0 6.4 0.09 bandpass 2200 1q
decay dp_n0 dp_n 40
tone dp_t 0.12 45 sine 500/1300
mixv dp dp_n 0.5 dp_t 1
finish dp dressup_pop 0.002 0.02

# popper: the party popper's bang, confetti rustling down and a toot of
# party horns in a bright chord, about 1.6 s
grain noise_w pp_bang0 7.0 0.18 lowpass 2500
decay pp_bang0 pp_bang 45
tone pp_thump 0.16 40 sine 180/60
pp_parts=(pp_bang 1 pp_thump 0.8)
for ((k = 0; k < 26; k++)); do
    rnd 80 1100; t=$(ms "$R")
    rnd 0 9000; off=$(ms "$R")
    rnd 3000 7000; f=$R
    grain noise_w "pp_g$k.0" "$off" 0.02 bandpass "$f" 2q
    decay "pp_g$k.0" "pp_g$k.1" 40
    at "pp_g$k.1" "pp_g$k" "$t"
    pp_parts+=("pp_g$k" 0.09)
done
brass pp_h1 0.75 "$(hz 72)"
brass pp_h2 0.75 "$(hz 76)"
brass pp_h3 0.75 "$(hz 79)"
mixv pp_horn pp_h1 1 pp_h2 0.9 pp_h3 0.9
fx pp_horn pp_horn_b bend -f 50 0,200,0.08 tremolo 7 20
at pp_horn_b pp_hornd 0.22
run pp_run 88 6 0.05 0.4
at pp_run pp_rund 0.35
pp_parts+=(pp_hornd 0.7 pp_rund 0.25)
mixv pp "${pp_parts[@]}"
fx pp pp_rv0 pad 0 0.4 gain -6 reverb 30 50 50 100 0 -8
fit pp_rv0 pp_rv 1.6
finish pp_rv dressup_popper 0.001 0.25
