#include <gtest/gtest.h>

#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::ScriptedProgram;

TEST(MainMenu, ShowsFrameAndMenu) {
  ScriptedProgram p;
  p.run();
  EXPECT_EQ(p.row(1), std::string(15, ' ') + std::string(50, '*'));
  EXPECT_EQ(p.row(3), std::string(15, ' ') + "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  EXPECT_EQ(p.row(12), std::string(17, ' ') + "1 - Il N° DEI DENTI");
  EXPECT_EQ(p.colours(12), ".................e.e.ee.ee.eee.eeeee");
  EXPECT_EQ(p.row(58),
            " <D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>");
}

}  // namespace
}  // namespace ruota
