#pragma once
// Inside the platform layer only: the renderer of the open graphics mode and
// its generation (a new number each time a renderer is made, so images know
// when their uploaded copies died with an old renderer).

struct SDL_Renderer;
struct SDL_Window;

SDL_Renderer* currentRenderer();
unsigned rendererGeneration();
SDL_Window* currentWindow();
