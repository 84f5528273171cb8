// Fades the displayed fog towards that of this instant.
#ifdef COMPUTE
layout(local_size_x = 8, local_size_y = 8) in;

// One texture under two names: OpenGL ES lets an image of this format be read or written, but not both.
layout(binding = 0, rgba16f) writeonly uniform image2D Result;
layout(binding = 1, rgba16f) readonly uniform image2D Previous;
uniform sampler2D Input;
uniform float DeltaTime;
uniform bool DissapearVision;

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(texel, imageSize(Result)))) return;

    float shown = imageLoad(Previous, texel).r;
    float wanted = texelFetch(Input, texel, 0).r;
    if (!DissapearVision) wanted = max(wanted, shown);
    imageStore(Result, texel, vec4(vec3(mix(wanted, shown, exp(-DeltaTime))), 1.0));
}
#endif
