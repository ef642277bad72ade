// The tutorial veil. The picture holds the hole stamps (alpha 1 where the veil
// opens, fading at their rims); the vertex colour is the resting veil, black at
// opacity 140. The veil is drawn where no stamp is and opens where one is.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    float opening = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * (1.0 - opening));
}
