/*
 * Hands the command line, scene table and standard streams to App::Main.
 */
#include <iostream>

#include "app/App.h"
#include "app/SceneTable.h"

int main(int argc, char** argv) { return App::Main(argc, argv, SceneTable::Game(), std::cout, std::cerr); }
