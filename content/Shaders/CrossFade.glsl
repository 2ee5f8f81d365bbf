// Fades the main texture into another as _Progress goes from 0 to 1.
uniform sampler2D _ToTex;
uniform float _Progress;  // = 0

vec4 Surface() { return mix(Base(), texture(_ToTex, vUv), clamp(_Progress, 0.0, 1.0)); }
