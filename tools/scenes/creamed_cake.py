"""The creamed cake's shape, shared by the creaming stage that makes it and
the party that shows it on the gift stage's table: where its piping spots are
on the plate (in the plate's own units), and the cones' colours."""
import math


def along_ellipse(c, r, t0, t1, count, closed):
    """`count` points evenly spaced by arc length on an ellipse arc."""
    n = 2000
    pts = [(c[0] + r[0] * math.cos(t0 + (t1 - t0) * i / n), c[1] + r[1] * math.sin(t0 + (t1 - t0) * i / n))
           for i in range(n + 1)]
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    out, j = [], 0
    for k in range(count):
        target = lengths[-1] * k / (count if closed else count - 1)
        while j < n and lengths[j] < target:
            j += 1
        out.append((round(pts[j][0], 3), round(pts[j][1], 3)))
    return out


# The piped layer runs round the top's rim and along the front of the base;
# its spots cover it there (the layer pictures follow the same two paths).
PIPING_SPOTS = along_ellipse((0.0, 2.0), (2.0, 0.48), 0, 2 * math.pi, 24, True) + \
               along_ellipse((0.0, -0.45), (2.05, 0.52), math.pi, 2 * math.pi, 13, False)

CONES = [("pink", "#ff8fbd"), ("chocolate", "#8b5a3c"), ("mint", "#86e3c3"), ("lemon", "#ffd54d"),
         ("lilac", "#b9a1f2")]
CHOICES = 5
