#include "tools/audio_gen/AudioGen.h"

int main(int argc, char** argv) { return audio_gen::Main(argc, argv); }
