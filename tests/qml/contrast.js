.pragma library

// WCAG 2's contrast of two opaque colours.
function ratio(a, b) {
    const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    const luminance = c => 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    const la = luminance(a)
    const lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// `top` at `opacity` (1 unless given) and its own alpha, laid over the opaque `bottom`.
function over(top, bottom, opacity) {
    const a = top.a * (opacity === undefined ? 1 : opacity)
    const mix = (t, b) => t * a + b * (1 - a)
    return Qt.rgba(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1)
}
