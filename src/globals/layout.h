#pragma once

// The screen class chosen at launch, and how far the wide layout shifts the items at the edges.

/// The wide-screen class: true from the start and never cleared, so every scene takes the wide layout.
extern bool isIphone5;
/// How far left-edge items move left and right-edge items move right in the wide layout; 110 from launch on.
extern int I5_Width;
/// The phone class: never set, so the branches that test it never run.
extern bool isIphone;
/// The portrait layout's vertical shift; never set.
extern int I5_Height;
