// What the renderer provides to the shader of a material.

uniform mat4 uModel;
uniform mat4 uView; // In view space z is the distance in front of the camera.
uniform mat4 uProjection;
uniform mat4 uModelViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uScreenSize; // In pixels.
uniform float uTime;      // Game seconds.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aUv2;
layout(location = 4) in vec4 aColor; // White where the mesh has no colours.
#endif
