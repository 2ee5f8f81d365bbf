// A patience heart that drains from the top, leaving a ghost of itself.
uniform float _FillAmount;  // = 1

vec4 Surface() {
    float level = mix(0.05, 0.95, _FillAmount);
    float filled = _FillAmount >= 1.0 ? 1.0 : clamp((level - vLocal.y) / fwidth(vLocal.y) + 0.5, 0.0, 1.0);
    return Base() * mix(0.15, 1.0, filled);
}
