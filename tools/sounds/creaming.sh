# The creaming stage's sounds (sourced by tools/make_sounds.sh, which gives
# the helpers: gen, fx, grain, mixv, tone, woodblk, loopify, finish...).

# creaming_spread: one soft swipe of cream, 0.35 s. It starts at full
# strength, because each cream spot the spoon takes starts it over: a quick
# spread is a run of little swipes, a still spoon is quiet.
grain noise_p cs_n 2.0 0.36 bandpass 900 1.1o gain -4 bend -f 40 0,-300,0.30 fade h 0 -0 0.20
tone cs_t 0.16 30 sine 170/95
grain noise_b cs_b 3.0 0.36 lowpass 400 fade h 0 -0 0.25
mixv cs cs_n 1 cs_t 0.35 cs_b 0.5
fx cs cs_soft lowpass 3500
finish cs_soft creaming_spread 0.001 0.08

# creaming_pipe_1..5 (loops, 1.5 s): cream squeezed through a nozzle, a soft
# squelchy hiss that wobbles slowly; each cone a little higher than the last.
CP_BODY=$((3 * RATE / 2)); CP_XF=$((RATE / 5))
for n in 1 2 3 4 5; do
    f=$((420 + 90 * n))
    grain noise_p cp${n}_n "$((3 + n)).0" 1.75 bandpass "$f" 0.9o gain -4 tremolo 5.5 35
    tone cp${n}_w 1.75 4 sine "$((f / 4))"
    fx cp${n}_w cp${n}_wt tremolo 3 60
    mixv cp$n cp${n}_n 1 cp${n}_wt 0.18
    loopify cp$n cp${n}_loop "$CP_BODY" "$CP_XF" q
    finish_loop cp${n}_loop creaming_pipe_$n
done

# creaming_spoon_pick: the wooden spoon knocks the bowl's rim, a dab of cream
woodblk csp_w 0.09 720
grain noise_p csp_n 6.5 0.12 bandpass 1100 1o
decay csp_n csp_ne 40
at csp_ne csp_nd 0.03
mixv csp csp_w 1 csp_nd 0.5
finish csp creaming_spoon_pick 0.001 0.02

# creaming_cone_pick: the piping bag squeezed once, a short rising "pfft"
grain noise_p ccp_n 7.5 0.22 bandpass 700 0.8o gain -4 bend -f 40 0,700,0.18 fade h 0.02 -0 0.08
tone ccp_t 0.2 25 sine 260/420
mixv ccp ccp_n 1 ccp_t 0.3
finish ccp creaming_cone_pick 0.003 0.04
