// Every sprite, image and glyph. Colours are premultiplied, so a quad of alpha 0 adds its light.

#ifdef VERTEX
layout(location = 0) in vec4 aClipPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = aClipPosition;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() {
    fragment = texture(uPicture, vUv) * vColor;
}
#endif
