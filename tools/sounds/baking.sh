# Sounds of the baking stage, sourced by tools/make_sounds.sh (its helpers and
# seeded random numbers).

# baking_wind: the timer knob winds forward over 3 s: ratchet clicks, quick at
# first and slower as it eases to a stop, spaced like the knob's turn
bwd_parts=()
for ((k = 0; k < 20; k++)); do
    t=$(calc "3 * (1 - sqrt(1 - $k / 20))")
    woodblk bwd_c$k 0.03 "$((2200 + (k % 2) * 300))"
    at bwd_c$k bwd_d$k "$t"
    bwd_parts+=("bwd_d$k" 1)
done
mixv bwd "${bwd_parts[@]}"
fit bwd bwd_cut 3.0
finish bwd_cut baking_wind 0.001 0.05

# baking_tick: the timer running back, tick-tock four times a second for 6 s
btk_parts=()
for ((k = 0; k < 24; k++)); do
    woodblk btk_c$k 0.05 "$((1700 - (k % 2) * 350))"
    at btk_c$k btk_d$k "$(calc "$k * 0.25")"
    btk_parts+=("btk_d$k" 1)
done
mixv btk "${btk_parts[@]}"
fit btk btk_cut 6.0
finish btk_cut baking_tick 0.001 0.05

# baking_ring (loop, 1.2 s): the oven's bell rings that the cake is done: ding-ding and a pause
bell brg_a 0.9 "$(hz 88)"
bell brg_b 0.9 "$(hz 91)"
at brg_b brg_bd 0.22
mixv brg brg_a 1 brg_bd 0.9
fit brg brg_loop 1.2
finish brg_loop baking_ring 0.001 0.12

# baking_door_open: the oven door swings open with a soft, friendly creak
fmsynth bdo_c 0.55 "260 + 220 * t + 30 * sin(2 * pi * 9 * t)" \
    "0.5 * (t < 0.05 ? t / 0.05 : 1) * exp(-t * 2.5)"
fx bdo_c bdo_cf lowpass 2500 highpass 150
grain noise_p bdo_n 6.5 0.5 bandpass 900 1o fade h 0.1 -0 0.35
mixv bdo bdo_cf 1 bdo_n 0.35
finish bdo baking_door_open 0.01 0.08

# baking_door_close: the door shuts with a soft thump and the latch clicks
tone bdc_t 0.22 40 sine 150/70
grain noise_b bdc_n 7.5 0.15 lowpass 700
decay bdc_n bdc_ne 40
woodblk bdc_l 0.05 1900
at bdc_l bdc_ld 0.07
mixv bdc bdc_t 1 bdc_ne 0.7 bdc_ld 0.5
finish bdc baking_door_close 0.002 0.04

# baking_pick: a little tin clink as the mould is picked up
bar bpk 0.35 "$(hz 86)" 1:1:45 2.4:0.5:60 4.1:0.3:70
finish bpk baking_pick 0.001 0.05

# baking_light_click: the oven's lamp switched on for a peek, a small switch's
# click and a soft warm hum as the light comes up
woodblk blc_c 0.04 3200
tone blc_h 0.45 30 sine "$(hz 57)"
fx blc_h blc_hf fade h 0.08 -0 0.2 gain -8
at blc_hf blc_hd 0.02
mixv blc blc_c 1 blc_hd 0.5
fit blc blc_cut 0.45
finish blc_cut baking_light_click 0.001 0.08
