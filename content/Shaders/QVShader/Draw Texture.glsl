// The brush of a drawing board: its texture, tinted.
vec4 Surface() { return Base(); }
