// The gallows, the hanged figure's five pictures and the title screen.
#pragma once

void DrawGallows();  // first wrong guess
void DrawHead();     // second: "tete.bmp"
void DrawBody();     // third: "corps.bmp"
void DrawArm1();     // fourth: "bras1.bmp"
void DrawArm2();     // fifth: "bras2.bmp"
void DrawLegs();     // sixth, when the game is lost: "jambe.bmp"
// The title screen with its tune; once at start-up. Ends with a clear screen.
void ShowSplash();
