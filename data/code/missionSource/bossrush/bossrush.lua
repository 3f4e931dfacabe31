-- Bossrush: seven fights back to back, each against one of the great
-- enemies of the lanes, from the Bulwark to the Archangel, and a brood of
-- cuttlefish to save at the end.

stages = { 'bulwark', 'wraith', 'reef', 'dodongo', 'axel', 'archangel', 'brood' }

function metameta()
  menu.addPlaythrough('mission_default.png', 'Fight every boss of the lanes, one after another.')
  menu.addHardcorePlaythrough()
  menu.setBattlePlayable('bulwark', 'mission_default.png', 'Bulwark. Hit it hard and it blinks away.')
  menu.setBattlePlayable('wraith', 'mission_default.png', 'Wraith. Unseen until it is hurt, then everywhere.')
  menu.setBattlePlayable('reef', 'mission_default.png', 'Reef. Strip its parts before you strip its hide.')
  menu.setBattlePlayable('dodongo', 'mission_default.png', 'Dodongo. A fortress in a gravity well.')
  menu.setBattlePlayable('axel', 'mission_default.png', 'Axel. Break the spokes, then mind the beam.')
  menu.setBattlePlayable('archangel', 'mission_default.png', 'Archangel. Turrets, shields and a wheel of beams.')
  menu.setBattlePlayable('brood', 'mission_default.png', 'Brood. Keep the cuttlefish safe from two bulwarks.')
end

-- Players are faction 1, the bosses and their hosts faction 3, the
-- cuttlefish faction 4 (hunted by the bosses' side, left alone by players).
function setupfactions()
  game.setEnemies(1, 3, 0)
  game.setEnemies(3, 4, 0)
end

function meta()
  game.addPilotDeployableShips()
  if #game.deployList == 0 then
    game.addBaseDeployableShips('', '', 1)
  end
  if game.playthrough == 1 then
    for i, s in ipairs(stages) do
      if game.abort == 1 then
        return
      end
      game.deploy()
      game.play(s)
    end
    if game.abort == 0 then
      game.storyText('EVERY BOSS OF THE LANES HAS FALLEN')
    end
  else
    game.deploy()
    game.playSelected()
  end
end
