# The friend's voice, sourced by tools/make_sounds.sh (its helpers). The
# puppy answers what the child does: never a buzzer, its "oops" as soft as
# its cheer is bright. No seeded draws here, so the recipes after this one
# keep their sounds. Its giggle is the one it has in the dress-up stage
# (dressup_giggle).

# cheer: a success, a bright "yay!" over a rising glockenspiel blip
say fc_v "yay!" 90 175 260
run fc_run 79 4 0.05 0.3
at fc_v fc_vd 0.08
mixv fc fc_run 0.45 fc_vd 1
fit fc fc_cut 0.9
finish fc_cut friend_cheer 0.003 0.15

# oops: a mistake, a gentle falling "uh oh" on two soft marimba notes
marimba fo_m1 0.3 "$(hz 72)"
marimba fo_m2 0.4 "$(hz 67)"
at fo_m2 fo_m2d 0.2
say fo_v "uh oh" 55 150 120
at fo_v fo_vd 0.05
mixv fo fo_m1 0.35 fo_m2d 0.35 fo_vd 1
fit fo fo_cut 0.95
finish fo_cut friend_oops 0.003 0.2

# sniff: two quick sniffs of the flour, airy noise bursts rising in pitch
grain noise_p fs_a0 2.1 0.12 bandpass 2400 1.2q
decay fs_a0 fs_a 18
grain noise_p fs_b0 3.3 0.16 bandpass 3000 1.2q
decay fs_b0 fs_b 14
at fs_b fs_bd 0.2
say fs_v "mmm!" 70 160 180
at fs_v fs_vd 0.42
mixv fs fs_a 0.8 fs_bd 0.9 fs_vd 0.8
fit fs fs_cut 1.0
finish fs_cut friend_sniff 0.005 0.15

# lick: the batter looks good, a "yum yum"
say fl_v "yum yum!" 75 170 200
tone fl_t 0.1 40 sine 600/900
at fl_v fl_vd 0.05
mixv fl fl_t 0.3 fl_vd 1
fit fl fl_cut 1.0
finish fl_cut friend_lick 0.003 0.15

# clap: three claps of the paws, short bright noise slaps, and a "yay"
grain noise_w fk_c0 4.4 0.05 bandpass 1800 0.9q
decay fk_c0 fk_c 55
at fk_c fk_c2 0.18
at fk_c fk_c3 0.36
say fk_v "yay!" 85 175 240
at fk_v fk_vd 0.5
mixv fk fk_c 1 fk_c2 1 fk_c3 1 fk_vd 0.9
fit fk fk_cut 1.1
finish fk_cut friend_clap 0.002 0.15

# jump: a springy boing up and a happy "whee!"
tone fj_up 0.35 25 sine 260/780
fx fj_up fj_boing tremolo 14 40
say fj_v "whee!" 95 170 280
at fj_v fj_vd 0.12
mixv fj fj_boing 0.5 fj_vd 1
fit fj fj_cut 0.95
finish fj_cut friend_jump 0.003 0.2

# watch: a quiet, curious "ooh?"
say fw_v "ooh?" 70 150 200
fx fw_v fw_soft gain -4
fit fw_soft fw_cut 0.8
finish fw_cut friend_watch 0.005 0.2

# hello: a tap, a little "hi!" and a wave
say fh_v "hi!" 90 170 260
glock fh_g 0.3 "$(hz 84)"
at fh_v fh_vd 0.04
mixv fh fh_g 0.3 fh_vd 1
fit fh fh_cut 0.7
finish fh_cut friend_hello 0.003 0.15
