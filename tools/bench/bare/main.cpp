// An empty window with the game's renderer and nothing else: what the game's start and memory are measured against.

#include <SDL.h>

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("first picture\n", stderr);

    for (SDL_Event event{}; event.type != SDL_QUIT;)
        SDL_WaitEvent(&event);
    SDL_Quit();
    return 0;
}
