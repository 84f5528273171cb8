// Answers 255 when one texel is more fogged than clear, or lies off the texture.
#ifdef COMPUTE
layout(local_size_x = 1) in;

layout(binding = 0, std430) writeonly buffer Result {
    uint isFogged;
};
uniform sampler2D Input;
uniform vec4 TexPosition;

void main() {
    ivec2 texel = ivec2(TexPosition.xy);
    ivec2 inside = clamp(texel, ivec2(0), textureSize(Input, 0) - 1);
    isFogged = texel != inside || texelFetch(Input, inside, 0).r < 0.5 ? 255u : 0u;
}
#endif
