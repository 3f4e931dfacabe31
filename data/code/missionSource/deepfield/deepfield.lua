-- Deepfield: the far side of the Redline, where the pirates keep their
-- strange machines. Ten stages with Archangel wing, from a field of
-- wreckage to the pirates' flagship.

stages = { 'driftline', 'relay', 'reef', 'minefield', 'hive', 'rescue', 'escort', 'ambush', 'station', 'flagship' }

function metameta()
  menu.addPlaythrough('mission_deepfield.png', 'Cross the whole Deepfield, from the wreckage to the flagship.')
  menu.addHardcorePlaythrough()
  menu.setBattlePlayable('driftline', 'mission_deepfield.png', 'Driftline. Saucers hiding in a field of wreckage.')
  menu.setBattlePlayable('relay', 'mission_deepfield.png', 'Relay. A claim beacon under strafing platforms.')
  menu.setBattlePlayable('reef', 'mission_deepfield.png', 'Reef. Urchins that bite back, spitters above them.')
  menu.setBattlePlayable('minefield', 'mission_deepfield.png', 'Minefield. A beacon lane through mines and loose ordnance.')
  menu.setBattlePlayable('hive', 'mission_deepfield.png', 'Hive. A node network and the drones that shield it.')
  menu.setBattlePlayable('rescue', 'mission_deepfield.png', 'Rescue. Jump-start three derelicts; guard the cryopods.')
  menu.setBattlePlayable('escort', 'mission_deepfield.png', 'Escort. See the convoy galleon across the field.')
  menu.setBattlePlayable('ambush', 'mission_deepfield.png', 'Ambush. Cloaks, skippers and blink turrets in the dust.')
  menu.setBattlePlayable('station', 'mission_deepfield.png', 'Station. A pirate station and its gun towers.')
  menu.setBattlePlayable('flagship', 'mission_deepfield.png', "Flagship. The pirates' capital ship and all its escorts.")
end

-- Players are faction 1, Archangel wing and the rescued faction 2, the pirates faction 3.
function setupfactions()
  game.setAllies(1, 2, 0)
  game.setEnemies(1, 3, 0)
  game.setEnemies(2, 3, 0)
end

function meta()
  -- The pilot's own hangar; the stock hulls when nobody flies as a pilot.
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
      game.storyText('THE DEEPFIELD IS QUIET')
    end
  else
    game.deploy()
    game.playSelected()
  end
end
