// Colours a texture by its brightness. With both hues equal, a white texel becomes exactly the colour whose hue,
// saturation and value are _GradientB, _Saturation and _Brightness.

// The hues of black and of white texels, and a turn of both, in degrees.
uniform float _GradientA;  // = 180
uniform float _GradientB;  // = 180
uniform float _Hue;  // = 0
uniform float _Saturation;  // = 1
uniform float _Brightness;  // = 1
// How far the lightest texels go on towards white, as a gloss.
uniform float _Boost;  // = 0

vec4 Surface() {
    vec4 base = Base();
    float light = dot(base.rgb, vec3(0.299, 0.587, 0.114)) / max(base.a, 0.01);
    float hue = (mix(_GradientA, _GradientB, light) + _Hue) / 360.0;
    vec3 pure = clamp(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    // Shadows are a little richer, as a painter would have them.
    vec3 color = mix(vec3(1.0), pure, min(_Saturation * (1.5 - 0.5 * light), 1.0)) * min(light * _Brightness, 1.0);
    color = mix(color, vec3(1.0), 0.5 * _Boost * smoothstep(0.88, 1.0, light));
    return vec4(Lit(color), 1.0) * base.a;
}
