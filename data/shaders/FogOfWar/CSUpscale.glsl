// Resamples the fog to a larger texture. A texel stands for the place of its own corner in both.
#ifdef COMPUTE
layout(local_size_x = 8, local_size_y = 8) in;

layout(binding = 0, rgba8) writeonly uniform image2D Result;
uniform sampler2D Input;
uniform int ResolutionX;
uniform int ResolutionY;

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(texel, imageSize(Result)))) return;

    vec2 uv = vec2(texel) / vec2(imageSize(Result)) + 0.5 / vec2(ResolutionX, ResolutionY);
    imageStore(Result, texel, textureLod(Input, uv, 0.0));
}
#endif
