# Sounds every stage may use, sourced by tools/make_sounds.sh (its helpers and
# working folder are in scope). Working files start with "kt_". Nothing here
# draws from the shared random generator.

# not yet: a press on a thing that is asleep for now. Two soft, low marimba
# notes falling, "mm-mm": gentle enough that it never sounds like a mistake.
marimba kt_ny_a 0.20 "$(hz 67)"
marimba kt_ny_b 0.30 "$(hz 64)"
at kt_ny_b kt_ny_bd 0.13
mixv kt_ny kt_ny_a 1 kt_ny_bd 0.9
fx kt_ny kt_ny_f lowpass 2400
finish kt_ny_f kit_not_yet 0.004 0.06
