// The groups of view tests in one program, because they share one QApplication.

#include <QApplication>

int RunPlayfieldPainterTests(int argc, char** argv);
int RunGameWindowTests(int argc, char** argv);
int RunFrameDiffTests(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  failed += RunPlayfieldPainterTests(argc, argv);
  failed += RunGameWindowTests(argc, argv);
  failed += RunFrameDiffTests(argc, argv);
  return failed == 0 ? 0 : 1;
}
