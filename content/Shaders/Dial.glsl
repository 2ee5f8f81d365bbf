// A cooking dial's face: three zones, clockwise from the top, each as wide as its share of the whole time.
uniform float _Region01Time;  // = 8
uniform float _Region02Time;  // = 10
uniform float _Region03Time;  // = 5
uniform vec4 _CookingColor;  // = #FFC53D
uniform vec4 _ReadyColor;  // = #4FBF8B
uniform vec4 _BurntColor;  // = #E8503F

const float kTurn = 6.2831853;

vec4 Surface() {
    vec2 fromMiddle = vLocal - 0.5;
    float angle = atan(-fromMiddle.x, -fromMiddle.y) + kTurn / 2.0;
    float pixel = fwidth(vLocal.x) / max(length(fromMiddle), 0.01);
    vec2 zoneEnds = vec2(_Region01Time, _Region01Time + _Region02Time) * kTurn / (_Region01Time + _Region02Time + _Region03Time);
    vec2 past = clamp((angle - zoneEnds) / pixel + 0.5, 0.0, 1.0);
    return Base() * mix(mix(_CookingColor, _ReadyColor, past.x), _BurntColor, past.y);
}
