/*
 * Holds the start-up hooks in one shared object, built on first use.
 */
#include "app/GameMainServices.h"

GameMainServices& GameMainServices::Instance() {
  static GameMainServices services;
  return services;
}
