#pragma once

/// The board's music and effects. Nothing starts while Global's mute flags forbid it.
namespace game::boardSounds {

/// Fades the music in where it last began to fade out.
void playMusic();
void stopMusic();

/// The sound of one scoring pass. A bomb drowns out a bonus.
void playRemovedSFX(bool bomb, bool bonus);

void mute();
void unmute();

} // namespace game::boardSounds
